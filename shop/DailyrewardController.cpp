#include "shop/DailyrewardController.h"

#include "core/DataManager.h"
#include "core/SaveID.h"
#include "menus/PageMenu.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/store/PrefStore.h"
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
}

int DailyrewardController::NumberReward() {
  const int n = vp::PrefStore::Get().GetInt(SaveID::NumberReward, 0);
  return n >= 0 && n < 7 ? n : 0;
}

void DailyrewardController::CheckDaily() {
  vp::PrefStore& s = vp::PrefStore::Get();
  if (s.GetString(SaveID::ClearDaily, "") == SaveID::True || s.GetString(SaveID::Day_7, "") == SaveID::True) {
    DataManager::ClearDailyReward();  // a finished week starts over; that day's pending gift is dropped
    s.SetString(SaveID::Reward, SaveID::False);
    s.Save();
  }
  const bool pending = s.GetString(SaveID::Reward, "") == SaveID::True;
  const int today = NumberReward();
  for (size_t i = 0; i < buttonDaily.size(); ++i)
    if (DailyButton* b = buttonDaily[i] ? buttonDaily[i]->GetComponent<DailyButton>() : nullptr) {
      b->controller = this;
      b->Canreward = pending && static_cast<int>(i) == today;
      b->CheckReward();
    }
}

void DailyrewardController::ExitAction() {
  SoundController::PlayFX("click");
  if (PageMenu* menu = PageMenu::Instance) menu->CheckDailyReward();
  gameObject()->SetActive(false);
}

void DailyrewardController::ShowRefused() {
  if (vp::Text* t = txtMessage.Get())
    t->text = DailyPayment::CanPay(DailyPayment::kCalendarMark) ? ShopPurchase::FailText()
                                                                : LocalText::Get("DAILY_ALREADY");
}
