#pragma once
// The new-ride pop-up. Met in play on its introduction level it presents the ride (name,
// description, tip) and resumes play at normal speed on Continue; at the level's end it marks
// the ride unlocked and goes straight on to the level-complete screen.
#include <string>
#include <vector>

#include "core/ObjectUnlockModel.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Image;
class Text;
}  // namespace vp
class LabelLanguages;

class PopupUnlockNewObject : public vp::Component {
 public:
  static constexpr float kContinueDelay = 1;

  vp::Handle<vp::Image> iconNewObject;
  vp::Handle<LabelLanguages> txtNameNewObject, txtDescNewObject, txtUnlockObjec;
  vp::Handle<vp::Text> txtTipDesc, txtcontinue;
  vp::Handle<vp::GameObject> btnContinue;
  // The ride presented; set by the play page (points into the saved unlock model).
  InfoObject* infoObject = nullptr;
  std::string audioShowItem;
  std::vector<std::string> spriteIcons;

  void Serialize(vp::Fields& f) override;
  void CallStart(bool endgame);
  void ContinueClick();
  bool continueArmed() const { return armed_; }
  bool endgame() const { return endgame_; }

 private:
  float timescale_ = 1;
  bool endgame_ = false;
  bool armed_ = false;
  bool listening_ = false;
};
