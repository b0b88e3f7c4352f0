#pragma once
// The lucky wheel, on the menu (one free spin, then a one-hour countdown; paid spins at 100, 200
// and 300 bananas; video spins) and at the end of a run (a spin per watched video). A spin draws
// its slot from the seeded random source, pays the prize at once and turns the wheel four turns
// plus the slot's angle.
//
// A spin's cost (the free spin's mark or the bananas) and its prize go to disk in one commit.
// Banana prizes are paid a moment later: until then they are owed under "SpinPrizePending"
// (guarded), and a later start of the menu pays whatever a kill left owed, exactly once.
//
// Clock rules: the countdown is saved as seconds left plus the time of closing. A missing or
// unreadable closing time, or one in the future (the clock was set back), counts as "no time
// has passed", so a restart can neither skip the wait nor lock the wheel beyond the hour; the
// remaining time is clamped to 0..3600.
#include <functional>
#include <string>
#include <vector>

#include "core/SaveID.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"

namespace vp {
class Image;
class Text;
}  // namespace vp
class UIButton;

class Spin : public vp::Component {
 public:
  static constexpr float kCountdown = 3600;
  static constexpr int kFirstPrice = 100, kPriceStep = 100, kMaxPrice = 300;
  static constexpr const char* kPendingPrize = SaveID::SpinPrizePending;
  static constexpr int kMaxPending = 1000000;

  vp::Handle<vp::GameObject> SpinObject;
  vp::Handle<UIButton> btnSpin, btnSpinByBanana, btnWatchAds, btnExit;
  std::string audioSpin, audioShowItem;
  std::vector<float> listSpin;
  vp::Handle<vp::GameObject> PopupShowItem, objectCountDown;
  vp::Handle<vp::Image> imgItemBonus;
  vp::Handle<vp::Text> txtDescItemBonus, txtCountDown, txtPriceSpin;
  std::vector<std::string> listSprite;
  std::string txtDesc = "x1";
  bool mainMenu = false;
  bool bSpining = false;
  float timeSpinCountdown = 0;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static int NumberSpin();
  static void SetNumberSpin(int price);

  void SpinFree();
  void SpinByBanana();
  void ActionWatchAds();
  void ActionExit();
  // A spin that costs nothing more (a watched video's): draws, saves the prize, turns.
  void GoSpin();
  // Pays up to `upTo` of the bananas owed by spins (all of them when negative) in one commit;
  // what it paid.
  static int SettlePrize(int upTo = -1);
  static int PendingPrize();
  void SetButtonAdsReward();
  void CheckCountDown();
  // Seconds left before the next free spin, from the saved keys (see the clock rules above).
  static int timespinCD();
  void CountDowntStart(float t);
  static std::string UpdateLevelTimer_Ms(float seconds);

  // The slot the last spin drew (-1 before any).
  int lastSlot() const { return lastSlot_; }
  int spinsStarted() const { return spins_; }
  // What slot `i` pays on this wheel, as its text ("x300"; "" for nothing).
  std::string PrizeText(int slot) const;

 private:
  int Draw();
  void Turn(int slot);
  // Inside a batch: the prize of `slot` counted (an item) or owed (bananas), and its reverse.
  static void Grant(int slot, bool menu);
  static void Ungrant(int slot, bool menu);
  static int& ItemCount(int item);
  static void SavePending(int bananas);
  bool CommitPrize(int slot, const std::function<void()>& mark, const std::function<void()>& unmark);
  void Show(const vp::Handle<UIButton>& b, bool on);
  void UpdatePriceText();
  vp::RoutineHandle countdown_;
  int lastSlot_ = -1;
  int spins_ = 0;
  bool wired_ = false;
};
