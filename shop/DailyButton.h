#pragma once
// One day of the seven-day calendar: claimed, claimable today, or waiting.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "shop/DailyRewardModel.h"

namespace vp {
class Text;
}
class UIButton;
class DailyrewardController;

class DailyButton : public vp::Component {
 public:
  DAILY_REWARD type = DAILY_REWARD::None;
  vp::Handle<vp::GameObject> bgRewarded, imgNotif;
  vp::Handle<vp::Text> txtReward;
  bool Canreward = false;
  DailyrewardController* controller = nullptr;

  void Serialize(vp::Fields& f) override;
  void CallStart() { CheckReward(); }
  void CheckReward();
  // Pays the day once; false when it was already paid today or the save was refused.
  bool ActionReward();
  bool Claimed() const;
  const char* Key() const;
};
