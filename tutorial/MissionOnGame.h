#pragma once
// A mission row of the level information panel, before the run: icon, description and either
// the rewards still to earn or the marks of a mission already rewarded.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Image;
class Text;
}  // namespace vp
struct MissionInfo;

class MissionOnGame : public vp::Component {
 public:
  int ID_Mission = 0;
  vp::Handle<vp::Image> IconMs;
  vp::Handle<vp::Text> txtDescMs;
  vp::Handle<vp::GameObject> LeftComplete, RightComplete, BonusObject, bonusObject, bonusCoins;

  void Serialize(vp::Fields& f) override;
  void Start() override;
  // Fills the row from its mission (Start does it; the panel calls it again when it reopens).
  void Fill();
  void SetDesc();
  void SetBonus();
  MissionInfo* missionInfo() const;
};
