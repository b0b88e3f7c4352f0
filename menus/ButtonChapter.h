#pragma once
// One level button of the chapter page: the level's name, its best stars and whether it is open.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Image;
class Text;
}  // namespace vp
class UIButton;

class ButtonChapter : public vp::Component {
 public:
  int codeLevel = 1;
  vp::Handle<vp::GameObject> levelControll;
  vp::Handle<vp::Text> levelName;
  vp::Handle<vp::GameObject> starContain;         // three slots; each slot's first child is its lit star
  std::string bgEnable, bgDisable, bgEnableMain;  // sprites
  vp::Handle<vp::Image> butClick;
  vp::Handle<UIButton> btnSelectLevel;
  vp::Handle<vp::GameObject> lockIcon;  // shown on a locked level

  void Serialize(vp::Fields& f) override;
  void CallStart();
  void ButLevelClick();
  // The face the button shows ("bgEnable", ...), for tests.
  std::string face() const;
};
