#pragma once
// The game-services achievements screen: one row per achievement of the service, in the
// setting's order, with its title, its progress ("x / y" for an incremental one) and a tick when
// it is unlocked. Row template: child 0 of `rows`, with children "Name" (text), "Progress" (text),
// "Bar" (image, horizontal fill) and "Done" (shown when unlocked).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}
class UIButton;

class BoxGameAchievements : public vp::Component {
 public:
  vp::Handle<vp::GameObject> rows;
  vp::Handle<vp::Text> txtPlayer;
  vp::Handle<UIButton> btnClose;
  float rowStep = -96;  // canvas units from one row to the next

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  // Opens the screen with the service's current state.
  void Show();
  void ButCloseClick();

  // The title key of an achievement id ("GS_" + its GoogleID name); "" when the id is unknown.
  static std::string TitleKey(const std::string& id);
  // The progress text of one achievement.
  static std::string ProgressText(int current, int total, bool unlocked);
};
