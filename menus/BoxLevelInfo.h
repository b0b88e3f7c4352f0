#pragma once
// The level information panel: the level's title and its missions, with a start button.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}
class UIButton;

class BoxLevelInfo : public vp::Component {
 public:
  vp::Handle<vp::Text> textTitle;
  vp::Handle<vp::GameObject> containText;  // child 0 is the template mission row
  vp::Handle<UIButton> btnPlay, btnClose;
  int level = 1;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Show(int lv);
  void SetTexts();
  void ButCloseClick();
  void ButPlayClick();
};
