// The play page on the real "Play" scene: the run's phases, the HUD it drives, mission stars and
// pausing.
#include <functional>
#include <sstream>

#include "PlayFixture.h"
#include "core/SaveID.h"
#include "core/SencesName.h"
#include "platform/core/Layers.h"
#include "platform/core/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/DefaultButton.h"
#include "play/PlaceholderBox.h"
#include "play/StarCheck.h"
#include "run/GroundController.h"

namespace {

// Plays the scene frame by frame without the bot and compares the page's phase, HUD, boxes and
// saved state after each action. Load has to run first: it starts the run, steps one frame and
// then fetches the page and the monkey that the tests read. Tests act through button presses,
// engine focus and pause calls or direct calls on the page, and step frames wherever a change
// needs time to show. The derived fixtures add parameters or a mission table to the same helpers.
// Both pointers refer to objects of the scene, so they must not be used after another scene has
// loaded.
class PagePlayTest : public PlayFixture {
 protected:
  // Loads "Play" for a level (or endless) without the bot and runs the first frame.
  void Load(int level, bool endless = false) {
    ASSERT_TRUE(StartRun(level, endless, false));
    engine().Step(kFrame);
    page = PagePlay::Instance;
    ASSERT_NE(page, nullptr);
    monkey = PlayerController::Instance;
    ASSERT_NE(monkey, nullptr);
  }
  // Counts simulated frames, not wall time: 30 frames are half a second of unscaled time, and they
  // pass even while the time scale is 0.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine().Step(kFrame);
  }
  // Calls the button component directly, without a pointer or a hit test, so it works at time
  // scale 0 too. It returns void because ASSERT macros return from the function they stand in.
  void Press(const vp::Handle<vp::GameObject>& go) {
    ASSERT_TRUE(go);
    auto* b = go->GetComponent<vp::Button>();
    ASSERT_NE(b, nullptr) << go->name();
    b->Press();
  }
  // Takes either kind of box: one with a DefaultButton, whose Press must report success, or a
  // placeholder, which holds a handle to its button.
  void PressBoxButton(const vp::Handle<vp::GameObject>& box) {
    ASSERT_TRUE(box && box->activeSelf());
    if (auto* d = box->GetComponent<DefaultButton>()) {  // a real box: its default button
      ASSERT_TRUE(d->Press());
      return;
    }
    auto* p = box->GetComponent<PlaceholderBox>();
    ASSERT_NE(p, nullptr);
    Press(p->button);
  }
  // Looks at the object's own flag and not at its parents'; PressIn is stricter and wants the box
  // active in the hierarchy. An empty handle counts as hidden.
  static bool Shown(const vp::Handle<vp::GameObject>& h) { return h && h->activeSelf(); }
  // Walks down by child index, so {1} reads the second child of go, and reordering the scene's
  // children breaks the callers. An object without a Text gives a marker string, which makes the
  // comparison fail with a readable message instead of reading through null.
  std::string TextAt(vp::GameObject* go, std::initializer_list<int> path) {
    for (int i : path) go = go->transform().GetChild(i)->gameObject();
    auto* t = go->GetComponent<vp::Text>();
    return t ? t->text : "<no text>";
  }
  GAME_FINISH outcome() const { return DataManager::Instance->game_Finish; }
  // Lays a ground 600 wide with its centre 250 ahead of the monkey, so it reaches from 50 behind
  // to 550 ahead. Its centre is at 49.5 and its height is 1, which puts the top at 50, and the
  // monkey is set down just above that at 50.05.
  void PutOnSafeGround() {
    vp::GameObject* ground = engine().CreateGameObject("SafeGround");
    // Kept inactive until tag, layer, collider and position are all set, so it never takes part
    // half built.
    ground->SetActive(false);
    ground->SetTag("Ground");
    ground->SetLayer(vp::Layers::NameToLayer("Ground"));
    ground->AddComponent<vp::BoxCollider2D>()->SetSize({600, 1});
    ground->transform().SetPosition({monkey->transform().position().x + 250, 49.5f});
    ground->SetActive(true);
    monkey->transform().SetPosition({monkey->transform().position().x, 50.05f});
    // The body is moved along with the transform and then synced, so that the next physics step
    // starts from the new place.
    if (monkey->rigid) monkey->rigid->SetPosition(monkey->transform().position());
    vp::Physics2D::SyncTransforms();
  }

  PagePlay* page = nullptr;
  PlayerController* monkey = nullptr;
};

// Takes one level through its phases: the panel holds it in Prepared, the start button sets it
// running, and the finish ends it with a victory. Moving the monkey close to the end spares the
// test the whole run.
TEST_F(PagePlayTest, LevelRunPreparedRunningLevelEndOutcomeRecorded) {
  Load(1);
  EXPECT_EQ(page->phase(), RunPhase::Prepared);
  EXPECT_TRUE(Shown(page->InfoMap)) << "a level waits on its information panel";
  EXPECT_EQ(monkey->playerStates, PlayerStates::Idle);
  EXPECT_FALSE(Shown(page->containProcess));
  EXPECT_FALSE(Shown(page->containMetter));
  EXPECT_EQ(TextAt(page->containCoin.Get(), {1}), "x0");
  EXPECT_EQ(outcome(), GAME_FINISH::None);
  Steps(30);
  EXPECT_NEAR(monkey->transform().position().x, 0, 0.01f) << "idle does not run";

  Press(page->BtnStartGame);
  EXPECT_EQ(page->phase(), RunPhase::Running);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Run);
  EXPECT_FALSE(Shown(page->InfoMap));
  EXPECT_TRUE(Shown(page->containProcess));
  EXPECT_TRUE(page->canCreateObjectrandom);

  // Put the monkey on the end block just before the finish line and let it run into it.
  float endX = GroundController::Instance->endGround->transform().position().x;
  EXPECT_FLOAT_EQ(endX, 145);  // 120 long: 120 + 25
  monkey->transform().SetPosition({endX - 4, 0.1f});
  Steps(5);
  EXPECT_GT(page->numProcess, 0.9f);
  // Bounded to 600 frames, ten seconds, so a finish that is never reached fails the next check
  // instead of hanging.
  for (int i = 0; i < 600 && outcome() == GAME_FINISH::None; ++i) engine().Step(kFrame);
  EXPECT_EQ(outcome(), GAME_FINISH::Victory);
  EXPECT_EQ(page->phase(), RunPhase::LevelEnd);
  EXPECT_GE(page->numProcess, 1.0f);
  EXPECT_GT(page->timePlay, 0);
  Steps(30);
  // The spin or a new ride's pop-up may come before the level-complete screen, so any of the three
  // will do.
  EXPECT_TRUE(Shown(page->formCompleteLevel) || Shown(page->PopupSpin) || Shown(page->popupUnlockNewObject));
}

// Endless has no panel to wait on, so the run is already going after Load's single frame.
TEST_F(PagePlayTest, EndlessStartsAtOnceWithMetresAndNoStars) {
  Load(0, true);
  EXPECT_EQ(page->phase(), RunPhase::Running);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Run);
  EXPECT_TRUE(Shown(page->containMetter));
  EXPECT_FALSE(Shown(page->containStar));
  EXPECT_FALSE(Shown(page->containProcess));
  EXPECT_FALSE(Shown(page->InfoMap));
  EXPECT_EQ(TextAt(page->containMetter.Get(), {0}), "0m");
  // Passed in by hand to check the thousands separator, since the two seconds run below do not get
  // that far.
  page->UpdateMetter(1234);
  EXPECT_EQ(TextAt(page->containMetter.Get(), {0}), "1,234m");
  Steps(120);
  EXPECT_GT(page->numMetter, 10);
}

// The parameter chooses the mode: false is a level, true is endless.
class PageDeath : public PagePlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PageDeath, ReviveOfferThenGivingUpRecordsTheOutcome) {
  const bool endless = GetParam();
  Load(1, endless);
  // Only a level waits for the start button; the endless run is moving already.
  if (!endless) Press(page->BtnStartGame);
  Steps(10);
  monkey->Dead("");
  // The offer does not have to follow the death at once, so the phase is polled for up to 300
  // frames, five seconds.
  for (int i = 0; i < 300 && page->phase() != RunPhase::ReviveOffer; ++i) engine().Step(kFrame);
  ASSERT_EQ(page->phase(), RunPhase::ReviveOffer);
  EXPECT_TRUE(Shown(page->boxSaveMe));
  EXPECT_EQ(vp::Time::timeScale(), 0);
  EXPECT_EQ(page->deaths(), 1);
  // No frame is stepped after this press: the phase, the outcome and the closing of the box must
  // all change within it.
  PressIn(page->boxSaveMe, "BtnGiveUp");
  EXPECT_EQ(page->phase(), RunPhase::GameOver);
  EXPECT_EQ(outcome(), endless ? GAME_FINISH::RunEnless : GAME_FINISH::Lose);
  EXPECT_FALSE(Shown(page->boxSaveMe));
  const auto& end = endless ? page->formCompleteEndless : page->formFailedLevel;
  EXPECT_TRUE(Shown(end) || Shown(page->PopupSpin));
  // A spin may stand before the end screen. Its default button must then bring up that screen in
  // the same call.
  if (Shown(page->PopupSpin)) {
    PressBoxButton(page->PopupSpin);
    EXPECT_TRUE(Shown(end)) << "the spin leads on to the end screen";
    EXPECT_FALSE(Shown(page->PopupSpin));
  }
}

// The suffix becomes part of the test name, from which SetUp builds the data folder, so the two
// modes never share one.
INSTANTIATE_TEST_SUITE_P(Modes, PageDeath, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Endless" : "Level"); });

// Calls RebornPlayer directly, so the revive box's own buttons play no part here. Phase, time
// scale and monkey must all come back, and the outcome must still be open.
TEST_F(PagePlayTest, RevivingPutsTheRunBackOn) {
  Load(0, true);
  Steps(10);
  monkey->Dead("");
  for (int i = 0; i < 300 && page->phase() != RunPhase::ReviveOffer; ++i) engine().Step(kFrame);
  ASSERT_EQ(page->phase(), RunPhase::ReviveOffer);
  page->RebornPlayer();
  Steps(3);
  EXPECT_EQ(page->phase(), RunPhase::Running);
  EXPECT_EQ(page->numReborn, 1);
  EXPECT_EQ(vp::Time::timeScale(), 1);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Run);
  EXPECT_EQ(outcome(), GAME_FINISH::None);
}

struct ProgressCase {
  // In percent, as UpdateProcess takes it; numProcess keeps a hundredth of it, so 50 becomes 0.5.
  float percent;
  float share;  // of the bar's track where the icon stands
};

class PageProgress : public PagePlayTest, public ::testing::WithParamInterface<ProgressCase> {};

// At 50 the icon stands midway between the markers and the fill is 0.5. At 150 the icon stops at
// the end marker, share 1, while numProcess and the fill amount both go on to 1.5.
TEST_P(PageProgress, IconAlongTheBarAndFillUnclamped) {
  Load(1);
  vp::GameObject* bar = page->containProcess->transform().GetChild(1)->gameObject();
  // Reads a child of the bar: 0 is the moving icon, 2 and 3 mark the two ends of its track. Child
  // 1 holds the fill picture.
  auto x = [&](int child) {
    return bar->transform()
        .GetChild(child)
        ->gameObject()
        ->GetComponent<vp::RectTransform>()
        ->anchoredPosition.x;
  };
  float start = x(2), end = x(3);
  ASSERT_GT(end, start);
  // This distance is the length of the icon's track in the bar's own units, not metres run.
  EXPECT_FLOAT_EQ(page->distance, end - start);
  page->UpdateProcess(GetParam().percent);
  EXPECT_FLOAT_EQ(page->numProcess, GetParam().percent / 100);
  EXPECT_NEAR(x(0), start + GetParam().share * (end - start), 0.01f);
  auto* fill = bar->transform().GetChild(1)->GetChild(0)->gameObject()->GetComponent<vp::Image>();
  EXPECT_FLOAT_EQ(fill->fillAmount, GetParam().percent / 100) << "the picture clamps it, not the page";
}

INSTANTIATE_TEST_SUITE_P(Percent, PageProgress,
                         ::testing::Values(ProgressCase{0, 0}, ProgressCase{50, 0.5f}, ProgressCase{100, 1},
                                           ProgressCase{150, 1}));

// Gives level 1 three missions, two of them of one type, and a saved copy whose states differ from
// the definitions.
class PageMissions : public PagePlayTest {
 protected:
  // After the data manager has loaded the saved state (its first frame), the level's missions.
  void LoadWithMissions(int level, bool endless = false) {
    // Without this frame the data manager would load only during Load and replace the tables set
    // below.
    engine().Step(kFrame);
    std::vector<MissionReward> rewards{{MISSION_REWARD::Magnet, 1}, {MISSION_REWARD::Banana, 50}};
    std::vector<MissionInfo> defs{{MISSION_TYPE::CollectBanana, 50, MISSON_STATE::Running, rewards},
                                  {MISSION_TYPE::CollectBanana, 100, MISSON_STATE::Running, rewards},
                                  {MISSION_TYPE::Doublejump, 3, MISSON_STATE::Running, rewards}};
    DataManager* dm = DataManager::Instance;
    dm->missonOnGame.missionLevels = {MissionLevel(1, defs)};
    auto saved = defs;
    saved[1].State = MISSON_STATE::Rewarded;  // claimed on an earlier run
    saved[2].State = MISSON_STATE::Reward;    // earned, never claimed
    dm->missonOnGameSave.missionLevels = {MissionLevel(1, saved)};
    // Comes last so that the page starts with both tables in place; on the way in it also turns
    // the saved Reward state back to Running.
    Load(level, endless);
  }
  StarCheck& slot(int i) { return *page->starChecks.at(static_cast<size_t>(i)); }
  std::string SlotText(int i) { return slot(i).textProcess->text; }
  // Refers to the live save rather than a copy, so each call sees what the page has written since.
  std::vector<MissionInfo>& saved() {
    return DataManager::Instance->missonOnGameSave.missionLevels[0].missionInfos;
  }
};

// Feeds bananas in as 30, 25, 60, 40 and 500. The first two light slot 0, the next two slot 1, and
// the last finds no banana mission left to count for.
TEST_F(PageMissions, TwoMissionsOfOneTypeCountOneAfterTheOther) {
  LoadWithMissions(1);
  EXPECT_EQ(saved()[2].State, MISSON_STATE::Running) << "an unclaimed reward must be earned again";
  EXPECT_EQ(saved()[1].State, MISSON_STATE::Rewarded);
  EXPECT_EQ(SlotText(0), "0/50");
  EXPECT_EQ(SlotText(1), "0/100");
  EXPECT_EQ(SlotText(2), "0/3");

  page->CheckMissionOnGame(MISSION_TYPE::CollectBanana, 30);
  EXPECT_EQ(SlotText(0), "30/50");
  EXPECT_FALSE(slot(0).lit());
  // 30 + 25 makes 55, which passes the 50 needed. The 5 left over are dropped, not carried into
  // the second mission.
  page->CheckMissionOnGame(MISSION_TYPE::CollectBanana, 25);
  EXPECT_TRUE(slot(0).lit());
  EXPECT_TRUE(slot(0).star->activeSelf());
  EXPECT_FALSE(slot(0).textProcess->gameObject()->activeSelf());
  EXPECT_EQ(page->numStarNow, 1);
  EXPECT_EQ(page->missionNumber[static_cast<size_t>(MISSION_TYPE::CollectBanana)], 0)
      << "the second counts from 0";
  EXPECT_EQ(saved()[0].State, MISSON_STATE::Reward);
  // Bonus items are indexed by kind of reward; entry 0 receives the 50 bananas.
  EXPECT_EQ(page->numberBonusItem[static_cast<size_t>(MISSION_REWARD::Magnet)], 1);
  EXPECT_EQ(page->numberBonusItem[0], 50);

  page->CheckMissionOnGame(MISSION_TYPE::CollectBanana, 60);
  EXPECT_EQ(SlotText(1), "60/100");
  // 60 + 40 is exactly 100, so reaching the number is enough and it need not be passed.
  page->CheckMissionOnGame(MISSION_TYPE::CollectBanana, 40);
  EXPECT_TRUE(slot(1).lit());
  EXPECT_EQ(page->numStarNow, 2);
  EXPECT_EQ(page->numberBonusItem[0], 50) << "already rewarded: the star lights, no reward";
  EXPECT_TRUE(page->missionDones[static_cast<size_t>(MISSION_TYPE::CollectBanana)]);
  page->CheckMissionOnGame(MISSION_TYPE::CollectBanana, 500);
  EXPECT_EQ(page->numStarNow, 2);

  for (int i = 1; i <= 3; ++i) {
    page->CheckMissionOnGame(MISSION_TYPE::Doublejump, 1);
    // The third count lights the slot, and a lit slot hides its text, so the label is compared
    // only at 1/3 and 2/3.
    if (i < 3) {
      EXPECT_EQ(SlotText(2), std::to_string(i) + "/3");
    }
  }
  EXPECT_TRUE(slot(2).lit());
  EXPECT_EQ(page->numStarNow, 3);
  page->CheckMissionOnGame(MISSION_TYPE::Doublejump, 1);
  EXPECT_EQ(page->numStarNow, 3);
  // A type this level does not have, and None, must pass without adding a star.
  page->CheckMissionOnGame(MISSION_TYPE::Kill_Spider, 1);
  page->CheckMissionOnGame(MISSION_TYPE::None, 1);
  EXPECT_EQ(page->numStarNow, 3);
}

// Makes two mission calls and opens one box, and expects exactly one line for the mission that
// belongs to the level and one for the box.
TEST_F(PageMissions, CountsAndOpenedBoxesAreTraced) {
  std::string file = (dir_ / "trace.jsonl").string();
  ASSERT_TRUE(vp::Trace::Open(file));
  LoadWithMissions(1);
  page->CheckMissionOnGame(MISSION_TYPE::Doublejump, 1);
  page->CheckMissionOnGame(MISSION_TYPE::Kill_Spider, 1);  // not a mission of this level
  page->ButPauseClick();
  // Closed before reading, so that everything written is in the file.
  vp::Trace::Close();
  auto text = vp::ReadFile(file);
  ASSERT_TRUE(text);
  int missions = 0, pauses = 0;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    // Parsed without exceptions: a line that is not JSON comes back discarded and is skipped.
    // Other events may share the trace, hence the filter by name below.
    vp::Json j = vp::Json::parse(line, nullptr, false);
    if (j.is_discarded()) continue;
    if (j.value("event", "") == "mission") {
      ++missions;
      EXPECT_EQ(j["type"], static_cast<int>(MISSION_TYPE::Doublejump));
      EXPECT_EQ(j["progress"], 1);
      EXPECT_EQ(j["need"], 3);
    }
    if (j.value("event", "") == "popup" && j.value("box", "") == "BoxPause") ++pauses;
  }
  EXPECT_EQ(missions, 1);
  EXPECT_EQ(pauses, 1);
}

TEST_F(PageMissions, NotCountedInEndlessMode) {
  LoadWithMissions(0, true);
  // On level 1 this amount would be enough for the first star, so a count still at 0 shows that
  // the call was ignored.
  page->CheckMissionOnGame(MISSION_TYPE::CollectBanana, 100);
  EXPECT_EQ(page->numStarNow, 0);
  EXPECT_EQ(page->missionNumber[static_cast<size_t>(MISSION_TYPE::CollectBanana)], 0);
}

// One run goes through the cases in turn, and each part relies on the state the one before it left
// behind: running after each resume, then dead with the offer up.
TEST_F(PagePlayTest, FocusLossPausesUnlessABoxIsUp) {
  Load(0, true);
  Steps(10);
  engine().SendApplicationFocus(false);
  EXPECT_EQ(page->phase(), RunPhase::Paused);
  EXPECT_TRUE(Shown(page->boxPause));
  EXPECT_EQ(vp::Time::timeScale(), 0);
  float x = monkey->transform().position().x;
  Steps(30);
  EXPECT_FLOAT_EQ(monkey->transform().position().x, x) << "paused";
  // Coming back with the pause box up does nothing more.
  engine().SendApplicationFocus(true);
  EXPECT_EQ(page->phase(), RunPhase::Paused);
  PressIn(page->boxPause, "BtnResumeEndless");
  EXPECT_EQ(page->phase(), RunPhase::Running);
  EXPECT_EQ(vp::Time::timeScale(), 1);
  EXPECT_FALSE(Shown(page->boxPause));
  Steps(30);
  EXPECT_GT(monkey->transform().position().x, x);

  engine().SendApplicationPause(true);
  EXPECT_EQ(page->phase(), RunPhase::Paused);
  PressIn(page->boxPause, "BtnResumeEndless");

  // While a rewarded video for the spin is pending the pause button does nothing.
  Modules::typeRewardVideo = type_RewardAds::spinMainGame;
  page->ButPauseClick();
  EXPECT_EQ(page->phase(), RunPhase::Running);
  // Set back by hand, because TearDown does not reset this global.
  Modules::typeRewardVideo = type_RewardAds::None;

  // With the revive box up, neither losing focus nor going to the background opens the pause box.
  monkey->Dead("");
  for (int i = 0; i < 300 && page->phase() != RunPhase::ReviveOffer; ++i) engine().Step(kFrame);
  ASSERT_EQ(page->phase(), RunPhase::ReviveOffer);
  const std::pair<const char*, std::function<void()>> leaves[] = {
      {"focus lost", [this] { engine().SendApplicationFocus(false); }},
      {"app paused", [this] { engine().SendApplicationPause(true); }},
  };
  // The offer stays up between the two, so the second is tried on whatever the first left behind.
  for (const auto& [what, leave] : leaves) {
    leave();
    EXPECT_FALSE(Shown(page->boxPause)) << what;
    EXPECT_EQ(page->phase(), RunPhase::ReviveOffer) << what;
  }
}

// A pause has to remember the phase it came from. If resuming always led to Running, a level
// paused on its panel would start without the start button.
TEST_F(PagePlayTest, ResumeReturnsToThePhaseItPausedFrom) {
  Load(1);
  ASSERT_EQ(page->phase(), RunPhase::Prepared);
  engine().SendApplicationPause(true);
  ASSERT_EQ(page->phase(), RunPhase::Paused);
  PressIn(page->boxPause, "BtnResume");
  EXPECT_EQ(page->phase(), RunPhase::Prepared) << "the level had not started: it waits on its panel again";
  EXPECT_EQ(monkey->playerStates, PlayerStates::Idle);
  EXPECT_FALSE(Shown(page->boxPause));
  EXPECT_TRUE(Shown(page->InfoMap));
  Press(page->BtnStartGame);
  EXPECT_EQ(page->phase(), RunPhase::Running);
}

TEST_F(PagePlayTest, RideTimerShowsCountsDownAndHides) {
  Load(0, true);
  // The timer is the subject, not the run: the monkey runs on a long flat ground high over
  // the endless blocks, so no draw of the level can end the run in the meantime.
  PutOnSafeGround();
  vp::GameObject* timer = page->containTimer.Get();
  // The timer is hidden by scaling it to 0, not by deactivating it, so the checks read its scale.
  EXPECT_EQ(timer->transform().localScale(), (vp::Vec2{0, 0}));
  page->UpdateTimer(2, ItemType::Boar);
  // 40 frames are 0.67 s of the 2 s ride, which leaves about two thirds of the ring, between the
  // 0.5 and 0.8 checked below.
  Steps(40);
  EXPECT_NEAR(timer->transform().localScale().x, 1, 0.01f);
  vp::GameObject* ring = timer->transform().GetChild(0)->gameObject();
  auto* icon = ring->transform().GetChild(1)->gameObject()->GetComponent<vp::Image>();
  EXPECT_EQ(icon->sprite.name(), page->transformSprites[1]);
  EXPECT_FALSE(ring->transform().GetChild(2)->gameObject()->activeSelf());
  auto* fill = ring->transform().GetChild(0)->gameObject()->GetComponent<vp::Image>();
  EXPECT_LT(fill->fillAmount, 0.8f);
  EXPECT_GT(fill->fillAmount, 0.5f);
  // Brings the total to 190 frames, about 3.2 s, which covers the 2 s ride and the shrinking after
  // it.
  Steps(150);
  EXPECT_NEAR(timer->transform().localScale().x, 0, 0.01f) << "hidden after the ride's time";
  // After 40 frames of this ride more than 2 s are left, so only the call with 0 can hide the
  // timer in the 40 that follow.
  page->UpdateTimer(3, ItemType::Rhino);
  Steps(40);
  page->UpdateTimer(0, ItemType::None);
  Steps(40);
  EXPECT_NEAR(timer->transform().localScale().x, 0, 0.01f) << "0 hides it at once";
}

// Sets one stock to 0 and one to 1234: the add sign belongs only to the empty one. The labels are
// read after UpdateItem, which carries the new stocks to the buttons.
TEST_F(PagePlayTest, PowerUpButtonsShowCountsAndTheAddSign) {
  Load(0, true);
  Modules::totalMagnet() = 0;
  Modules::totalProtect() = 1234;
  page->UpdateItem();
  vp::GameObject* magnet = page->useItems[0].Get();
  vp::GameObject* protect = page->useItems[2].Get();
  EXPECT_EQ(TextAt(magnet, {1}), "x0");
  EXPECT_TRUE(magnet->transform().Find("AddMagnet")->gameObject()->activeSelf());
  EXPECT_EQ(TextAt(protect, {1}), "x1,234");
  EXPECT_FALSE(protect->transform().Find("AddProtect")->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(PagePlayTest, NewRidePopUpResumesInPlayAndLeadsOnAtTheEnd) {
  Modules::levelRun = 2;  // the boar's level
  Load(2);
  Press(page->BtnStartGame);
  ASSERT_EQ(page->phase(), RunPhase::Running);
  auto& rides = DataManager::Instance->objectUnlockModel_Save.NewObjects;
  // Looked up after Load, once the saved models are in place. The iterator points into the live
  // list, so later checks see the state the page sets.
  auto boar = std::find_if(rides.begin(), rides.end(), [](auto& o) { return o.type == OBJECT_NEW::Boar; });
  ASSERT_NE(boar, rides.end());
  // Forced to Locked so that the ride counts as not yet met, whatever the load left there.
  boar->state = OBJECT_STATE::Locked;

  // Met in play: the pop-up pauses, its continue resumes the run at normal speed.
  page->CheckObjectUnlock(OBJECT_NEW::Boar);
  Steps(30);
  ASSERT_TRUE(Shown(page->popupUnlockNewObject));
  EXPECT_LT(vp::Time::timeScale(), 0.01f);
  EXPECT_EQ(boar->state, OBJECT_STATE::Complete);
  // Its continue answers only after a second.
  PressIn(page->popupUnlockNewObject, "BtnContinue");
  EXPECT_TRUE(Shown(page->popupUnlockNewObject));
  // The first press came 30 frames after opening, half a second, and was ignored. These 50 make it
  // 80 frames, 1.33 s, so the second one counts. The wait must run on unscaled time, since the
  // scale is almost 0.
  Steps(50);
  PressIn(page->popupUnlockNewObject, "BtnContinue");
  Steps(2);
  EXPECT_FALSE(Shown(page->popupUnlockNewObject));
  EXPECT_EQ(vp::Time::timeScale(), 1);
  EXPECT_EQ(page->phase(), RunPhase::Running);
  EXPECT_FALSE(Shown(page->formCompleteLevel));

  // Presented once, the ride opens nothing when met again.
  page->CheckObjectUnlock(OBJECT_NEW::Boar);
  Steps(30);
  EXPECT_FALSE(Shown(page->popupUnlockNewObject));

  // Opened by the finish, it marks the ride unlocked and goes straight on to the level-complete
  // screen without showing itself.
  boar->state = OBJECT_STATE::Locked;
  page->ShowPopupUnlockNewObecjt(true);
  Steps(30);
  EXPECT_FALSE(Shown(page->popupUnlockNewObject));
  // Unlocked but not Complete, because the pop-up was never shown; the ride met in play above
  // became Complete.
  EXPECT_EQ(boar->state, OBJECT_STATE::Unlock);
  EXPECT_TRUE(Shown(page->formCompleteLevel));
  EXPECT_EQ(page->phase(), RunPhase::LevelEnd);
}

TEST_F(PagePlayTest, EndScreenButtonsMoveOn) {
  Load(1);
  page->ShowCompleteLevel();
  ASSERT_TRUE(Shown(page->formCompleteLevel));
  EXPECT_EQ(vp::Time::timeScale(), 0);
  PressIn(page->formCompleteLevel, "BtnChapter");
  // The scene change is given two frames to take effect. After it the page pointer is stale, so
  // only the static instance is read.
  engine().Step(kFrame);
  engine().Step(kFrame);
  EXPECT_EQ(vp::Time::timeScale(), 1);
  ASSERT_NE(engine().activeScene(), nullptr);
  EXPECT_EQ(engine().activeScene()->name(), SencesName::Chapter);
  EXPECT_EQ(Modules::oldScene, SencesName::Play);
  EXPECT_EQ(PagePlay::Instance, nullptr) << "the play scene is gone";
}

}  // namespace

namespace {

// No frame is stepped between the presses and their checks: opening the shop, stopping time and
// resuming all have to happen within the presses themselves.
TEST_F(PagePlayTest, AnEmptyPowerUpOpensTheShopAndItsCloseResumes) {
  Load(0, true);
  Modules::totalMagnet() = 0;
  page->UpdateItem();
  Steps(5);
  auto* use = page->useItems[0]->GetComponent<vp::Button>();
  ASSERT_NE(use, nullptr);
  use->Press();
  EXPECT_TRUE(Shown(page->Minishop));
  EXPECT_EQ(vp::Time::timeScale(), 0);
  EXPECT_EQ(Modules::totalMagnet(), 0) << "nothing spent";
  PressIn(page->Minishop, "BtnExit");
  EXPECT_FALSE(Shown(page->Minishop));
  EXPECT_EQ(vp::Time::timeScale(), 1);
  EXPECT_EQ(page->phase(), RunPhase::Running);
}

}  // namespace
