/*
 * Runs the wheel so that a prize is saved before the wheel moves; the animation only reveals it.
 * SpinFree, SpinByBanana and GoSpin each draw a slot, commit it through CommitPrize or
 * ShopPurchase::Pay, and call Turn only on success. Grant counts an item at once but books bananas
 * as a debt, which SettlePrize later turns into balance. The menu wheel also keeps a countdown and
 * a rising price in the store, while a run's wheel swaps between its video and spin buttons.
 */
#include "shop/Spin.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/GameClock.h"
#include "core/Modules.h"
#include "core/SaveID.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "menus/PageMenu.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/core/Transform.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/Routine.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/RoutineWaits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/PagePlay.h"
#include "services/AdMobManager.h"
#include "services/FirebaseManager.h"
#include "shop/ShopPurchase.h"

namespace {
vp::PrefStore& Store() {
  return vp::PrefStore::Get();
}

// Consumables by slot (-1: bananas or nothing).
int SlotItem(int slot) {
  // Slot 3 is neither here nor in SlotBananas, so it pays nothing and its prize text is empty.
  switch (slot) {
    case 0:
      return static_cast<int>(TypeItemBuy::X2Banana);
    case 1:
      return static_cast<int>(TypeItemBuy::Magnet);
    case 4:
      return static_cast<int>(TypeItemBuy::Protect);
    case 5:
      return static_cast<int>(TypeItemBuy::Reborn);
  }
  return -1;
}

// The same slot pays more on the menu than in a run, so Grant and Ungrant must be given the same
// `menu` value or the reversal would not match.
int SlotBananas(int slot, bool menu) {
  if (slot == 2) return menu ? 300 : 200;
  if (slot == 6) return menu ? 1000 : 500;
  return 0;
}
}  // namespace

void Spin::Serialize(vp::Fields& f) {
  f("SpinObject", SpinObject)("btnSpin", btnSpin)("btnSpinByBanana", btnSpinByBanana)(
      "btnWatchAds", btnWatchAds)("btnExit", btnExit)("audioSpin", audioSpin)("audioShowItem", audioShowItem)(
      "listSpin", listSpin)("PopupShowItem", PopupShowItem)("objectCountDown", objectCountDown)(
      "imgItemBonus", imgItemBonus)("txtDescItemBonus", txtDescItemBonus)("txtCountDown", txtCountDown)(
      "txtPriceSpin", txtPriceSpin)("listSprite", listSprite)("mainMenu", mainMenu);
}

// Despite its name this is the banana price of the next paid spin. An absent key gives 0, which
// CheckCountDown raises to the first price.
int Spin::NumberSpin() {
  return Store().GetInt(SaveID::NumberSpin, 0);
}

void Spin::SetNumberSpin(int price) {
  Store().SetInt(SaveID::NumberSpin, price);
  Store().Save();
}

void Spin::Awake() {
  wired_ = true;
  if (UIButton* b = btnSpin.Get()) b->SetUpEvent([this] { SpinFree(); });
  if (UIButton* b = btnWatchAds.Get()) b->SetUpEvent([this] { ActionWatchAds(); });
  if (UIButton* b = btnExit.Get()) b->SetUpEvent([this] { ActionExit(); });
  if (PopupShowItem)
    if (auto* b = PopupShowItem->GetComponent<UIButton>())
      b->SetUpEvent([this] { PopupShowItem->SetActive(false); });
  if (mainMenu) {
    if (UIButton* b = btnSpinByBanana.Get()) b->SetUpEvent([this] { SpinByBanana(); });
    CheckCountDown();
  }
}

void Spin::OnEnable() {
  if (PopupShowItem) PopupShowItem->SetActive(false);
  if (!mainMenu) {
    // A run's wheel offers a video first; the video earns the spin.
    Show(btnSpin, false);
    Show(btnWatchAds, true);
    return;
  }
  // The old routine is stopped before the saved keys are read again. If a free spin is waiting,
  // timespinCD gives 0 and the new routine ends without a tick.
  countdown_.Stop();
  CheckCountDown();
  CountDowntStart(static_cast<float>(timespinCD()));
}

void Spin::OnDisable() {
  // A run's wheel has no countdown of its own; saving from it would overwrite the menu's remaining
  // seconds with its own unused value.
  if (!mainMenu) return;
  countdown_.Stop();
  Store().SetString(SaveID::TimeQuitSpin, GameClock::ToText(GameClock::Now()));
  Store().SetInt(SaveID::TimeSpinCD, std::max(0, static_cast<int>(timeSpinCountdown)));
  Store().Save();
}

int Spin::timespinCD() {
  // A waiting free spin outranks whatever seconds are still saved.
  if (Store().GetString(SaveID::FreeSpin, "") == SaveID::True) return 0;
  const int left = std::clamp(Store().GetInt(SaveID::TimeSpinCD, 0), 0, static_cast<int>(kCountdown));
  const auto quit = GameClock::Parse(Store().GetString(SaveID::TimeQuitSpin, ""));
  if (!quit) {
    vp::Log::Info("spin: no readable closing time; the countdown resumes where it stood");
    return left;
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(GameClock::Now() - *quit).count();
  // A closing time in the future means the clock went back: count no time, never more than the hour.
  if (elapsed < 0) return left;
  // With 3000 seconds saved and 600 passed, 2400 remain; with 4000 passed the result is 0 and not
  // negative.
  return static_cast<int>(std::max<long long>(0, left - elapsed));
}

void Spin::Show(const vp::Handle<UIButton>& b, bool on) {
  if (UIButton* u = b.Get()) u->gameObject()->SetActive(on);
}

void Spin::UpdatePriceText() {
  if (vp::Text* t = txtPriceSpin.Get()) t->text = std::to_string(NumberSpin());
}

void Spin::CheckCountDown() {
  if (timespinCD() <= 0) {
    Show(btnSpin, true);
    Show(btnSpinByBanana, false);
    // A free spin that has come due also ends the price climb, so paid spins start again at 100.
    SetNumberSpin(kFirstPrice);
    if (objectCountDown) objectCountDown->SetActive(false);
  } else {
    if (objectCountDown) objectCountDown->SetActive(true);
    Show(btnSpin, false);
    Show(btnSpinByBanana, true);
  }
  if (NumberSpin() < kFirstPrice) SetNumberSpin(kFirstPrice);  // an absent or bad price
  UpdatePriceText();
}

std::string Spin::UpdateLevelTimer_Ms(float seconds) {
  if (seconds < 0) seconds = 0;
  int s = static_cast<int>(std::lround(std::fmod(seconds, 60.0f)));
  int m = static_cast<int>(std::floor(seconds / 60));
  // Rounding can lift the seconds to 60, so they carry into the minutes: 59.7 becomes 01m00s and
  // not 00m60s.
  if (s == 60) {
    ++m;
    s = 0;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02dm%02ds", m, s);
  return buf;
}

// Starts the menu countdown at `t` seconds, replacing a running one so that two routines never
// subtract from the same field. A `t` of 0 shows and saves nothing.
void Spin::CountDowntStart(float t) {
  if (!mainMenu) return;
  timeSpinCountdown = t;
  countdown_.Stop();
  countdown_ = vp::StartRoutine(this, [this]() -> vp::Routine {
    while (timeSpinCountdown > 0) {
      if (objectCountDown) objectCountDown->SetActive(true);
      timeSpinCountdown -= 1;
      const std::string text = UpdateLevelTimer_Ms(timeSpinCountdown);
      if (vp::Text* c = txtCountDown.Get()) c->text = text;
      if (PageMenu* menu = PageMenu::Instance)
        if (vp::Text* c = menu->txtTimeCountdownSpin.Get()) c->text = text;
      // Real time keeps the wait at one second even when the game's time scale is lowered.
      co_await vp::WaitForSecondsRealtime(1);
      // The loop ends after this pass, so the free spin is recorded and its button shown once per
      // countdown.
      if (timeSpinCountdown <= 0) {
        Store().SetString(SaveID::FreeSpin, SaveID::True);
        Store().Save();
        Show(btnSpin, true);
        SetNumberSpin(kFirstPrice);
        UpdatePriceText();
        if (objectCountDown) objectCountDown->SetActive(false);
      }
    }
  });
}

// Does not check the countdown itself: showing or hiding btnSpin decides when a free spin can be
// taken. A tap during a turn only plays the click.
void Spin::SpinFree() {
  SoundController::PlayFX("click");
  if (bSpining) return;
  const int slot = Draw();
  if (mainMenu) {
    // The free spin is used up in the same commit as its prize: a kill mid-turn can neither pay
    // it twice nor lose what it drew.
    const std::string oldFree = Store().GetString(SaveID::FreeSpin, "");
    // The old values are copied before the commit because the mark overwrites all three keys; the
    // undo needs them to give the free spin back.
    const int oldLeft = Store().GetInt(SaveID::TimeSpinCD, 0);
    const std::string oldQuit = Store().GetString(SaveID::TimeQuitSpin, "");
    const bool ok = CommitPrize(
        slot,
        [] {
          Store().SetString(SaveID::FreeSpin, SaveID::False);
          // A full hour is saved with the present time as if the wheel had just closed, so a start
          // 600 seconds after a kill still finds 3000 left.
          Store().SetInt(SaveID::TimeSpinCD, static_cast<int>(kCountdown));
          Store().SetString(SaveID::TimeQuitSpin, GameClock::ToText(GameClock::Now()));
        },
        [oldFree, oldLeft, oldQuit] {
          Store().SetString(SaveID::FreeSpin, oldFree);
          Store().SetInt(SaveID::TimeSpinCD, oldLeft);
          Store().SetString(SaveID::TimeQuitSpin, oldQuit);
        });
    if (!ok) return;
    if (PageMenu* menu = PageMenu::Instance)
      if (menu->warningspin) menu->warningspin->SetActive(false);
    SetNumberSpin(kFirstPrice);
    UpdatePriceText();
    // A countdown that is already running is left alone and not set back to the full hour.
    if (timeSpinCountdown <= 0) CountDowntStart(kCountdown);
  } else {
    if (!CommitPrize(slot, {}, {})) return;
    // This has to come before Turn, which reads the time scale to set the length of its animation
    // and delays.
    vp::Time::SetTimeScale(0.0001f);
  }
  Turn(slot);
}

void Spin::SpinByBanana() {
  SoundController::PlayFX("click");
  if (bSpining) return;
  // The saved price is held to 100..300, so a damaged value can make a spin neither free nor
  // dearer than the top price.
  const int price = std::clamp(NumberSpin(), kFirstPrice, kMaxPrice);
  // Checked before drawing, so a player who is short of bananas uses up no random draw and leaves
  // no spin in the trace.
  if (Modules::totalCoin < price) {
    if (PageMenu* menu = PageMenu::Instance) menu->ShowPopup_buyCoin();
    return;
  }
  const int slot = Draw();
  // The price and the prize (or the bananas it owes) are one commit.
  const PurchaseResult r = ShopPurchase::Pay(
      price, [slot, this] { Grant(slot, mainMenu); }, [slot, this] { Ungrant(slot, mainMenu); });
  if (r == PurchaseResult::NotEnough) {
    if (PageMenu* menu = PageMenu::Instance) menu->ShowPopup_buyCoin();
    return;
  }
  if (r == PurchaseResult::SaveFailed) return;
  if (PageMenu* menu = PageMenu::Instance) menu->UpdateCoin();
  FirebaseManager::LogEventSpentBanana("Spin_" + std::to_string(price));
  Turn(slot);
  // The price rises only after a paid spin has gone through: 100, then 200, then 300, where it
  // stays until a free spin resets it.
  SetNumberSpin(std::min(price + kPriceStep, kMaxPrice));
  UpdatePriceText();
}

void Spin::ActionWatchAds() {
  if (bSpining) return;
  // The ad manager turns the wheel (menu) or lights the spin button (run) when the video pays.
  Modules::typeRewardVideo = mainMenu ? type_RewardAds::spinMenu : type_RewardAds::spinMainGame;
  if (AdMobManager::Instance) AdMobManager::Instance->showRewardVideo();
  SoundController::PlayFX("click");
}

// Reverses what OnEnable set up for a run's wheel; the next tap on btnSpin then goes through
// SpinFree.
void Spin::SetButtonAdsReward() {
  Show(btnSpin, true);
  Show(btnWatchAds, false);
}

std::string Spin::PrizeText(int slot) const {
  if (const int b = SlotBananas(slot, mainMenu)) return "x" + std::to_string(b);
  return SlotItem(slot) >= 0 ? "x1" : "";
}

// The numbers are TypeItemBuy values cast by SlotItem, so 0, 1 and 2 must stay Magnet, X2Banana
// and Protect in that enum. Anything else lands on Reborn, which is why callers rule out -1 first.
int& Spin::ItemCount(int item) {
  return item == 0   ? Modules::totalMagnet()
         : item == 1 ? Modules::total2XBanana()
         : item == 2 ? Modules::totalProtect()
                     : Modules::totalReborn();
}

int Spin::PendingPrize() {
  const std::string text = SaveLoadData::LoadData(kPendingPrize, true);
  if (text.empty()) return 0;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  // The whole text must be a number in range: "200x" stops at the x and counts as nothing owed, as
  // does a negative amount or one above kMaxPending.
  if (*end != 0 || v < 0 || v > kMaxPending) {
    vp::Log::Error(kPendingPrize, " \"", text, "\" is not an amount owed; nothing is owed");
    return 0;
  }
  return static_cast<int>(v);
}

void Spin::SavePending(int bananas) {
  // Clamping keeps the written amount within what PendingPrize accepts; a larger one would be read
  // back as no debt at all.
  SaveLoadData::SaveData(kPendingPrize, std::to_string(std::clamp(bananas, 0, kMaxPending)), true);
}

void Spin::Grant(int slot, bool menu) {
  if (const int item = SlotItem(slot); item >= 0) {
    ++ItemCount(item);
    ShopPurchase::SaveCount(static_cast<TypeItemBuy>(item));
  } else if (const int bananas = SlotBananas(slot, menu); bananas > 0) {
    // Added to the present debt and not written over it, so an earlier unpaid prize survives: 200
    // owed plus a menu slot 2 gives 500.
    SavePending(PendingPrize() + bananas);  // owed now, paid a moment later
  }
}

void Spin::Ungrant(int slot, bool menu) {
  if (const int item = SlotItem(slot); item >= 0) {
    --ItemCount(item);
    ShopPurchase::SaveCount(static_cast<TypeItemBuy>(item));
  } else if (const int bananas = SlotBananas(slot, menu); bananas > 0) {
    SavePending(PendingPrize() - bananas);
  }
}

// Saves a spin's prize together with the caller's own change. `mark` and `unmark` may be empty, as
// for a video's spin. On failure both are reversed in the opposite order, the batch still being
// open, and the caller must not turn the wheel.
bool Spin::CommitPrize(int slot, const std::function<void()>& mark, const std::function<void()>& unmark) {
  SaveLoadData::Batch batch;
  if (mark) mark();
  Grant(slot, mainMenu);
  if (Store().Save()) return true;
  vp::Log::Error("spin not started: the saved state could not be written");
  Ungrant(slot, mainMenu);
  if (unmark) unmark();
  return false;
}

int Spin::SettlePrize(int upTo) {
  const int owed = PendingPrize();
  if (owed <= 0 || upTo == 0) return 0;
  // With 500 owed and `upTo` at 300, 300 is paid and 200 stays owed; a negative `upTo` pays all
  // 500. Taking the smaller amount means a repeated call cannot pay more than is owed.
  const int pay = upTo < 0 ? owed : std::min(owed, upTo);
  SaveLoadData::Batch batch;  // the bananas and the smaller debt land together
  Modules::totalCoin += pay;
  SaveLoad::SaveTotalCoin();
  SavePending(owed - pay);
  if (!Store().Save()) {
    vp::Log::Error("spin prize of ", pay, " bananas still owed: the saved state could not be written");
    // Balance and debt both return to their old values, so the prize stays owed and a later call
    // can try again.
    Modules::totalCoin -= pay;
    SaveLoad::SaveTotalCoin();
    SavePending(owed);
    return 0;
  }
  vp::Trace::Event("spin_paid", {{"bananas", pay}, {"balance", Modules::totalCoin}});
  FirebaseManager::LogEventEarnBanana("Spin");
  if (PageMenu* menu = PageMenu::Instance) menu->UpdateCoin();
  return pay;
}

int Spin::Draw() {
  const int n = static_cast<int>(listSpin.size());
  // The max keeps the range valid for a short or empty list, which then gives slot 0. With eight
  // angles the first draw is 0 to 6.
  int i = vp::Random::Range(0, std::max(1, n - 1));  // 0 .. n - 2
  if (i == 6) i = vp::Random::Range(0, 6);           // the big prize is drawn again among 0..5
  lastSlot_ = i;
  // Kept until the turn ends, when the pop-up shows it.
  txtDesc = PrizeText(i);
  vp::Trace::Event("spin", {{"slot", i}, {"menu", mainMenu}, {"prize", txtDesc}});
  return i;
}

// The draw changes lastSlot_ and txtDesc even when the commit fails; only the turn and the payment
// are held back.
void Spin::GoSpin() {
  const int slot = Draw();
  if (CommitPrize(slot, {}, {})) Turn(slot);
}

// Expects the prize of slot `i` to be committed already. It plays the turn, schedules the banana
// payment and swaps the buttons afterwards.
void Spin::Turn(int i) {
  bSpining = true;
  ++spins_;
  const int n = static_cast<int>(listSpin.size());
  // The delayed call holds only the amount and uses a static method, so the payment does not
  // depend on this wheel still existing.
  if (const int bananas = SlotBananas(i, mainMenu); bananas > 0)
    // Bananas follow a moment later (almost at once on the run's frozen wheel); until then they
    // are owed on disk, and a later start pays whatever a kill left owed.
    vp::Tweens::DelayedCall(5 * vp::Time::timeScale(), [bananas] { SettlePrize(bananas); });
  // Lengths are multiplied by the time scale to match the slowed run: 4.7 becomes 0.00047 at a
  // scale of 0.0001.
  const float scale = vp::Time::timeScale();
  vp::Transform* wheel = SpinObject ? &SpinObject->transform() : nullptr;
  if (wheel) {
    vp::Tweens::Kill(wheel);
    // Each turn starts from zero, so the target can be absolute: an angle of 90 gives -1350, which
    // is four turns back and rests at 90.
    wheel->SetLocalRotation(0);
    SoundController::PlayOneShot(audioSpin);
    const float target = (i < n ? listSpin[static_cast<size_t>(i)] : 0) - 1440;
    // The handle gives null if the component is gone before the turn ends, where a captured `this`
    // would dangle.
    vp::Handle<Spin> self(this);
    vp::DOLocalRotate(*wheel, target, 4.7f * scale, vp::RotateMode::FastBeyond360).OnComplete([self, i] {
      Spin* s = self.Get();
      if (!s) return;
      s->bSpining = false;
      if (s->PopupShowItem) s->PopupShowItem->SetActive(true);
      // A slot without an entry in listSprite leaves the previous picture in place.
      if (vp::Image* img = s->imgItemBonus.Get(); img && i < static_cast<int>(s->listSprite.size()))
        img->sprite = vp::SpriteRef(s->listSprite[static_cast<size_t>(i)]);
      if (vp::Text* t = s->txtDescItemBonus.Get()) t->text = s->txtDesc;
      SoundController::PlayOneShot(s->audioShowItem);
    });
  } else {
    // Without a wheel there is no tween whose end would clear the flag, and later spins would stay
    // blocked.
    bSpining = false;
  }
  vp::Handle<Spin> self(this);
  // Six is longer than the 4.7 of the turn, so the buttons change after the prize is shown.
  vp::Tweens::DelayedCall(6 * scale, [self] {
    Spin* s = self.Get();
    if (!s) return;
    s->Show(s->btnSpin, false);
    if (s->mainMenu) {
      if (s->objectCountDown) s->objectCountDown->SetActive(true);
      s->Show(s->btnSpinByBanana, true);
    } else {
      s->Show(s->btnWatchAds, true);
    }
  });
}

void Spin::ActionExit() {
  SoundController::PlayFX("click");
  gameObject()->SetActive(false);
  if (!mainMenu)
    if (PagePlay* page = PagePlay::Instance) page->ContinueAfterSpin();
}
