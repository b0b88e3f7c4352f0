#pragma once
// The play scene's page: prepares and starts a run, keeps the heads-up display, counts the level's
// missions into stars and opens the boxes that interrupt or end the run.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/MissonOnGameModel.h"
#include "core/TutorialTypes.h"
#include "platform/core/Component.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/tween/RoutineHandle.h"

class StarCheck;
class MissionEndGame;
namespace vp {
class Image;
class Text;
}  // namespace vp

// Where a run stands; the page moves it forward.
enum class RunPhase { Prepared, Running, Paused, ReviveOffer, GameOver, LevelEnd };

class PagePlay : public vp::Component {
 public:
  static inline vp::InstanceSlot<PagePlay> Instance;  // one at a time (InstanceSlot.h)

  // Run counters.
  int numCoin = 0;
  int numMetter = 0;
  int numStarNow = 0;
  float numProcess = 0;
  float timePlay = 0;
  int numReborn = 0;
  bool canCreateObjectrandom = false;
  bool useTouch = true;
  float distance = 0;
  // Set on the tutorial scene's page.
  bool TutorialSence = false;

  // Mission bookkeeping.
  std::vector<MissionInfo> missionOnGame;
  std::vector<bool> missionDones;
  std::vector<int> missionNumber;
  std::vector<int> numberBonusItem = std::vector<int>(5, 0);
  std::vector<vp::Handle<StarCheck>> starChecks;
  std::vector<std::string> list_spriteMission;
  std::vector<std::string> sprMissionBonus;
  std::vector<vp::Handle<MissionEndGame>> list_MissionEndGame;

  // Boxes and forms.
  vp::Handle<vp::GameObject> boxPause, boxSaveMe, boxBuyCoin, formCompleteLevel, formFailedLevel,
      formCompleteEndless, PopupSpin, PopupLevel60, btnClosePopupLevel60, popupUnlockNewObject,
      popupShowItemBonus, Minishop, InfoMap, BtnStartGame, PopupFinishTutorial;
  // Heads-up containers (parts found by child position).
  vp::Handle<vp::GameObject> containCoin, containMetter, containProcess, containStar, containTimer,
      containSuft;
  // Controls.
  vp::Handle<vp::GameObject> Joystick, InputTouch, TouchPower, containItems, btnPause;
  std::vector<vp::Handle<vp::GameObject>> useItems;
  vp::Handle<vp::GameObject> bannerNative, NativeAdmod, bGPrallax;
  // Seven ride icons: Rhino, Boar, Skateboard, FlyingCarpet, Jetpack, Parachute, Pogo.
  std::vector<std::string> transformSprites;
  // The keyboard focus frame of the boxes: while it shows, Enter presses the focused button, not
  // the box's default, and the arrows only move it.
  vp::Handle<vp::GameObject> focusFrame;

  // The tutorial overlay (PagePlayTutorial.cpp): slides before play, pointing hands, the
  // instruction panel, the power-up walkthroughs and the pop-ups that end the tutorial scene.
  vp::Handle<vp::GameObject> PanelTutorial, btnNextImg, btnSkipTutorial, UITutInfo, Hand_Jump, Hand_Down,
      Hand_Power, Arrow_process, btnTusNext, UITutFail;
  vp::Handle<vp::Image> imgTutorial;
  std::vector<std::string> listTutorial;
  // The caption under each slide (a text key per slide) and where it goes.
  std::vector<std::string> listTutorialText;
  vp::Handle<vp::Text> txtTutorialSlide;
  vp::Handle<vp::Text> txtTutInfo, txtColectBanana, txtTotalBanana;
  std::vector<vp::Handle<vp::GameObject>> HandClickProtect, HandClickMagnet, HandClickx2Banana;
  int numberImg = 0;
  int Number_ProtectStep = 0, Number_Magnet = 0, Number_x2BananaStep = 0;
  bool Tut_Protect = false, Tut_Magnet = false, Tut_x2Banana = false;
  // Bananas paid by each power-up step (once per step and scene).
  int tutorialStepCoins = 200;

  void ShowTutorial(TUTORIAL_TYPE type);
  void SetTutInfo(const std::string& text);
  void CLoseTutorial();
  void Tut_Protect_ShowHand();
  void Tut_Magnet_ShowHand();
  void Tut_x2Banana_ShowHand();
  // The next hand of every walkthrough in progress (the in-run shop opened, an item bought).
  void TutorialWalkthroughNext();
  // A walkthrough power-up was used: its walkthrough ends and the overlay closes.
  void TutorialItemUsed(TypeItemBuy type);
  void ActionNextImageTutorial();
  void ActionSkipImageTutorial();
  // The tutorial-complete pop-up's continue.
  void ButTusNextClick();
  // The instruction panel or the slides are up.
  bool TutorialOverlayOpen() const;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focus) override;
  // Keyboard and controller: Pause pauses (and resumes from the pause box); Enter, Space or A
  // press the open panel's default button.
  void Update() override;

  // Lifecycle.
  void CallStart();
  void SetModeControll();
  void SetModePlay();
  void ButStartGame();
  void StartPlay();
  void ButPauseClick();
  RunPhase phase() const { return phase_; }

  // HUD reports.
  void UpdateCoin(int coinAdd);
  void UpdateMetter(int metAdd);
  void UpdateProcess(float proAdd);
  void UpdateTimer(float totalTime, ItemType itemType);
  void UpdateSuft(float process);
  void UpdateItem();

  // Missions.
  void GetMissionOngame();
  void CheckMissionOnGame(MISSION_TYPE type, int number);
  std::vector<MissionInfo>* missionInfosBase();
  std::vector<MissionInfo>* missionInfosSave();

  // Death and revive: the monkey calls ShowSaveLevel after its death animation.
  void ShowSaveLevel();
  void RebornPlayer();
  // The revive offer refused or timed out: records the outcome and opens the end path; `draw`
  // (0-2, from the revive box) 0 goes through the lucky spin first.
  void GameOver(int draw);

  // End of run.
  void ShowCompleteLevel();
  void ShowFailedLevel();
  void ShowCompleteEndless();
  void ShowPopupLuckySpin();
  void ShowCongrateLevel72();
  void ShowPopupUnlockNewObecjt(bool endgame);
  // The new-ride pop-up's continue: met in play it resumes the run at normal speed; opened by
  // the level's finish it leads on to the level-complete screen.
  void ContinueUnlockNewObject();
  void CheckObjectUnlock(OBJECT_NEW type);
  void ShowPopupFinishTutorial(bool finished);
  void ShowMiniShopItem(TypeItemBuy type);
  void SetBanerNative();
  void SetMissionReward();
  void ShowVideoAds();

  // The pause box's resume; the spin or unlock pop-up moving on to the end screen.
  void Resume();
  void ContinueAfterSpin();

  // The open end screen has banked the run (a bot run may end the process then).
  bool EndScreenBanked() const;
  // The topmost open page, box or form by object name ("" when none).
  std::string TopScreen() const;

  // Deaths in this run (for the report).
  int deaths() const { return deaths_; }
  // How far the run got: the metre counter in endless, the monkey's distance in a level (whose
  // HUD counts progress instead).
  static int RunMetres();
  bool AnyBoxOpen() const;

 private:
  void OpenBox(const vp::Handle<vp::GameObject>& box, const char* title);
  void SetupProgressBar();
  void SetMissionIcon(StarCheck& slot, MISSION_TYPE type);
  void PlayEndSound(bool complete);
  void PlayClick();
  bool IsTutorialScene() const;
  void ListenToTheRun();
  vp::GameObject* ProgressPart(int index) const;
  void SerializeTutorial(vp::Fields& f);
  void StartTutorial();
  void TutorialStepCoins(TUTORIAL_TYPE type);
  static void ShowHandStep(std::vector<vp::Handle<vp::GameObject>>& hands, int& step);

  RunPhase phase_ = RunPhase::Prepared;
  RunPhase pausedFrom_ = RunPhase::Running;
  bool unlockAtEnd_ = false;
  int deaths_ = 0;
  vp::RoutineHandle timerRoutine_;
  std::vector<vp::Connection> runLinks_;  // the run's signals, handled by the methods above
  vp::Handle<vp::GameObject> monkeyIcon_;
  unsigned tutorialPaid_ = 0;  // a bit per power-up step already paid
  TUTORIAL_TYPE shownTutorial_ = TUTORIAL_TYPE::None;
};
