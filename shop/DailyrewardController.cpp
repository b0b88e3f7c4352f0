/*
 * Decides which day of the calendar can be claimed and animates the row of buttons. CallStart lets
 * CheckDaily set the state of the buttons first, then starts the tweens, which read the Canreward
 * flags just set. Two saved values pick the open day: the calendar's paid mark says whether one is
 * open, NumberReward says which. Claimed and ShowRefused show the outcome of a claim; the payment
 * itself is not made in this class.
 */
#include "shop/DailyrewardController.h"

#include "core/DataManager.h"
#include "core/SaveID.h"
#include "menus/PageMenu.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "play/LocalText.h"
#include "shop/DailyButton.h"
#include "shop/DailyPayment.h"
#include "shop/ShopPurchase.h"

void DailyrewardController::Serialize(vp::Fields& f) {
  f("buttonDaily", buttonDaily)("btnExit", btnExit)("txtMessage", txtMessage);
}

void DailyrewardController::Awake() {
  Listen("CallStart", [this](const vp::MessageArg&) { CallStart(); });
}

void DailyrewardController::CallStart() {
  if (UIButton* b = btnExit.Get()) b->SetUpEvent([this] { ExitAction(); });
  if (vp::Text* t = txtMessage.Get()) t->text = "";
  CheckDaily();
  // The days deal themselves out one after another; today's, when open, keeps beating.
  vp::Tweens::Kill(this);
  for (size_t i = 0; i < buttonDaily.size(); ++i)
    if (vp::GameObject* day = buttonDaily[i].Get()) {
      // The button is shrunk at once, because its tween starts after a delay. The seventh starts
      // at 0.2 + 0.06 × 6 = 0.56 s and is done at 0.86 s.
      day->transform().SetLocalScale({0.4f, 0.4f});
      vp::DOScale(day->transform(), 1, 0.3f)
          .SetEase(vp::Ease::OutBack)
          .SetDelay(0.2f + 0.06f * static_cast<float>(i))
          .SetTarget(this);
      // With seven buttons the beat starts at 0.7 + 0.06 × 7 = 1.12 s, after the last deal-in has
      // ended, so two scale tweens do not pull at the same button.
      auto* b = day->GetComponent<DailyButton>();
      if (b && b->Canreward)
        vp::DOScale(day->transform(), 1.06f, 0.5f)
            .SetEase(vp::Ease::InOutSine)
            .SetLoops(-1, vp::LoopType::Yoyo)
            .SetDelay(0.7f + 0.06f * static_cast<float>(buttonDaily.size()))
            .SetTarget(this);
    }
}

void DailyrewardController::Claimed(DailyButton* day) {
  // The kill must come before the stamp's tween below, which has the same target and would be
  // stopped too. It can catch a button in mid-beat, hence the reset to full size that follows.
  vp::Tweens::Kill(this);
  for (const auto& h : buttonDaily)
    if (vp::GameObject* d = h.Get()) d->transform().SetLocalScale({1, 1});
  SoundController::PlayOneShot("win");
  // The claimed mark is stamped on.
  if (vp::GameObject* mark = day ? day->bgRewarded.Get() : nullptr) {
    mark->transform().SetLocalScale({1.8f, 1.8f});
    vp::DOScale(mark->transform(), 1, 0.3f).SetEase(vp::Ease::OutBack).SetTarget(this);
  }
}

int DailyrewardController::NumberReward() {
  const int n = vp::PrefStore::Get().GetInt(SaveID::NumberReward, 0);
  // An index of 7, one past the last day, reads as 0, the first day.
  return n >= 0 && n < 7 ? n : 0;
}

void DailyrewardController::CheckDaily() {
  vp::PrefStore& s = vp::PrefStore::Get();
  if (s.GetString(SaveID::ClearDaily, "") == SaveID::True || s.GetString(SaveID::Day_7, "") == SaveID::True) {
    DataManager::ClearDailyReward();  // a finished week starts over; that day's pending gift is dropped
    s.SetString(SaveID::Reward, SaveID::False);
    s.Save();
  }
  // Today's day is open while the calendar's own paid mark is not today. The shared "Rewarded"
  // flag cannot say it: the gift, which the menu opens first on a new day, lowers that flag.
  const bool pending = DailyPayment::CanPay(DailyPayment::kCalendarMark);
  // Read after the reset above, so a fresh week is judged by the index as the reset left it.
  const int today = NumberReward();
  for (size_t i = 0; i < buttonDaily.size(); ++i)
    if (DailyButton* b = buttonDaily[i] ? buttonDaily[i]->GetComponent<DailyButton>() : nullptr) {
      // The controller and the flag are set before CheckReward runs, so it finds both up to date.
      // With index 2 and the mark open, the third button alone can be claimed; with today paid,
      // none can.
      b->controller = this;
      b->Canreward = pending && static_cast<int>(i) == today;
      b->CheckReward();
    }
}

void DailyrewardController::OnDestroy() {
  // The beat loops without end, so it has to be stopped when its owner goes.
  vp::Tweens::Kill(this);
}

void DailyrewardController::ExitAction() {
  SoundController::PlayFX("click");
  if (PageMenu* menu = PageMenu::Instance) menu->CheckDailyReward();
  gameObject()->SetActive(false);
}

// Asks CanPay again to tell the two refusals apart: if today is still open the save must have
// failed, otherwise the day was already paid.
void DailyrewardController::ShowRefused() {
  if (vp::Text* t = txtMessage.Get())
    t->text = DailyPayment::CanPay(DailyPayment::kCalendarMark) ? ShopPurchase::FailText()
                                                                : LocalText::Get("DAILY_ALREADY");
}
