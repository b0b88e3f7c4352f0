#pragma once
// The chapter page's locked-level message.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}
class UIButton;

class BoxLevelWar : public vp::Component {
 public:
  vp::Handle<vp::Text> textTitle, textContent;
  vp::Handle<UIButton> btnClose;
  int level = 0;  // the locked level it speaks of

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Show(int lockedLevel);
  void SetTexts();
  void ButCloseClick();
};
