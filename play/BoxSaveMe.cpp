/*
 * Runs the offer to continue after a death, against a countdown. CallStart must be called at each
 * opening: it resets the state and starts two routines, one counting down and one keeping the
 * video button's picture current. Bananas and a reborn item both pay through BananaWallet and end
 * in Revived; the video is handed to the ad manager. Running out of time or pressing exit ends in
 * GameOver, where over_ makes sure the run is finished only once per opening.
 */
#include "play/BoxSaveMe.h"

#include <cmath>

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/services/RewardedVideo.h"
#include "platform/tween/Routine.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/RoutineWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/BananaWallet.h"
#include "play/LocalText.h"
#include "play/PagePlay.h"
#include "run/PlayerController.h"
#include "services/AdMobManager.h"
#include "services/FirebaseManager.h"

namespace {
constexpr float kTick = 0.03f;
constexpr float kWatch = 0.02f;

// An unassigned object or one without a Button is passed over, so a layout may leave buttons out.
void Wire(const vp::Handle<vp::GameObject>& go, std::function<void()> fn) {
  if (!go) return;
  if (auto* b = go->GetComponent<vp::Button>()) b->AddListener(std::move(fn));
}
}  // namespace

void BoxSaveMe::Serialize(vp::Fields& f) {
  f("coinSave", coinSave)("timeCooldown", timeCooldown)("process", process)("textTime", textTime)(
      "myImageBut", myImageBut)("imgEnable", imgEnable)("imgDisable", imgDisable);
  f("btnBuyCoins", btnBuyCoins)("btnReborn", btnReborn)("btnWacthAds", btnWacthAds)("btnExit", btnExit)(
      "txtReborn", txtReborn)("txtMessage", txtMessage);
}

void BoxSaveMe::Awake() {
  // Wired once: the box opens again at every death.
  Wire(btnBuyCoins, [this] { ButBuyCoinsClick(); });
  Wire(btnWacthAds, [this] { ButWatchAdsClick(); });
  Wire(btnReborn, [this] { ButRebornClick(); });
  Wire(btnExit, [this] { ButExitClick(); });
}

void BoxSaveMe::CallStart() {
  over_ = false;
  // Owning a reborn item swaps the banana button for the item button, so the two are not offered
  // together.
  bool items = Modules::totalReborn() > 0;
  if (btnBuyCoins) btnBuyCoins->SetActive(!items);
  if (btnReborn) btnReborn->SetActive(items);
  if (items && txtReborn) txtReborn->text = "x" + std::to_string(Modules::totalReborn());
  if (txtMessage) txtMessage->gameObject()->SetActive(false);
  if (process) process->fillAmount = 1;
  if (textTime) textTime->text = std::to_string(static_cast<int>(std::lround(timeCooldown)));
  countTime_ = 0;
  playTimeCool_ = true;
  // Routines left from an earlier opening are stopped first. Two countdowns running together would
  // both add to countTime_ and use up the time twice as fast.
  countdown_.Stop();
  watcher_.Stop();
  countdown_ = vp::StartRoutine(this, [this]() -> vp::Routine {
    double last = vp::Time::realtimeSinceStartup();
    while (playTimeCool_) {
      co_await vp::WaitForSecondsRealtime(kTick);
      double now = vp::Time::realtimeSinceStartup();
      // Counted by the real time that passed, so frame steps coarser than a tick lose nothing.
      Tick(static_cast<float>(now - last));
      last = now;
    }
  });
  // Polls because a video may finish loading while the box is open. The real-time wait keeps it
  // going whatever the time scale.
  watcher_ = vp::StartRoutine(this, [this]() -> vp::Routine {
    for (;;) {
      if (myImageBut)
        myImageBut->sprite = vp::SpriteRef(vp::RewardedVideo::Get().IsLoaded() ? imgEnable : imgDisable);
      co_await vp::WaitForSecondsRealtime(kWatch);
    }
  });
}

void BoxSaveMe::Tick(float realDelta) {
  // While the countdown is held the delta is thrown away, and the routine still moves its last
  // time on, so the held time is not charged afterwards.
  if (!playTimeCool_ || Modules::pauseTimeSave) return;
  countTime_ += realDelta;
  // With a cooldown of 5 and 2 seconds counted, x is 0.4, the bar shows 0.6 and the text 3. Both
  // are clamped at zero because the last step can overshoot.
  float x = countTime_ / timeCooldown;
  if (process) process->fillAmount = std::max(0.0f, 1 - x);
  if (textTime)
    textTime->text = std::to_string(std::max(0, static_cast<int>(std::lround(timeCooldown - countTime_))));
  if (x >= 1) GameOver();
}

void BoxSaveMe::ShowMessage(const std::string& key) {
  if (!txtMessage) return;
  txtMessage->text = LocalText::Get(key);
  txtMessage->gameObject()->SetActive(true);
}

void BoxSaveMe::LogContinue(const std::string& reason) {
  PagePlay* page = PagePlay::Instance;
  // Adds one so that the continue now being made is counted; without a page it logs 1.
  FirebaseManager::LogEventContinue(reason, (page ? page->numReborn : 0) + 1);
}

void BoxSaveMe::Revived() {
  // Ends the countdown loop at its next check and makes Tick return early, so time cannot run out
  // on a player who has just been revived.
  playTimeCool_ = false;
  gameObject()->SetActive(false);
  vp::Time::SetTimeScale(1);
  if (PagePlay* page = PagePlay::Instance) page->RebornPlayer();
}

void BoxSaveMe::ButBuyCoinsClick() {
  if (over_) return;
  // Having exactly coinSave bananas is enough to pay. The countdown is held only if the pack box
  // could be opened; otherwise it simply runs on.
  if (Modules::totalCoin < coinSave) {
    // Short of bananas: the pack box, with the countdown held until it closes.
    PagePlay* page = PagePlay::Instance;
    if (page && page->boxBuyCoin) {
      page->boxBuyCoin->SetActive(true);
      Modules::pauseTimeSave = true;
      vp::Trace::Event("popup", {{"box", "BoxBuyCoin"}});
    }
    return;
  }
  // Spend has already put the balance back when it fails, so the box only shows the message and
  // stays open for another try.
  if (!BananaWallet::Spend(coinSave)) {
    ShowMessage("SAVE_FAILED_NOTHING_TAKEN");
    return;
  }
  FirebaseManager::LogEventSpentBanana("Reborn_MainGame");
  LogContinue("Use_Reborn_with_500_coins");
  Revived();
}

void BoxSaveMe::ButRebornClick() {
  if (over_ || Modules::totalReborn() <= 0) return;
  // The price is 0 because the item is the payment; Spend is used for its commit and rollback.
  // With 2 items the grant saves 1, and a failed write brings it back to 2 and saves that over the
  // pending value.
  bool ok = BananaWallet::Spend(
      0, [] { --Modules::totalReborn(), SaveLoad::SaveTotalReborn(); },
      [] { ++Modules::totalReborn(), SaveLoad::SaveTotalReborn(); });
  if (!ok) {
    ShowMessage("SAVE_FAILED_NOTHING_TAKEN");
    return;
  }
  LogContinue("Use Reborn Item");
  Revived();
}

void BoxSaveMe::ButWatchAdsClick() {
  if (over_) return;
  // The ad manager holds the countdown while the video plays and revives when it pays.
  Modules::typeRewardVideo = type_RewardAds::Reborn;
  if (AdMobManager::Instance) AdMobManager::Instance->showRewardVideo();
}

void BoxSaveMe::ButExitClick() {
  GameOver();
}

// Reached from both the countdown and the exit button, so the first caller sets over_ and a later
// one returns at once.
void BoxSaveMe::GameOver() {
  if (over_) return;
  over_ = true;
  playTimeCool_ = false;
  if (PlayerController* pc = PlayerController::Instance) pc->gameObject()->SetActive(false);
  // Slows scaled time almost to a stop: one real second becomes 0.0001 scaled seconds. What must
  // go on moving after this needs real time.
  vp::Time::SetTimeScale(0.0001f);
  int r = vp::Random::Range(0, 3);
  gameObject()->SetActive(false);
  if (PagePlay* page = PagePlay::Instance) page->GameOver(r);
}
