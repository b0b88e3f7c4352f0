#pragma once
// One flag of the language box.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Image;
}

class ButtonFlag : public vp::Component {
 public:
  vp::Handle<vp::Image> iconFlag;
  vp::Handle<vp::GameObject> selectFlag;
  int indexBut = 0;
  std::string codeLang = "EN";
  vp::Handle<vp::GameObject> flagControll;  // the box that owns it

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void ButFlagClick();
};
