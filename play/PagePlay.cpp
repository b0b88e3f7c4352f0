/*
 * Runs one visit to the play scene, from setup through play to the end form. Awake claims the
 * single instance and subscribes to scene messages and run signals; Start then resets the player
 * and either starts the run or waits on the information panel. From there signals push figures
 * into the display and losses and wins into the box-opening methods, while box messages such as
 * Resume or ContinueToEnd come back to move the run on. phase_, the global time scale and
 * DataManager's game_Finish are the shared state: a step that opens or closes a box has to leave
 * them in agreement.
 */
#include "play/PagePlay.h"

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SencesName.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/ScrollingBackground.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "play/BoxPause.h"
#include "play/BoxSaveMe.h"
#include "play/DefaultButton.h"
#include "play/FormEndlessComplete.h"
#include "play/FormLevelComplete.h"
#include "play/FormLevelFailed.h"
#include "play/MiniShopItem.h"
#include "play/PlaceholderBox.h"
#include "play/RunExit.h"
#include "play/StarCheck.h"
#include "run/PlayerController.h"
#include "run/RunSignals.h"
#include "services/AdMobManager.h"
#include "services/AdModBanner.h"
#include "services/FirebaseManager.h"
#include "tutorial/MissionEndGame.h"
#include "tutorial/PopupUnlockNewObject.h"
#include "world/background/BGPrallax.h"

// Fields are bound by string key, so renaming a member is harmless as long as its key stays the
// same as in the scene data. The tutorial overlay binds its own fields in SerializeTutorial.
void PagePlay::Serialize(vp::Fields& f) {
  f("TutorialSence", TutorialSence)("starChecks", starChecks)("list_spriteMission", list_spriteMission)(
      "sprMissionBonus", sprMissionBonus)("list_MissionEndGame", list_MissionEndGame);
  f("boxPause", boxPause)("boxSaveMe", boxSaveMe)("boxBuyCoin", boxBuyCoin)(
      "formCompleteLevel", formCompleteLevel)("formFailedLevel", formFailedLevel)(
      "formCompleteEndless", formCompleteEndless)("PopupSpin", PopupSpin)("PopupLevel60", PopupLevel60)(
      "btnClosePopupLevel60", btnClosePopupLevel60)("popupUnlockNewObject", popupUnlockNewObject)(
      "popupShowItemBonus", popupShowItemBonus)("Minishop", Minishop)("InfoMap", InfoMap)(
      "BtnStartGame", BtnStartGame)("PopupFinishTutorial", PopupFinishTutorial);
  f("containCoin", containCoin)("containMetter", containMetter)("containProcess", containProcess)(
      "containStar", containStar)("containTimer", containTimer)("containSuft", containSuft);
  f("Joystick", Joystick)("InputTouch", InputTouch)("TouchPower", TouchPower)("containItems", containItems)(
      "btnPause", btnPause)("useItems", useItems)("bannerNative", bannerNative)("NativeAdmod", NativeAdmod)(
      "bGPrallax", bGPrallax)("transformSprites", transformSprites)("focusFrame", focusFrame);
  SerializeTutorial(f);
}

void PagePlay::Awake() {
  // A page that fails to claim the slot leaves before subscribing, so two pages do not both react
  // to the same message or signal.
  if (!Instance.Claim(this)) return;
  ListenToTheRun();
  // Zero scale hides the ride timer while its object stays active; UpdateTimer tweens it up to 1
  // when a ride starts.
  if (containTimer) containTimer->transform().SetLocalScale({0, 0});
  // The revive box gets to handle the refusal when it is a real BoxSaveMe. Otherwise the page
  // draws the 0 to 2 itself and goes straight to its own GameOver.
  Listen("GameOver", [this](const vp::MessageArg&) {
    if (auto* box = boxSaveMe ? boxSaveMe->GetComponent<BoxSaveMe>() : nullptr)
      box->GameOver();
    else
      GameOver(vp::Random::Range(0, 3));
  });
  // The banana-pack box closing lets the revive countdown run on.
  Listen("CloseBuyCoin", [this](const vp::MessageArg&) {
    if (boxBuyCoin) boxBuyCoin->SetActive(false);
    Modules::pauseTimeSave = false;
  });
  Listen("Resume", [this](const vp::MessageArg&) { Resume(); });
  Listen("ContinueToComplete", [this](const vp::MessageArg&) { ShowCompleteLevel(); });
  Listen("ContinueUnlock", [this](const vp::MessageArg&) { ContinueUnlockNewObject(); });
  Listen("ContinueToEnd", [this](const vp::MessageArg&) { ContinueAfterSpin(); });
  Listen("Replay", [](const vp::MessageArg&) { RunExit::Replay(); });
  Listen("ToMenu", [](const vp::MessageArg&) { RunExit::ToMenu(); });
  // The tutorial page stops here, so it has no native banner and no progress icon: monkeyIcon_
  // stays empty and distance stays 0.
  if (TutorialSence) return;
  if (AdMobManager::Instance) AdMobManager::Instance->ObjectNative = bannerNative;
  SetupProgressBar();
}

// The run below reports through its signals; these are the page's handlers for them.
void PagePlay::ListenToTheRun() {
  RunSignals& run = RunSignals::Get();
  runLinks_.push_back(
      run.missionCounted.Connect(this, [this](MISSION_TYPE type, int n) { CheckMissionOnGame(type, n); }));
  runLinks_.push_back(
      run.rideTimer.Connect(this, [this](float seconds, ItemType ride) { UpdateTimer(seconds, ride); }));
  runLinks_.push_back(run.surfGauge.Connect(this, [this](float fill) { UpdateSuft(fill); }));
  runLinks_.push_back(run.objectMet.Connect(this, [this](OBJECT_NEW type) { CheckObjectUnlock(type); }));
  // UpdateCoin adds what it receives while UpdateMetter overwrites, so this signal has to carry an
  // increment and metres a running total.
  runLinks_.push_back(run.bananasEaten.Connect(this, [this](int n) { UpdateCoin(n); }));
  runLinks_.push_back(run.metres.Connect(this, [this](int m) { UpdateMetter(m); }));
  runLinks_.push_back(run.progress.Connect(this, [this](float percent) { UpdateProcess(percent); }));
  runLinks_.push_back(run.runTime.Connect(this, [this](float seconds) { timePlay = seconds; }));
  runLinks_.push_back(run.lifeLost.Connect(this, [this] { ShowSaveLevel(); }));
  runLinks_.push_back(
      run.tutorialEnded.Connect(this, [this](bool reachedEnd) { ShowPopupFinishTutorial(reachedEnd); }));
  runLinks_.push_back(run.lastLevelWon.Connect(this, [this] { ShowCongrateLevel72(); }));
  // True marks the pop-up as part of the level's end; CheckObjectUnlock passes false for a ride
  // met during play.
  runLinks_.push_back(run.newRideToPresent.Connect(this, [this] { ShowPopupUnlockNewObecjt(true); }));
  // Half the level ends go to the end form, half through the lucky spin first.
  runLinks_.push_back(run.levelWon.Connect(this, [this] {
    if (vp::Random::Range(0, 2) == 1)
      ShowCompleteLevel();
    else
      ShowPopupLuckySpin();
  }));
}

// Frees the slot so that the next scene's page can claim it in Awake.
void PagePlay::OnDestroy() {
  Instance.Release(this);
}

// Order matters here. CallStart puts the player in Idle and the phase in Prepared, and SetModePlay
// may move both on to running at once, so SetModePlay has to come last or its start would be
// undone.
void PagePlay::Start() {
  GetMissionOngame();
  if (btnPause)
    if (auto* b = btnPause->GetComponent<vp::Button>()) b->AddListener([this] { ButPauseClick(); });
  if (BtnStartGame)
    if (auto* b = BtnStartGame->GetComponent<vp::Button>()) b->AddListener([this] { ButStartGame(); });
  if (btnClosePopupLevel60)
    if (auto* b = btnClosePopupLevel60->GetComponent<vp::Button>()) b->AddListener([] { RunExit::ToMenu(); });
  StartTutorial();
  if (PlayerController::Instance) PlayerController::Instance->ResetState();
  CallStart();
  SetModePlay();
}

// Returns the page to its state before a run: controls chosen, player idle, boxes closed, counters
// and labels refreshed. The progress bar stays hidden until ButStartGame, or the early start in
// Update, shows it.
void PagePlay::CallStart() {
  SetModeControll();
  if (PlayerController::Instance) PlayerController::Instance->playerStates = PlayerStates::Idle;
  Modules::typeRewardVideo = type_RewardAds::None;
  if (DataManager::Instance) {
    DataManager::Instance->numberTutorial = 0;
    DataManager::Instance->OnShowTutorial = true;
  }
  Modules::pauseTimeSave = false;
  for (auto* box : {&boxPause, &formCompleteLevel, &formFailedLevel, &formCompleteEndless})
    if (*box) (*box)->SetActive(false);
  timePlay = 0;
  // Adding zero leaves the count alone and just redraws the label.
  UpdateCoin(0);
  UpdateItem();
  numReborn = 0;
  if (containProcess) containProcess->SetActive(false);
  phase_ = RunPhase::Prepared;
}

// Switches between joystick (mode 1) and touch controls. It also sets useTouch, which UpdateSuft
// reads to decide which power gauge to fill, so the two have to change together.
void PagePlay::SetModeControll() {
  PlayerController* pc = PlayerController::Instance;
  // With no touch object assigned in the scene, the player's first child stands in for it.
  if (!InputTouch && pc && pc->transform().childCount() > 0)
    InputTouch = vp::Handle<vp::GameObject>(pc->transform().GetChild(0)->gameObject());
  // The touch layer is found by its data name so the page does not depend on its header.
  auto setInputManager = [pc](bool on) {
    if (!pc) return;
    for (auto& c : pc->gameObject()->components())
      if (c->typeName() == "InputManager") c->SetEnabled(on);
    // The search covers the player object and its children but goes no deeper, so an InputManager
    // further down would keep its state.
    for (vp::Transform* t : pc->transform().children())
      for (auto& c : t->gameObject()->components())
        if (c->typeName() == "InputManager") c->SetEnabled(on);
  };
  if (Modules::modePlayControll() == 1) {
    if (Joystick) Joystick->SetActive(true);
    if (InputTouch) InputTouch->SetActive(false);
    if (TouchPower) TouchPower->SetActive(false);
    useTouch = false;
    setInputManager(false);
  } else {
    useTouch = true;
    if (Joystick) Joystick->SetActive(false);
    if (TouchPower) TouchPower->SetActive(true);
    if (InputTouch) InputTouch->SetActive(true);
    setInputManager(true);
    if (containItems) containItems->SetActive(true);
  }
}

// Picks one of three openings. The tutorial starts running at once, endless does too with the
// metre counter shown, and a level opens the information panel and stays in Prepared until
// ButStartGame.
void PagePlay::SetModePlay() {
  if (TutorialSence) {
    if (containCoin) containCoin->SetActive(true);
    if (containMetter) containMetter->SetActive(false);
    UpdateProcess(0);
    StartPlay();
    return;
  }
  if (!Modules::runEndless) {
    if (InfoMap) OpenBox(InfoMap, "InfoMap");
    // Slot i shows mission i, and slots beyond the mission list are hidden: with two missions and
    // three slots, the third star disappears.
    for (size_t i = 0; i < starChecks.size(); ++i) {
      StarCheck* s = starChecks[i].Get();
      if (!s) continue;
      if (i < missionOnGame.size()) {
        s->gameObject()->SetActive(true);
        s->CallCheck(0, missionOnGame[i].numberNeed);
        SetMissionIcon(*s, missionOnGame[i].TYPE);
      } else {
        s->gameObject()->SetActive(false);
      }
    }
    if (containStar) containStar->SetActive(true);
    if (containMetter) containMetter->SetActive(false);
    UpdateProcess(0);
    FirebaseManager::LevelStart(Modules::levelRun, Log_Name_Event::Level_Start);
    vp::Trace::Event("level_start", {{"level", Modules::levelRun}});
    // Without an information panel there is nothing to wait for.
    if (!InfoMap) ButStartGame();
    return;
  }
  // Endless runs are reported as level 0, here and again in ShowCompleteEndless, so the start and
  // end events match up.
  FirebaseManager::LevelStart(0, Log_Name_Event::Endless_Start);
  vp::Trace::Event("level_start", {{"level", 0}, {"endless", true}});
  StartPlay();
  if (containStar) containStar->SetActive(false);
  if (containProcess) containProcess->SetActive(false);
  if (containMetter) containMetter->SetActive(true);
  UpdateMetter(0);
}

// Leaves the information panel for the run. The time scale is set to 1 because an earlier box or
// scene may have left it at or near zero.
void PagePlay::ButStartGame() {
  PlayClick();
  if (containProcess) containProcess->SetActive(true);
  vp::Time::SetTimeScale(1);
  StartPlay();
}

// The common entry into running for the three modes and for the early start in Update. It closes
// the panel, sets the player to Run and zeroes both background speeds, so the scenery starts at
// rest.
void PagePlay::StartPlay() {
  if (InfoMap) InfoMap->SetActive(false);
  canCreateObjectrandom = true;
  if (PlayerController::Instance) PlayerController::Instance->playerStates = PlayerStates::Run;
  if (bGPrallax) {
    if (auto* bg = bGPrallax->GetComponent<vp::ScrollingBackground>()) bg->scrollSpeed = {0, 0};
    if (auto* p = bGPrallax->GetComponent<BGPrallax>()) p->speed = 0;
  }
  phase_ = RunPhase::Running;
}

// Pauses from whatever phase the page is in, except while a spin reward video is marked as in
// progress.
void PagePlay::ButPauseClick() {
  if (Modules::typeRewardVideo == type_RewardAds::spinMainGame) return;
  if (!IsTutorialScene()) ShowVideoAds();
  vp::Time::SetTimeScale(0);
  // Saved before phase_ is overwritten, so Resume can go back to it. Losing focus while the
  // information panel is up stores Prepared, and after resuming the page still waits for the start
  // button.
  pausedFrom_ = phase_;
  phase_ = RunPhase::Paused;
  OpenBox(boxPause, "BoxPause");
  if (auto* box = boxPause ? boxPause->GetComponent<BoxPause>() : nullptr) box->CallStart();
  PlayClick();
}

// Also closes the shop and the banana box. The shop opens without changing phase_, so the phase is
// restored just when it really is Paused.
void PagePlay::Resume() {
  for (auto* box : {&boxPause, &Minishop, &boxBuyCoin})
    if (*box) (*box)->SetActive(false);
  if (phase_ == RunPhase::Paused) phase_ = pausedFrom_;
  // A tutorial instruction still up keeps the game stopped until it is answered.
  vp::Time::SetTimeScale(TutorialOverlayOpen() ? 0 : 1);
}

// Covers the three end forms, the revive box and the pause box. The shop, the pop-ups and the
// information panel are left out, so a caller that cares about those must test them itself, as
// Update does.
bool PagePlay::AnyBoxOpen() const {
  for (auto* box : {&formCompleteLevel, &formFailedLevel, &formCompleteEndless, &boxSaveMe, &boxPause})
    if (*box && (*box)->activeSelf()) return true;
  return false;
}

// The flag is ignored, so leaving and returning both ask for a pause. The open-box test stops the
// second event from pausing again, which would overwrite pausedFrom_ with Paused.
void PagePlay::OnApplicationPause(bool) {
  if (!AnyBoxOpen()) ButPauseClick();
}

void PagePlay::OnApplicationFocus(bool) {
  if (!AnyBoxOpen()) ButPauseClick();
}

// Shows an interstitial if one is loaded; otherwise it starts loading one and the game goes on
// without it, so a later call may find it ready.
void PagePlay::ShowVideoAds() {
  AdMobManager* ads = AdMobManager::Instance;
  if (!ads) return;
  if (ads->VideoAdLoaded())
    ads->showInterstitial();
  else
    ads->loadInterstitial();
}

// Stops time and offers a revive. The death is counted here whether or not the player accepts, so
// deaths_ can exceed the number of lost runs.
void PagePlay::ShowSaveLevel() {
  ++deaths_;
  vp::Time::SetTimeScale(0);
  float x = PlayerController::Instance ? PlayerController::Instance->transform().position().x : 0;
  // The cast drops the fraction, so dying at 123.9 is logged as 123; the trace event below keeps
  // the full value.
  FirebaseManager::LogEventDieBelowMeter(static_cast<int>(x));
  vp::Trace::Event("die_below_meter", {{"x", x}});
  phase_ = RunPhase::ReviveOffer;
  OpenBox(boxSaveMe, "BoxSaveMe");
  if (auto* box = boxSaveMe ? boxSaveMe->GetComponent<BoxSaveMe>() : nullptr) box->CallStart();
}

// Undoes what ShowSaveLevel set up: box closed, time back to 1, phase back to Running. The ride
// timer is collapsed at once because the player comes back without its countdown on screen.
void PagePlay::RebornPlayer() {
  if (containTimer) containTimer->transform().SetLocalScale({0, 0});
  if (boxSaveMe) boxSaveMe->SetActive(false);
  ++numReborn;
  vp::Time::SetTimeScale(1);
  phase_ = RunPhase::Running;
  if (PlayerController::Instance) PlayerController::Instance->UsingRevival();
}

void PagePlay::GameOver(int draw) {
  if (boxSaveMe) boxSaveMe->SetActive(false);
  phase_ = RunPhase::GameOver;
  // The outcome is recorded before the draw is looked at, because after a spin ContinueAfterSpin
  // has nothing but game_Finish to tell it which form to open.
  if (DataManager::Instance)
    DataManager::Instance->game_Finish = Modules::runEndless ? GAME_FINISH::RunEnless : GAME_FINISH::Lose;
  vp::Time::SetTimeScale(0.0001f);
  vp::Trace::Event("game_over", {{"draw", draw}});
  // One time in three through the lucky spin first.
  if (draw == 0) {
    ShowPopupLuckySpin();
    return;
  }
  // Reached for draws 1 and 2; a draw of 0 has already returned with the spin and skips this ad.
  if (DataManager::Instance) DataManager::Instance->ShowAdsInter();
  if (Modules::runEndless)
    ShowCompleteEndless();
  else
    ShowFailedLevel();
}

// Picks the end form from game_Finish. None, which is also what a missing DataManager gives, falls
// through to the failed form.
void PagePlay::ContinueAfterSpin() {
  if (PopupSpin) PopupSpin->SetActive(false);
  if (popupUnlockNewObject) popupUnlockNewObject->SetActive(false);
  GAME_FINISH g = DataManager::Instance ? DataManager::Instance->game_Finish : GAME_FINISH::None;
  if (g == GAME_FINISH::Victory)
    ShowCompleteLevel();
  else if (g == GAME_FINISH::RunEnless)
    ShowCompleteEndless();
  else
    ShowFailedLevel();
}

// Plays the player's end clip at the camera, or at the origin when there is no camera, with the
// sound setting as volume. Without a player or a clip name it stays silent.
void PagePlay::PlayEndSound(bool complete) {
  PlayerController* pc = PlayerController::Instance;
  if (!pc) return;
  const std::string& clip = complete ? pc->soundComplete : pc->soundFail;
  if (clip.empty()) return;
  vp::Camera* cam = vp::Camera::main();
  vp::Audio::PlayClipAtPoint(vp::Audio::LoadClip(clip), cam ? cam->transform().position() : vp::Vec2{},
                             static_cast<float>(Modules::soundSetting));
}

// Reached straight from a win, after the spin and from the new-ride pop-up, so it closes both
// pop-ups itself instead of relying on the caller.
void PagePlay::ShowCompleteLevel() {
  PlayEndSound(true);
  if (PopupSpin) PopupSpin->SetActive(false);
  if (popupUnlockNewObject) popupUnlockNewObject->SetActive(false);
  vp::Time::SetTimeScale(0);
  phase_ = RunPhase::LevelEnd;
  OpenBox(formCompleteLevel, "FormLevelComplete");
  if (AdMobManager::Instance) AdMobManager::Instance->RequestNativeAd();
  // The form is active by now, as OpenBox has run; CallStart then fills it. A form object lacking
  // the component is still shown, just not started.
  if (auto* f = formCompleteLevel ? formCompleteLevel->GetComponent<FormLevelComplete>() : nullptr)
    f->CallStart();
  FirebaseManager::LevelEnd(Modules::levelRun, "Level_Victory_");
  vp::Trace::Event("level_end", {{"level", Modules::levelRun}, {"result", "Level_Victory_"}});
}

// Leaves phase_ alone: on the way from GameOver it is already GameOver. ShowCompleteEndless does
// the same.
void PagePlay::ShowFailedLevel() {
  PlayEndSound(false);
  vp::Time::SetTimeScale(0);
  OpenBox(formFailedLevel, "FormLevelFailed");
  if (AdMobManager::Instance) AdMobManager::Instance->RequestNativeAd();
  if (auto* f = formFailedLevel ? formFailedLevel->GetComponent<FormLevelFailed>() : nullptr) f->CallStart();
  FirebaseManager::LevelEnd(Modules::levelRun, "Level_Failed_");
  vp::Trace::Event("level_end", {{"level", Modules::levelRun}, {"result", "Level_Failed_"}});
}

void PagePlay::ShowCompleteEndless() {
  PlayEndSound(true);
  vp::Time::SetTimeScale(0);
  OpenBox(formCompleteEndless, "FormEndlessComplete");
  if (AdMobManager::Instance) AdMobManager::Instance->RequestNativeAd();
  if (auto* f = formCompleteEndless ? formCompleteEndless->GetComponent<FormEndlessComplete>() : nullptr)
    f->CallStart();
  FirebaseManager::LevelEnd(0, "Endless_Complete");
  vp::Trace::Event("level_end", {{"level", 0}, {"result", "Endless_Complete"}});
}

void PagePlay::ShowPopupLuckySpin() {
  PlayEndSound(true);
  vp::Time::SetTimeScale(0.00001f);
  // Just a won level becomes LevelEnd. A lost level that drew 0 keeps GameOver here, and when
  // ContinueToEnd arrives its Lose outcome opens the failed form.
  if (!Modules::runEndless && DataManager::Instance &&
      DataManager::Instance->game_Finish == GAME_FINISH::Victory)
    phase_ = RunPhase::LevelEnd;
  OpenBox(PopupSpin, "PopupSpin");
  if (PopupSpin)
    if (auto* anim = PopupSpin->GetComponent<vp::ClipAnimator>()) anim->Play("ShowSpinlucky");
}

void PagePlay::ShowCongrateLevel72() {
  OpenBox(PopupLevel60, "PopupLevel60");
}

void PagePlay::ShowPopupUnlockNewObecjt(bool endgame) {
  // Remembered for ContinueUnlockNewObject, which has to know later whether to resume play or
  // finish the level.
  unlockAtEnd_ = endgame;
  if (endgame) phase_ = RunPhase::LevelEnd;
  auto* popup = popupUnlockNewObject ? popupUnlockNewObject->GetComponent<PopupUnlockNewObject>() : nullptr;
  // At the level's end the ride is the one this level unlocks.
  if (popup && endgame && DataManager::Instance)
    for (auto& o : DataManager::Instance->objectUnlockModel_Save.NewObjects)
      if (o.levelUnlock == Modules::levelRun) popup->infoObject = &o;
  // The pop-up is looked up again when the call fires, not carried across the 0.3 delay. At the
  // level's end without the component, the call falls through to OpenBox.
  vp::Tweens::DelayedCall(0.3f, [this, endgame] {
    vp::Time::SetTimeScale(0.0001f);
    auto* p = popupUnlockNewObject ? popupUnlockNewObject->GetComponent<PopupUnlockNewObject>() : nullptr;
    if (p && endgame) {
      // Marks the ride unlocked and opens the level-complete screen; the pop-up is not shown.
      vp::Trace::Event("popup", {{"box", "PopupUnlockNewObject(endgame)"}});
      p->CallStart(true);
      return;
    }
    OpenBox(popupUnlockNewObject, endgame ? "PopupUnlockNewObject(endgame)" : "PopupUnlockNewObject");
    if (p) p->CallStart(false);
  }).SetTarget(this);
}

void PagePlay::ContinueUnlockNewObject() {
  if (unlockAtEnd_) {
    // No need to hide the pop-up on this path, because ShowCompleteLevel does it.
    ShowCompleteLevel();
    return;
  }
  if (popupUnlockNewObject) popupUnlockNewObject->SetActive(false);
  vp::Time::SetTimeScale(1);
}

// Presents a ride the first time it is met. The first entry of the type decides: if it is Complete
// nothing opens, otherwise the entry is handed to the pop-up. With a real pop-up the state is not
// changed here.
void PagePlay::CheckObjectUnlock(OBJECT_NEW type) {
  if (!DataManager::Instance) return;
  for (auto& o : DataManager::Instance->objectUnlockModel_Save.NewObjects) {
    if (o.type != type) continue;
    if (o.state == OBJECT_STATE::Complete) return;
    auto* popup = popupUnlockNewObject ? popupUnlockNewObject->GetComponent<PopupUnlockNewObject>() : nullptr;
    if (popup)
      popup->infoObject = &o;
    else
      o.state = OBJECT_STATE::Complete;  // presented by the stand-in: met again later it opens nothing
    ShowPopupUnlockNewObecjt(false);
    return;
  }
}

// Time stops but phase_ stays as it was, which is why Update tests for the open shop before
// letting the Pause key through.
void PagePlay::ShowMiniShopItem(TypeItemBuy type) {
  vp::Time::SetTimeScale(0);
  OpenBox(Minishop, "MiniShopItem");
  if (auto* shop = Minishop ? Minishop->GetComponent<MiniShopItem>() : nullptr) shop->CallStart(type);
  vp::Trace::Event("minishop", {{"type", static_cast<int>(type)}});
}

// Needs a connection, a slot in the scene and ads not removed; failing one of these, the banner
// slot is left as it is.
void PagePlay::SetBanerNative() {
  if (!Modules::HaveInternet() || !NativeAdmod || Modules::removeAds) return;
  NativeAdmod->SetActive(true);
  if (AdMobManager::Instance)
    AdMobManager::Instance->SetBanerNative(NativeAdmod->GetComponent<AdModBanner>());
}

void PagePlay::SetMissionReward() {
  for (auto& row : list_MissionEndGame)
    if (MissionEndGame* r = row.Get()) r->SetStateReward();
}

// The first visible form answers for the run, and with no form up the run does not count as
// banked.
bool PagePlay::EndScreenBanked() const {
  // A stand-in form (a fixture scene) banks nothing: it counts as done once it is up.
  if (formCompleteLevel && formCompleteLevel->activeInHierarchy()) {
    auto* f = formCompleteLevel->GetComponent<FormLevelComplete>();
    return !f || f->banked();
  }
  if (formFailedLevel && formFailedLevel->activeInHierarchy()) {
    auto* f = formFailedLevel->GetComponent<FormLevelFailed>();
    return !f || f->banked();
  }
  if (formCompleteEndless && formCompleteEndless->activeInHierarchy()) {
    auto* f = formCompleteEndless->GetComponent<FormEndlessComplete>();
    return !f || f->banked();
  }
  return false;
}

namespace {
// Tests the whole parent chain, so a box switched on under a hidden parent counts as closed;
// AnyBoxOpen looks at the box's own switch instead.
bool IsOpen(const vp::Handle<vp::GameObject>& h) {
  return h && h->activeInHierarchy();
}
}  // namespace

std::string PagePlay::TopScreen() const {
  // Pop-ups over forms over boxes over the panel before the run.
  for (auto* h : {&popupShowItemBonus, &popupUnlockNewObject, &PopupSpin, &PopupLevel60, &boxBuyCoin,
                  &Minishop, &formCompleteLevel, &formFailedLevel, &formCompleteEndless, &boxSaveMe,
                  &boxPause, &InfoMap, &PopupFinishTutorial, &UITutFail, &PanelTutorial})
    if (IsOpen(*h)) return (*h)->name();
  return "";
}

// Pause is handled first and ends the frame even if nothing could be paused, so one press cannot
// both toggle the pause and press a button.
void PagePlay::Update() {
  bool pause = vp::Input::GetActionDown(vp::Action::Pause);
  bool confirm = vp::Input::GetActionDown(vp::Action::Confirm) || vp::Input::GetActionDown(vp::Action::Tap);
  if (pause) {
    if (IsOpen(boxPause)) {
      if (auto* box = boxPause->GetComponent<BoxPause>()) box->ButResumeClick();
    } else if (phase_ == RunPhase::Running && !AnyBoxOpen() && !IsOpen(Minishop) &&
               !IsOpen(popupUnlockNewObject)) {
      ButPauseClick();
    }
    return;
  }
  // The run started another way (a jump key on the panel): the panel goes with it.
  if (phase_ == RunPhase::Prepared && IsOpen(InfoMap) && PlayerController::Instance &&
      PlayerController::Instance->playerStates != PlayerStates::Idle) {
    if (containProcess) containProcess->SetActive(true);
    vp::Time::SetTimeScale(1);
    StartPlay();
    return;
  }
  if (!confirm) return;
  // The arrows belong to the focus frame of the boxes (Up is also a tap); a shown frame takes Enter.
  if (focusFrame && (vp::Input::GetKeyDown(vp::Key::Up) || focusFrame->activeInHierarchy())) return;
  // The first open box in this order takes the press, even if it has no DefaultButton, so nothing
  // beneath it reacts. The spin, the revive box and the shop are not in the list and ignore
  // Confirm here.
  for (auto* h : {&popupShowItemBonus, &popupUnlockNewObject, &PopupLevel60, &formCompleteLevel,
                  &formFailedLevel, &formCompleteEndless, &boxPause, &InfoMap})
    if (IsOpen(*h)) {
      if (auto* d = (*h)->GetComponent<DefaultButton>()) d->Press();
      return;
    }
}

void PagePlay::OpenBox(const vp::Handle<vp::GameObject>& box, const char* title) {
  PlaceholderBox* stand = box ? box->GetComponent<PlaceholderBox>() : nullptr;
  vp::Json fields{{"box", title}};
  if (stand) fields["title"] = stand->title;
  vp::Trace::Event("popup", fields);
  if (!box) {
    vp::Log::Info("PagePlay: no ", title, " in the scene");
    return;
  }
  box->SetActive(true);
  if (stand) stand->CallStart();
}

// Setting 0 mutes the click; other settings play it at full volume, unlike PlayEndSound, which
// scales with the setting.
void PagePlay::PlayClick() {
  vp::Camera* cam = vp::Camera::main();
  if (Modules::soundSetting == 0) return;
  vp::Audio::PlayClipAtPoint(vp::Audio::LoadClip("Sounds/click"),
                             cam ? cam->transform().position() : vp::Vec2{}, 1);
}

// Either the page's own flag or the scene's name is enough, so a tutorial scene without the flag
// set is still recognised.
bool PagePlay::IsTutorialScene() const {
  vp::Scene* s = gameObject()->scene();
  return TutorialSence || (s && s->name() == SencesName::Tutorial);
}
