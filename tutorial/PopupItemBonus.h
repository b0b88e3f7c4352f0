#pragma once
// The bonus chest: shows the mission rewards earned in the run (items and bananas) and pays them
// into the saved counts when claimed. The chest opens with its "unlock" clip and then plays
// "unlocked" in a loop.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class ClipAnimator;
class Text;
}  // namespace vp

class PopupItemBonus : public vp::Component {
 public:
  vp::Handle<vp::ClipAnimator> skeleton;
  // Four groups: x2 banana, magnet, shield, revival; each one's first child is its count text.
  vp::Handle<vp::GameObject> ObjectBonus;
  vp::Handle<vp::Text> txtTotalCoins;
  vp::Handle<vp::GameObject> btnClaim;
  std::string audioShowItem;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void CallStart();
  void GetInfoItems();
  void ActionClaim();
  bool claimable() const { return claimable_; }

 private:
  bool claimable_ = false;
};
