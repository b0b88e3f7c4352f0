#pragma once
// A row of the level-complete screen's mission list: its star, its line ("Mission Complete",
// "Mission failed", "Mission rewarded") and, for a mission completed for the first time, the
// claim button that opens the bonus chest. Completed rows move to the top, failed ones to the
// bottom.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}
struct MissionInfo;

class MissionEndGame : public vp::Component {
 public:
  int ID_Mission = 0;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  // Fills the row by its mission's saved state.
  void Fill();
  void ActionReward();
  // After a claim: the box hides and a completed mission becomes rewarded.
  void SetStateReward();
  MissionInfo* missionInfo() const;
  // Replaces the mission the row shows (tests, a screen showing other missions).
  void SetMissionInfo(MissionInfo* m) { override_ = m; }

  vp::GameObject* Star() const;
  vp::Text* txtDesc() const;
  vp::GameObject* Box() const;

 private:
  MissionInfo* override_ = nullptr;
};
