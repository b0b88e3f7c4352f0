#pragma once
// The seven-day calendar: one button per day, today's claimable, the week starting over after
// the seventh day is claimed.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}
class UIButton;
class DailyButton;

class DailyrewardController : public vp::Component {
 public:
  std::vector<vp::Handle<vp::GameObject>> buttonDaily;  // Day_1 first
  vp::Handle<UIButton> btnExit;
  vp::Handle<vp::Text> txtMessage;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;
  void CallStart();
  void CheckDaily();
  // The index of the next day to claim, held to 0..6 (a tampered value cannot hide the week).
  static int NumberReward();
  void ExitAction();
  void ShowRefused();
  // A day was just claimed: its mark is stamped on with a sound.
  void Claimed(DailyButton* day);
};
