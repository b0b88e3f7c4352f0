/*
 * Runs a timed sale pop-up with a price, a countdown and a buy button. Opening it looks up the
 * product, asks for its price and resumes the countdown from the saved keys; when a saved flag
 * asks for a fresh countdown, Start begins the full one and clears the flag. Closing stops both
 * routines and saves the seconds left with the closing time, the pair from which timesCD works out
 * the next opening's remainder.
 */
#include "shop/SaleSpecial.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/DataManager.h"
#include "core/GameClock.h"
#include "core/SaveID.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/Routine.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/RoutineWaits.h"
#include "platform/ui/Text.h"
#include "shop/StorePurchase.h"

namespace {
constexpr const char* kSpecialSale = SaveID::SpecialSaled;
constexpr const char* kCanCD = SaveID::canCDSpecial;
constexpr const char* kLeft = SaveID::TimeSpcialCD;
constexpr const char* kQuit = SaveID::TimeSpecialCDQuitGame;

vp::PrefStore& Store() {
  return vp::PrefStore::Get();
}
}  // namespace

void SaleSpecial::Serialize(vp::Fields& f) {
  f("btnX", btnX)("btnBuy", btnBuy)("txtPrice", txtPrice)("txtTimeCDSpecial", txtTimeCDSpecial)(
      "itemType", type)("productID", productID);
}

std::string SaleSpecial::Name() const {
  return EnumName(type);
}

void SaleSpecial::OnEnable() {
  if (vp::Text* t = txtPrice.Get()) t->text = "???";
  CheckActive();
  ReloadCost();
  // With the flag set nothing is started here, because Start begins the full 7200 seconds and
  // clears the flag.
  if (!canCD()) CountDownTimeSpecialtStart(static_cast<float>(timesCD()));
}

void SaleSpecial::Start() {
  if (UIButton* b = btnX.Get()) b->SetUpEvent([this] { ActionBtnX(); });
  if (UIButton* b = btnBuy.Get()) b->SetUpEvent([this] { ActionBuy(); });
  if (canCD()) {
    CountDownTimeSpecialtStart(kCountdown);
    Store().SetString(kCanCD, SaveID::False);
    Store().Save();
  }
}

void SaleSpecial::OnDisable() {
  countdown_.Stop();
  retry_.Stop();
  Store().SetString(kQuit, GameClock::ToText(GameClock::Now()));
  Store().SetInt(kLeft, std::max(0, static_cast<int>(timeScpecialCountdown)));
  Store().Save();
}

void SaleSpecial::CheckActive() {
  productID = StorePurchase::ProductId(type);
}

void SaleSpecial::ReloadCost() {
  if (UpdateData(Name())) return;
  // An earlier retry loop is stopped first, so reopening leaves a single loop that asks for the
  // price once a second until UpdateData succeeds.
  retry_.Stop();
  retry_ = vp::StartRoutine(this, [this]() -> vp::Routine {
    while (!UpdateData(Name())) co_await vp::WaitForSecondsRealtime(1);
  });
}

bool SaleSpecial::UpdateData(const std::string& productName) {
  return StorePurchase::ShowPrice(productName, txtPrice.Get(), productID);
}

bool SaleSpecial::canCD() {
  return Store().GetString(kCanCD, "") == SaveID::True;
}

int SaleSpecial::timesCD() {
  const int left = std::clamp(Store().GetInt(kLeft, 0), 0, static_cast<int>(kCountdown));
  const auto quit = GameClock::Parse(Store().GetString(kQuit, ""));
  if (!quit) return left;
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(GameClock::Now() - *quit).count();
  if (elapsed < 0) return left;  // the clock went back: no time counted
  // With 5000 seconds saved and 1200 passed since closing, 3800 remain; with 6000 passed the
  // result is 0.
  const long long r = left - elapsed;
  return r < 1 ? 0 : static_cast<int>(r);
}

// For example, 3725 seconds are 62 whole minutes and 5 seconds, shown as 01:02:05.
std::string SaleSpecial::UpdateLevelTimer_Hms(float seconds) {
  if (seconds < 0) seconds = 0;
  const int s = static_cast<int>(std::lround(std::fmod(seconds, 60.0f)));
  const int wholeMinutes = static_cast<int>(seconds / 60);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", wholeMinutes / 60, wholeMinutes % 60, s);
  return buf;
}

void SaleSpecial::CountDownTimeSpecialtStart(float t) {
  // Two live routines would both subtract from timeScpecialCountdown and make it run at double
  // speed.
  countdown_.Stop();
  timeScpecialCountdown = t;
  countdown_ = vp::StartRoutine(this, [this]() -> vp::Routine {
    while (timeScpecialCountdown > 0) {
      // The second is taken before the text is set, so a full countdown first shows 01:59:59. At
      // zero the loop still waits one last second before it writes the flag below.
      timeScpecialCountdown -= 1;
      if (vp::Text* c = txtTimeCDSpecial.Get()) c->text = UpdateLevelTimer_Hms(timeScpecialCountdown);
      co_await vp::WaitForSeconds(1);
      if (timeScpecialCountdown <= 0) {
        Store().SetString(kSpecialSale, SaveID::False);
        Store().Save();
      }
    }
  });
}

void SaleSpecial::ActionBuy() {
  if (!productID.empty()) {
    StorePurchase::BuyProductID(productID);
    if (DataManager::Instance) DataManager::Instance->Special = true;
  }
  gameObject()->SetActive(false);
  SoundController::PlayFX("click");
}

void SaleSpecial::ActionBtnX() {
  SoundController::PlayFX("click");
  gameObject()->SetActive(false);
}
