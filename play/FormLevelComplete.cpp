/*
 * Runs the level-complete screen in two strands. CallStart records progress, unlocks and
 * achievements at once, while a routine lights the stars one by one and then banks the bananas.
 * Leaving early, by a button or by the form's destruction, goes through the same Bank, and its
 * flag makes sure that just the first caller pays. started_ lets CallStart work once and tells
 * OnDestroy whether there is a run to pay for. The star count, fixed when the form opens, feeds
 * the animation, the saved level data and the payout alike.
 */
#include "play/FormLevelComplete.h"

#include <algorithm>
#include <numeric>

#include "core/Achievements.h"
#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/RunResult.h"
#include "core/SaveLoad.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/tween/Routine.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/RoutineWaits.h"
#include "platform/ui/Text.h"
#include "play/BananaWallet.h"
#include "play/EndFormSteps.h"
#include "play/PagePlay.h"
#include "play/RunExit.h"
#include "services/FirebaseManager.h"
#include "services/GoogleID.h"
#include "services/GoogleSeviceManager.h"

namespace {
// The plain preference holding the star total last reported to the stars achievement.
constexpr const char* kTotalStarAchiment = "TotalStarAchiment";
}  // namespace

void FormLevelComplete::Serialize(vp::Fields& f) {
  f("containStar", containStar)("containAd", containAd)("bannerNative", bannerNative)(
      "txtTotalBanana", txtTotalBanana)("btnStore", btnStore)("btnChapter", btnChapter)("btnHome", btnHome);
}

void FormLevelComplete::Awake() {
  EndFormSteps::Wire(btnStore, [this] { ButStoreClick(); });
  EndFormSteps::Wire(btnChapter, [this] { ButChapterClick(); });
  EndFormSteps::Wire(btnHome, [this] { ButHomeClick(); });
}

// Without the started_ check, a form that was never opened would pay 60 bananas on destruction,
// since maxStar_ begins at 3 (3 * 20 + 0).
void FormLevelComplete::OnDestroy() {
  // Left before the stars finished (a scene switch): the run's bananas are still paid.
  if (started_) Bank();
}

void FormLevelComplete::CallStart() {
  if (started_) return;  // one run end, one banking
  started_ = true;
  PagePlay* page = PagePlay::Instance;
  runCoins_ = page ? page->numCoin : 0;
  if (txtTotalBanana) txtTotalBanana->text = "x" + std::to_string(runCoins_);
  if (page) page->SetBanerNative();

  EndFormSteps::ShowStars(containStar, 0);
  countStar_ = 0;
  // Clamped to 0..3 because this number is saved as the level's stars and paid for. It must be set
  // before the routine starts, which loops up to it.
  maxStar_ = std::clamp(page ? page->numStarNow : 0, 0, 3);
  // Three stars appear at about 0.5, 1.0 and 1.5 seconds and the bananas are banked at 2.0; with
  // no stars, banking comes at 0.5. The waits use real time, so a time scale of 0 does not stall
  // them.
  sequence_ = vp::StartRoutine(this, [this]() -> vp::Routine {
    while (countStar_ < maxStar_) {
      co_await vp::WaitForSecondsRealtime(kStarStep);
      ShowStar(countStar_++);
    }
    co_await vp::WaitForSecondsRealtime(kStarStep);
    Bank();
  });

  std::vector<int>& levels = Modules::dataLevel;
  // levelRun counts from 1 and the list from 0, so level 1 is entry 0. A levelRun of 0 would wrap
  // to a huge index here, which is why the next condition tests it as well.
  size_t at = static_cast<size_t>(Modules::levelRun - 1);
  if (Modules::levelRun >= 1 && at < levels.size()) {
    // A replay can raise the saved stars but not lower them.
    if (levels[at] < maxStar_) levels[at] = maxStar_;
    // -1 marks a locked level and 0 an open one without stars. Only the change from -1 to 0 counts
    // as passing a level, so replaying one whose successor is already open adds nothing to that
    // task.
    if (at + 1 < levels.size() && levels[at + 1] == -1) {
      levels[at + 1] = 0;
      Achievements::CheckTaskPassLevel(1);
    }
    SaveLoad::SaveLevelData(levels);
  }
  // Keeps the furthest position: finishing level 5 (index 4) while the current one is 7 leaves it
  // at 7.
  Modules::SetLevel_Current(std::max(Modules::level_Current(), Modules::levelRun - 1));
  int lv = Modules::levelRun;
  if ((lv == 3 || lv == 10 || lv == 15) && !Modules::rateApp && DataManager::Instance)
    DataManager::Instance->Rate = true;
  Achievements::CheckTaskCollectStar(maxStar_);

  if (lv == 1)
    GoogleSeviceManager::UnlockAchivement(GoogleSeviceManager::Id(GoogleID::Achivement_Newbie_CompleteLv1));
  if (lv == 20)
    GoogleSeviceManager::UnlockAchivement(GoogleSeviceManager::Id(GoogleID::Achivement_Adventure_PassLv20));
  GoogleSeviceManager::IncrementAchivemnet(
      GoogleSeviceManager::Id(GoogleID::Achivement_iCollectBanana_1000Ingame), runCoins_);
  // Locked levels hold -1 and must not lower the sum: 3, 2, 0, -1 gives 5, not 4.
  int total =
      std::accumulate(levels.begin(), levels.end(), 0, [](int s, int v) { return s + std::max(v, 0); });
  vp::PrefStore& store = vp::PrefStore::Get();
  int reported = store.GetInt(kTotalStarAchiment, 0);
  // The achievement takes increments, so just the growth is sent: with 5 reported and a total of
  // 7, it sends 2 and stores 7. An unchanged total sends nothing.
  if (total > reported) {
    GoogleSeviceManager::IncrementAchivemnet(
        GoogleSeviceManager::Id(GoogleID::Achivement_iCollecStarInGame_30), total - reported);
    store.SetInt(kTotalStarAchiment, total);
    store.Save();
  }
  EndFormSteps::ShopBadge(btnStore);
  // Whatever the form holds (the top-three panel) gets the run once; started_ keeps it once.
  gameObject()->BroadcastMessage(RunResult::kMessage,
                                 RunResult{lv, page ? page->timePlay : 0, PagePlay::RunMetres()});
}

void FormLevelComplete::ShowStar(int index) {
  // A layout with fewer slots than stars skips the extra ones; the payout still counts them.
  if (!containStar || index >= containStar->transform().childCount()) return;
  vp::Transform* slot = containStar->transform().GetChild(index);
  if (slot->childCount() == 0) return;
  vp::GameObject* star = slot->GetChild(0)->gameObject();
  star->SetActive(true);
  if (auto* anim = star->GetComponent<vp::ClipAnimator>()) anim->Play("StarPlay");
}

// Reached from the routine, the three buttons and OnDestroy; whichever comes first pays and the
// rest return.
void FormLevelComplete::Bank() {
  if (banked_) return;
  banked_ = true;
  // Two stars and 35 collected bananas give 2 * 20 + 35 = 75.
  int amount = maxStar_ * kBananasPerStar + runCoins_;
  BananaWallet::Add(amount);
  FirebaseManager::LogEventEarnBanana("CompleteGame");
  vp::Trace::Event("bank",
                   {{"form", "FormLevelComplete"}, {"bananas", amount}, {"total", Modules::totalCoin}});
}

void FormLevelComplete::ButStoreClick() {
  // The star routine may not have finished yet, so each exit banks first; SaveData then runs after
  // the bananas are added.
  Bank();
  EndFormSteps::SaveData();
  RunExit::ToShop();
}

void FormLevelComplete::ButChapterClick() {
  Bank();
  EndFormSteps::AdsInter();
  EndFormSteps::SaveData();
  RunExit::ToChapter();
}

void FormLevelComplete::ButHomeClick() {
  Bank();
  EndFormSteps::AdsInter();
  EndFormSteps::SaveData();
  RunExit::ToMenu();
}
