// The touch scheme: swipe thresholds and directions, the delayed jump, holding, releasing.
#include <cmath>

#include "tests/run/RunFixture.h"

namespace {

// Calls the touch surface directly with presses, drags and releases, then reads the monkey's state
// and speed. A press normally schedules a jump, and a drag that turns out to be a swipe down
// cancels it and drops the monkey instead. The hold flag and the time held drive the jetpack and
// the parachute. Build and Begin come first in each test, and many then step a few frames before
// the first touch. The last test sends key actions through the same gestures.
class InputTouchTest : public RunFixture {};

TEST_F(InputTouchTest, SwipeThresholdIsFifteenPercentOfTheScreenHeight) {
  Build();
  Begin();
  // 0.15 * 1080 = 162 pixels.
  EXPECT_FLOAT_EQ(input->dragSensitivity, 162);
}

// d is the way from the drag's start in pixels, with y growing upward, so a swipe down has a
// negative y.
struct SwipeCase {
  const char* what;
  vp::Vec2 d;
  Direction expected;
};

TEST_F(InputTouchTest, SwipeDirectionsAndThresholdsOnA1080PixelScreen) {
  // The threshold applies to each axis alone: (150, -150) is about 212 px long, yet neither side
  // reaches 162, so it means nothing. When both sides reach it the longer one decides, and a tie
  // goes to down.
  const SwipeCase cases[] = {
      {"down, short of the threshold", {0, -161}, Direction::NONE},
      {"down, at the threshold", {0, -162}, Direction::DOWN},
      {"steeply down-left", {-100, -170}, Direction::DOWN},
      {"down-right, equal sides", {170, -170}, Direction::DOWN},
      {"down-right, more right than down", {171, -170}, Direction::RIGHT},
      {"right, short of the threshold", {161, -100}, Direction::NONE},
      {"right, at the threshold", {162, 0}, Direction::RIGHT},
      {"up means nothing", {0, 300}, Direction::NONE},
      {"left means nothing", {-300, 0}, Direction::NONE},
      {"down-right below the threshold both ways", {150, -150}, Direction::NONE},
  };
  Build();
  Begin();
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A swipe that acted changes the monkey's state, so each row is put back to running and does
    // not depend on the row before.
    monkey->playerStates = PlayerStates::Run;
    input->BeginDrag({500, 500});
    EXPECT_EQ(input->Drag(vp::Vec2{500, 500} + c.d), static_cast<int>(c.expected));
  }
}

TEST_F(InputTouchTest, ASwipeThatActedMeasuresTheNextFromWhereItActed) {
  Build();
  Begin();
  input->BeginDrag({500, 800});
  ASSERT_EQ(input->Drag({500, 600}), static_cast<int>(Direction::DOWN));
  EXPECT_EQ(input->firstDragPoint(), (vp::Vec2{500, 600}));
  EXPECT_FALSE(input->isPointerClick);
  // The point is 300 px below the first start but only 100 px below the new one, which is short of
  // 162. Without the new start, one long swipe would act twice.
  EXPECT_EQ(input->Drag({500, 500}), static_cast<int>(Direction::NONE)) << "100 px from the new start";
}

TEST_F(InputTouchTest, TapJumpsAfterTheShortDelay) {
  Build();
  Begin();
  Step(5);
  double pressed = engine().time().time;
  input->Press();
  EXPECT_TRUE(input->jumpPending());
  EXPECT_EQ(monkey->playerStates, PlayerStates::Run) << "not at once";
  ASSERT_TRUE(StepUntil([&] { return monkey->playerStates == PlayerStates::Jump; }, 0.1));
  double waited = engine().time().time - pressed;
  // The state is seen only after whole steps, so the wait may run up to two frames over; the small
  // margin below allows for rounding in the summed time.
  EXPECT_GE(waited, InputManager::kJumpDelay - 1e-6);
  EXPECT_LE(waited, InputManager::kJumpDelay + 2 * kFrame);
}

TEST_F(InputTouchTest, SwipeDownRightAfterATapDropsWithoutJumping) {
  Build();
  Begin();
  Step(5);
  input->Press();
  input->BeginDrag({500, 800});
  ASSERT_EQ(input->Drag({500, 600}), static_cast<int>(Direction::DOWN));
  EXPECT_FALSE(input->jumpPending());
  // Long enough for the scheduled jump to have started if the swipe had not cancelled it.
  Seconds(0.3);
  EXPECT_EQ(monkey->jumpCount, 0);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Down);
  EXPECT_TRUE(monkey->isRolling);
}

TEST_F(InputTouchTest, OnTheBirdATapJumpsAtOnceAndASwipeDownDoesNothing) {
  Build();
  Begin();
  Seconds(0.05);
  monkey->usingBird = true;
  input->Press();
  // Checked without a step in between, so a jump that went through the delay would fail here.
  EXPECT_EQ(monkey->playerStates, PlayerStates::Jump);
  EXPECT_EQ(monkey->jumpCount, 1);
  input->BeginDrag({500, 800});
  // 300 px is well past the threshold, so NONE comes from the bird and not from a swipe that was
  // too short.
  EXPECT_EQ(input->Drag({500, 500}), static_cast<int>(Direction::NONE));
  EXPECT_EQ(monkey->playerStates, PlayerStates::Jump);
}

TEST_F(InputTouchTest, WithTheJetpackAPressSchedulesNoJumpAndHoldingClimbs) {
  Build();
  Begin();
  Step(5);
  monkey->usingJetpack = true;
  input->Press();
  EXPECT_FALSE(input->jumpPending());
  Step();
  EXPECT_FLOAT_EQ(vy(), InputManager::kJetpackClimb);
  Step(5);
  // The same speed five steps later shows that the hold renews it; a single push would have been
  // slowed by gravity.
  EXPECT_FLOAT_EQ(vy(), InputManager::kJetpackClimb);
  EXPECT_GT(monkey->transform().position().y, 1);
}

TEST_F(InputTouchTest, HoldingWithTheParachuteGlidesOnlyAfterTheHoldTimeOnceFalling) {
  Build();
  Begin();
  Step(5);
  monkey->usingParachute = true;
  monkey->Jump();
  // Waits for the top of the jump, so that from here only the hold time can keep the glide back.
  ASSERT_TRUE(StepUntil([&] { return vy() <= 0; }));
  // The touch is held from here (its press already made the jump).
  input->isPointerClick = true;
  // Held for less than the hold time: no glide, even though the monkey is about to fall.
  Seconds(0.1);
  EXPECT_NE(monkey->playerStates, PlayerStates::Parachute);
  EXPECT_LT(input->timeHeld(), InputManager::kHoldToGlide);
  ASSERT_TRUE(StepUntil([&] { return monkey->playerStates == PlayerStates::Parachute; }, 0.2));
  EXPECT_GE(input->timeHeld(), InputManager::kHoldToGlide - 1e-4f);
  input->Release();
  EXPECT_EQ(monkey->playerStates, PlayerStates::Jump);
  // Letting go ends the glide with a slow fall of 1 and returns to the jump state; the time held
  // starts again from 0.
  EXPECT_FLOAT_EQ(vy(), -1);
  EXPECT_FLOAT_EQ(input->timeHeld(), 0);
}

TEST_F(InputTouchTest, HoldingFromTheGroundJumpsThenGlidesOncePastTheApex) {
  Build();
  Begin();
  Step(5);
  monkey->usingParachute = true;
  input->Press();
  bool glidedRising = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        // Looked at after every step, since a glide that started while still rising would no
        // longer be visible at the end.
        if (monkey->playerStates == PlayerStates::Parachute && monkey->jumpCount == 1 && vy() > 0)
          glidedRising = true;
        return monkey->playerStates == PlayerStates::Parachute;
      },
      2));
  EXPECT_FALSE(glidedRising);
  EXPECT_EQ(monkey->jumpCount, 1);
  EXPECT_GT(input->timeHeld(), 0.4f) << "the glide waited for the apex, well after the hold time";
}

TEST_F(InputTouchTest, ReleaseInIdleStartsRunning) {
  Build();
  Begin(false);
  monkey->playerStates = PlayerStates::Idle;  // as while the level information is shown
  Step(2);
  ASSERT_EQ(monkey->playerStates, PlayerStates::Idle);
  // No press comes before it: the release alone must start the run.
  input->Release();
  EXPECT_EQ(monkey->playerStates, PlayerStates::Run);
}

TEST_F(InputTouchTest, DesktopKeysFeedTheSameGestures) {
  Build();
  Begin();
  Step(5);
  vp::Input::InjectAction(vp::Action::Tap, true);
  Step();
  // The key goes up after a single frame, and the jump must still come, so letting go does not
  // cancel it.
  vp::Input::InjectAction(vp::Action::Tap, false);
  ASSERT_TRUE(StepUntil([&] { return monkey->playerStates == PlayerStates::Jump; }, 0.1));
  // Lands first, so the swipe below starts from the ground.
  Land();
  vp::Input::InjectAction(vp::Action::SwipeDown, true);
  Step();
  vp::Input::InjectAction(vp::Action::SwipeDown, false);
  Step();
  EXPECT_EQ(monkey->playerStates, PlayerStates::Down);
  EXPECT_TRUE(monkey->isRolling);
}

}  // namespace
