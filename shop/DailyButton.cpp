/*
 * Draws one calendar day and pays out its reward. Whether a day is claimed is read from its own
 * saved key, while Canreward says it may be claimed now; this class only lowers that flag.
 * CheckReward turns the two into the tile's look and click handler. ActionReward pays, redraws,
 * and then informs the controller and the menu, in that order.
 */
#include "shop/DailyButton.h"

#include <string>

#include "core/SaveID.h"
#include "menus/PageMenu.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/FirebaseManager.h"
#include "shop/DailyPayment.h"
#include "shop/DailyrewardController.h"

void DailyButton::Serialize(vp::Fields& f) {
  int t = static_cast<int>(type);
  f("dayType", t)("bgRewarded", bgRewarded)("imgNotif", imgNotif)("txtReward", txtReward);
  // The value passes through an int so that anything outside 0 to 7 becomes None instead of an
  // enum value that would index past the calendar.
  type = t >= 0 && t <= 7 ? static_cast<DAILY_REWARD>(t) : DAILY_REWARD::None;
}

const char* DailyButton::Key() const {
  static constexpr const char* keys[] = {SaveID::Day_1, SaveID::Day_2, SaveID::Day_3, SaveID::Day_4,
                                         SaveID::Day_5, SaveID::Day_6, SaveID::Day_7};
  const int i = static_cast<int>(type);
  // Days count from 1 and the array from 0, so day 3 uses keys[2]. None has no key and can never
  // read as claimed.
  return i >= 1 && i <= 7 ? keys[i - 1] : nullptr;
}

bool DailyButton::Claimed() const {
  const char* k = Key();
  return k && vp::PrefStore::Get().GetString(k, "") == SaveID::True;
}

void DailyButton::CheckReward() {
  const int i = static_cast<int>(type);
  if (vp::Text* t = txtReward.Get(); t && i >= 1)
    t->text = "x" + std::to_string(DailyRewardModel::Get().calendar[static_cast<size_t>(i - 1)].number);
  UIButton* b = GetComponent<UIButton>();
  if (Claimed()) {
    if (bgRewarded) bgRewarded->SetActive(true);
    if (imgNotif) imgNotif->SetActive(false);
    // An empty handler replaces the old one, so a claimed day no longer reacts to clicks.
    if (b) b->SetUpEvent({});
    return;
  }
  if (bgRewarded) bgRewarded->SetActive(false);
  if (imgNotif) imgNotif->SetActive(Canreward);
  if (b)
    b->SetUpEvent(Canreward ? std::function<void()>([this] { ActionReward(); }) : std::function<void()>{});
}

bool DailyButton::ActionReward() {
  const int day = static_cast<int>(type);
  // Tested again here although CheckReward already withholds the handler, because the method is
  // public and can be called directly.
  if (day < 1 || Claimed() || !Canreward) return false;
  SoundController::PlayFX("click");
  vp::PrefStore& s = vp::PrefStore::Get();
  const InfoDailyReward r = DailyRewardModel::Get().calendar[static_cast<size_t>(day - 1)];
  std::vector<std::pair<std::string, std::string>> strings = {{Key(), SaveID::True}};
  // Day 1 lowers the ClearDaily flag and day 7 raises it, in the same save as the reward; the days
  // between leave it alone.
  if (day == 1) strings.emplace_back(SaveID::ClearDaily, SaveID::False);
  if (day == 7) strings.emplace_back(SaveID::ClearDaily, SaveID::True);
  const int next = s.GetInt(SaveID::NumberReward, 0) + 1;
  // "Rewarded" is lowered after the menu's check below, so it goes in a second small save; the
  // day's reward, its key and the next day land together.
  if (!DailyPayment::Pay(DailyPayment::kCalendarMark, r, 1, strings, {{SaveID::NumberReward, next}})) {
    if (controller) controller->ShowRefused();
    return false;
  }
  // Only banana rewards on days 1, 5 and 7 are logged as earned.
  if (r.Type == TYPEITEM_REWARD::Banana && (day == 1 || day == 5 || day == 7))
    FirebaseManager::LogEventEarnBanana("Daily_Reward_Day" + std::to_string(day));
  Canreward = false;
  CheckReward();
  if (controller) controller->Claimed(this);
  if (PageMenu* menu = PageMenu::Instance) {
    menu->UpdateCoin();
    menu->CheckDailyReward();
  }
  s.SetString(SaveID::Reward, SaveID::False);
  s.Save();
  return true;
}
