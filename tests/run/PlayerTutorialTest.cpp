// The monkey in the tutorial scene: its own run speed, no distance or progress, the tutorial's
// finish and death boxes.
#include "tests/run/RunFixture.h"

namespace {

// Runs the monkey with the page switched to its tutorial mode and checks speed, the Idle
// animation, the finish and death. BuildTutorial has to come before Begin, since it sets the mode,
// the run speed and the two boxes the page opens. Both boxes start inactive, so finding one active
// shows that the run opened it.
class PlayerTutorialTest : public RunFixture {
 protected:
  void BuildTutorial() {
    Build();
    page->TutorialSence = true;
    popup = engine().CreateGameObject("PopupFinishTutorial");
    popup->SetActive(false);
    page->PopupFinishTutorial = popup;
    failed = engine().CreateGameObject("UITutFail");
    failed->SetActive(false);
    page->UITutFail = failed;
    monkey->runSpeed = 4;  // the tutorial's scene value
  }
  vp::GameObject* popup = nullptr;
  vp::GameObject* failed = nullptr;
};

TEST_F(PlayerTutorialTest, RunsAtItsSceneSpeedWithoutLevelSpeedOrProgress) {
  // A level number is set on purpose; the speed must stay at the scene's 4 regardless.
  Modules::levelRun = 30;
  BuildTutorial();
  Begin();
  Step(5);
  EXPECT_FLOAT_EQ(monkey->runSpeed, 4);
  EXPECT_NEAR(body->velocity().x, 4, 1e-5);
  EXPECT_FLOAT_EQ(page->numProcess, 0);
}

TEST_F(PlayerTutorialTest, IdlePlaysNoAnimation) {
  BuildTutorial();
  Begin();
  Step(2);
  // The jump leaves "jump_up" as the current animation, so one started by Idle would replace it
  // and show.
  monkey->Jump();
  monkey->playerStates = PlayerStates::Idle;
  Step(3);
  EXPECT_FLOAT_EQ(body->velocity().x, 0);
  EXPECT_EQ(anim->current(), "jump_up") << "no \"run\" in the tutorial's Idle";
}

TEST_F(PlayerTutorialTest, FinishOpensTheTutorialsFinishBox) {
  BuildTutorial();
  Begin();
  monkey->FinishLevel();
  Seconds(3.1);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_TRUE(monkey->isCompleted) << "the tutorial's finish stops there";
}

TEST_F(PlayerTutorialTest, DeathOpensTheTutorialsBoxInsteadOfTheReviveOffer) {
  BuildTutorial();
  Begin();
  Step(5);
  monkey->Dead("");
  ASSERT_TRUE(StepUntil([&] { return failed->activeSelf(); }, 3));
  // Death and finish have separate boxes, so the wrong one opening fails here.
  EXPECT_FALSE(popup->activeSelf()) << "the finish box is for reaching the end";
  EXPECT_NE(page->phase(), RunPhase::ReviveOffer);
  EXPECT_EQ(page->deaths(), 1) << "the report counts it";
}

}  // namespace
