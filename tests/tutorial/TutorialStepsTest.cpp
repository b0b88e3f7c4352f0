// The tutorial's steps and the play page's overlay in the real "Tutorial" scene: what each
// instruction shows and stops, how each step is done, the walkthroughs' bananas and hands, the
// failure box's countdown and the finish pop-up.
#include <gtest/gtest.h>

#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/play/PlayFixture.h"
#include "tutorial/MapTutorial.h"
#include "tutorial/TutFail.h"

namespace {

// An empty handle counts as not shown, so a check for "hidden" also passes when the object was
// never assigned. The state is read through the hierarchy, so an object that is itself switched on
// still counts as hidden while a parent is off.
bool Shown(const vp::Handle<vp::GameObject>& h) {
  return h && h->activeInHierarchy();
}

// Starts each test in the loaded scene with the slides dismissed and the time scale back at 1. The
// two pointers belong to the scene loaded here, so a test that loads the scene again has to fetch
// them again.
class TutorialSteps : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    ASSERT_NE(engine().LoadSceneNow("Tutorial"), nullptr);
    Step(2);
    page = PagePlay::Instance;
    map = MapTutorial::Instance;
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use both pointers
    // without checking them again.
    ASSERT_TRUE(page && map && page->TutorialSence);
    ASSERT_TRUE(Shown(page->PanelTutorial)) << "the slides come first";
    EXPECT_EQ(vp::Time::timeScale(), 0) << "the run waits under the slides";
    page->ActionSkipImageTutorial();
    EXPECT_EQ(vp::Time::timeScale(), 1);
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine().Step(kFrame);
  }
  PagePlay* page = nullptr;
  MapTutorial* map = nullptr;
};

// None and Complete have no hand of their own, yet they still open the info box and stop the game.
// Each row closes its instruction before the next opens, so a hand left on by one row would fail
// that row's last check.
TEST_F(TutorialSteps, EachInstructionStopsTheGameAndShowsItsHand) {
  struct Row {
    TUTORIAL_TYPE type;
    bool jump, down, power;
  } rows[] = {
      {TUTORIAL_TYPE::None, false, false, false}, {TUTORIAL_TYPE::Complete, false, false, false},
      {TUTORIAL_TYPE::Jump, true, false, false},  {TUTORIAL_TYPE::JumpDouble, true, false, false},
      {TUTORIAL_TYPE::Down, false, true, false},  {TUTORIAL_TYPE::Suft, false, false, true},
  };
  for (const Row& r : rows) {
    const char* name = vpEnumName(r.type).data();
    const int coins = Modules::totalCoin;
    page->ShowTutorial(r.type);
    EXPECT_EQ(vp::Time::timeScale(), 0) << name;
    EXPECT_TRUE(Shown(page->UITutInfo)) << name;
    EXPECT_EQ(Shown(page->Hand_Jump), r.jump) << name;
    EXPECT_EQ(Shown(page->Hand_Down), r.down) << name;
    EXPECT_EQ(Shown(page->Hand_Power), r.power) << name;
    EXPECT_EQ(Shown(page->Arrow_process), r.power) << name << ": the arrow at the surf gauge";
    EXPECT_EQ(Modules::totalCoin, coins) << name << ": only the power-up steps pay";
    page->CLoseTutorial();
    EXPECT_EQ(vp::Time::timeScale(), 1) << name;
    // The five objects are joined with "or", so a single one left visible is enough to fail.
    EXPECT_FALSE(Shown(page->UITutInfo) || Shown(page->Hand_Jump) || Shown(page->Hand_Down) ||
                 Shown(page->Hand_Power) || Shown(page->Arrow_process))
        << name;
  }
}

TEST_F(TutorialSteps, PowerUpStepsPayTwoHundredOnceAndWalkTheirHandsForward) {
  struct Row {
    TUTORIAL_TYPE type;
    // Pointers into the page let one loop drive all three walkthroughs. They hold as long as the
    // scene is not reloaded inside the loop.
    std::vector<vp::Handle<vp::GameObject>>* hands;
    int* step;
    bool* flag;
  } rows[] = {
      {TUTORIAL_TYPE::UseMagnet, &page->HandClickMagnet, &page->Number_Magnet, &page->Tut_Magnet},
      {TUTORIAL_TYPE::UseProtect, &page->HandClickProtect, &page->Number_ProtectStep, &page->Tut_Protect},
      {TUTORIAL_TYPE::UseX2Banana, &page->HandClickx2Banana, &page->Number_x2BananaStep, &page->Tut_x2Banana},
  };
  for (const Row& r : rows) {
    const char* name = vpEnumName(r.type).data();
    ASSERT_EQ(r.hands->size(), 3u) << name << ": a hand for every step the flow reaches";
    // Read anew for each row, because the 200 paid by the row before is still there: starting from
    // 0, the rows begin at 0, 200 and 400.
    const int coins = Modules::totalCoin;
    page->ShowTutorial(r.type);
    EXPECT_TRUE(*r.flag) << name;
    EXPECT_EQ(Modules::totalCoin, coins + 200) << name;
    EXPECT_EQ(SaveLoad::LoadTotalCoin(), coins + 200) << name << ": saved at once";
    // The counter runs one ahead of the hand's index: at step 1 hand 0 shows, at step 3 hand 2.
    // Step 4 would mean index 3, past the end of the three hands, so nothing may show there.
    EXPECT_EQ(*r.step, 1) << name;
    EXPECT_TRUE(Shown((*r.hands)[0])) << name;
    // Shown again (the area passed twice): no second payment, the hand moves on.
    page->ShowTutorial(r.type);
    EXPECT_EQ(Modules::totalCoin, coins + 200) << name;
    EXPECT_EQ(*r.step, 2) << name;
    EXPECT_FALSE(Shown((*r.hands)[0])) << name;
    EXPECT_TRUE(Shown((*r.hands)[1])) << name;
    // This call takes no type, so the page has to know from its own state which walkthrough to
    // move on.
    page->TutorialWalkthroughNext();
    EXPECT_EQ(*r.step, 3) << name << ": never reset within the scene";
    EXPECT_TRUE(Shown((*r.hands)[2])) << name;
    page->TutorialWalkthroughNext();
    EXPECT_EQ(*r.step, 4) << name;
    for (auto& h : *r.hands) EXPECT_FALSE(Shown(h)) << name << ": past the last step no hand";
    *r.flag = false;
    page->CLoseTutorial();
  }
}

TEST_F(TutorialSteps, JumpInstructionComesOnceAndAJumpCompletesTheStep) {
  PlayerController* p = PlayerController::Instance;
  ASSERT_EQ(p->playerStates, PlayerStates::Run);
  map->CheckTutorial(TUTORIAL_TYPE::Jump, TUTORIAL_STATE::Running);
  EXPECT_FALSE(Shown(page->UITutInfo)) << "the jump shows from its check, not at once";
  // CheckTutorial only records the request; the overlay opens during the next frame.
  Step(1);
  EXPECT_TRUE(Shown(page->Hand_Jump));
  EXPECT_EQ(map->shownText(), "Press on screen to jump!");
  page->CLoseTutorial();
  // The area asks again every physics step; the instruction does not come back.
  map->CheckTutorial(TUTORIAL_TYPE::Jump, TUTORIAL_STATE::Running);
  Step(3);
  EXPECT_FALSE(Shown(page->UITutInfo));
  // The overlay is already closed here, so the step is completed by the jump itself and not by
  // closing the instruction.
  p->Jump();
  Step(2);
  EXPECT_EQ(map->State, TUTORIAL_STATE::Complete);
}

TEST_F(TutorialSteps, PauseAndResumeOverAnInstructionKeepTheGameStopped) {
  map->CheckTutorial(TUTORIAL_TYPE::Jump, TUTORIAL_STATE::Running);
  Step(1);
  ASSERT_TRUE(Shown(page->Hand_Jump));
  page->ButPauseClick();
  ASSERT_TRUE(Shown(page->boxPause));
  PressIn(page->boxPause, "BtnResume");
  EXPECT_FALSE(Shown(page->boxPause));
  // Resuming must not simply set the time scale back to 1, because the instruction under the pause
  // box still needs the game stopped.
  EXPECT_EQ(vp::Time::timeScale(), 0) << "the jump is still asked for";
  EXPECT_TRUE(Shown(page->Hand_Jump));
}

TEST_F(TutorialSteps, DropInstructionHoldsTheGameUntilTheSwipe) {
  map->CheckTutorial(TUTORIAL_TYPE::Down, TUTORIAL_STATE::Running);
  for (int i = 0; i < 5; ++i) {
    // Even a box closing the overlay meanwhile does not let the game go on.
    page->CLoseTutorial();
    // One frame after each close is enough to bring the instruction back and stop the time again,
    // which holds for as long as the swipe has not come.
    Step(1);
    EXPECT_EQ(vp::Time::timeScale(), 0) << "frame " << i;
    EXPECT_TRUE(Shown(page->Hand_Down)) << "frame " << i;
  }
  PlayerController::Instance->InputDrag(Direction::DOWN);
  // The swipe sets this flag at once, while the state and the time scale follow only in the next
  // frame.
  EXPECT_TRUE(map->tutDown);
  Step(1);
  EXPECT_EQ(map->State, TUTORIAL_STATE::Complete);
  EXPECT_EQ(vp::Time::timeScale(), 1);
}

TEST_F(TutorialSteps, SurfInstructionComesHalfASecondOfRealTimeAfterTheGaugeFills) {
  for (bool stopped : {false, true}) {
    SCOPED_TRACE(stopped ? "game stopped" : "game running");
    // Set by hand in place of filling the gauge through play.
    PlayerController::Instance->canbeSuft = true;
    map->CheckTutorial(TUTORIAL_TYPE::Suft, TUTORIAL_STATE::Running);
    Step(1);
    EXPECT_TRUE(map->surfScheduled());
    // Stopped only after the instruction has been scheduled: a delay counted in game time would
    // now never run out, so the second case shows that it follows real time.
    if (stopped) vp::Time::SetTimeScale(0);
    // At 60 frames a second, 27 frames are 0.45 s, or 28 with the scheduling frame, still short of
    // half a second. The six below bring it to at least 33 frames, 0.55 s, just past it.
    Step(27);  // 0.45 s
    EXPECT_FALSE(Shown(page->Hand_Power));
    Step(6);
    EXPECT_TRUE(Shown(page->Hand_Power));
    EXPECT_EQ(vp::Time::timeScale(), 0);
    PlayerController::Instance->InputDrag(Direction::RIGHT);
    Step(1);
    EXPECT_EQ(map->State, TUTORIAL_STATE::Complete);
    EXPECT_FALSE(Shown(page->Hand_Power));
    // Once per scene: the second pass reloads the scene in the game; here the flags go back.
    map->tutSuft = false;
    if (!stopped) {
      // A fresh scene for the second case.
      ASSERT_NE(engine().LoadSceneNow("Tutorial"), nullptr);
      Step(2);
      page = PagePlay::Instance;
      map = MapTutorial::Instance;
      page->ActionSkipImageTutorial();
    }
  }
}

TEST_F(TutorialSteps, DoubleJumpCountsOnlyTheSecondAskedJumpOrTheEndArea) {
  map->CheckTutorial(TUTORIAL_TYPE::JumpDouble, TUTORIAL_STATE::Running);
  Step(1);
  EXPECT_FALSE(Shown(page->UITutInfo)) << "nothing before the monkey stands at the spot";
  // This flag and canDoubleJump below are set by hand, so the test decides when each of the two
  // instructions may appear.
  map->tutJumpOnDoubleJump = true;
  Step(1);
  EXPECT_EQ(map->stepDoubleJump, 1);
  EXPECT_EQ(map->shownText(), "Press on screen to jump!");
  MapTutorial::JumpPressed();  // the first jump
  EXPECT_FALSE(Shown(page->UITutInfo));
  // The press falls between the two instructions, while stepDoubleJump is still 1, so it must not
  // count as the answer to the second.
  MapTutorial::JumpPressed();  // a double jump of the player's own, before being asked
  Step(2);
  EXPECT_EQ(map->State, TUTORIAL_STATE::Running) << "not done before the second instruction";
  map->canDoubleJump = true;
  Step(1);
  EXPECT_EQ(map->stepDoubleJump, 2);
  EXPECT_EQ(map->shownText(), "Touch to screen x2 to double jump!");
  EXPECT_EQ(vp::Time::timeScale(), 0);
  MapTutorial::JumpPressed();
  Step(1);
  EXPECT_EQ(map->State, TUTORIAL_STATE::Complete);
  EXPECT_EQ(vp::Time::timeScale(), 1);
}

TEST_F(TutorialSteps, FailureBoxCountsTwentySecondsDownAndHoldsWhileAnAdIsOpen) {
  page->ShowPopupFinishTutorial(false);
  ASSERT_TRUE(Shown(page->UITutFail));
  TutFail* box = page->UITutFail->GetComponent<TutFail>();
  ASSERT_NE(box, nullptr);
  box->CallStart();  // a restart of the countdown replaces the running one
  auto seconds = [&] { return box->textTime->text; };
  EXPECT_EQ(seconds(), "20");
  struct Row {
    float advance;
    const char* text;
    float fill;
  } rows[] = {{1, "19", 0.95f}, {9, "10", 0.5f}, {9.6f, "0", 0.02f}};
  // The ticks add up: after 1 s, 19 of 20 are left (0.95); after 10 s, half; after 19.6 s, 0.4 s
  // is left, which is 0.02 of the bar and reads "0" although the countdown has not ended.
  for (const Row& r : rows) {
    box->Tick(r.advance);
    EXPECT_EQ(seconds(), r.text);
    EXPECT_NEAR(box->process->fillAmount, r.fill, 0.011f);
  }
  Modules::pauseTimeSave = true;
  // Only 0.4 s is left, so these 5 s would end the countdown if they were counted. The 0.5 s after
  // the hold then does end it.
  box->Tick(5);
  EXPECT_TRUE(box->counting()) << "held while a full-screen ad is open";
  Modules::pauseTimeSave = false;
  box->Tick(0.5f);
  EXPECT_FALSE(box->counting());
  Step(2);
  EXPECT_EQ(engine().activeScene()->name(), "Chapter");
}

TEST_F(TutorialSteps, FinishPopupBanksTheRunAndShowsItInBothTexts) {
  const int coins = Modules::totalCoin;
  page->numCoin = 37;
  page->ShowPopupFinishTutorial(true);
  EXPECT_TRUE(Shown(page->PopupFinishTutorial));
  EXPECT_EQ(page->txtColectBanana->text, "x37");
  EXPECT_EQ(page->txtTotalBanana->text, "x37");
  // The texts show the run's 37 alone, while the save must hold the earlier total plus 37.
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), coins + 37);
  // The empty default makes a key that was never written fail the check.
  EXPECT_EQ(vp::PrefStore::Get().GetString("Tutorialfirstime", ""), "true");
}

}  // namespace
