// Dropping, rolling, dropping through one-way platforms, gliding and releasing the glide.
#include <algorithm>

#include "tests/run/RunFixture.h"

namespace {

// Takes the monkey through rolls, drops and glides, and watches its state together with the body's
// gravity scale, which each of these moves changes and has to put back to 1. Glide waits for the
// top of the jump because a glide asked for while rising is ignored.
class PlayerDropGlideTest : public RunFixture {
 protected:
  // Running, then jumping with the glide in hand and gliding from the top of the jump.
  void Glide() {
    Build();
    Begin();
    Step(5);
    monkey->usingParachute = true;
    monkey->Jump();
    ASSERT_TRUE(StepUntil([&] { return vy() <= 0; }));
    monkey->Parachute();
    Step(3);
    ASSERT_EQ(monkey->playerStates, PlayerStates::Parachute);
  }
};

TEST_F(PlayerDropGlideTest, SwipeDownOnFlatGroundRollsForThreeQuartersOfASecond) {
  Build();
  Begin();
  Step(5);
  monkey->InputDrag(Direction::DOWN);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Down);
  // The swipe sets the Down state at once, but the roll itself shows only after a step, so
  // isRolling cannot be checked straight after InputDrag.
  Step();
  EXPECT_TRUE(monkey->isRolling);
  EXPECT_EQ(anim->current(), "jump_down");
  EXPECT_FLOAT_EQ(TrackSpeed(), 1.25f);
  EXPECT_FLOAT_EQ(body->gravityScale(), 1) << "the roll restores normal gravity";
  // With the one frame already rolled, the checks fall a little after 0.7 s and 0.8 s, on either
  // side of the 0.75 s roll.
  Seconds(0.7);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Down);
  EXPECT_TRUE(monkey->isRolling);
  Seconds(0.1);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Run);
  EXPECT_FALSE(monkey->isRolling);
}

TEST_F(PlayerDropGlideTest, ReleasingTheTouchWhileRollingChangesNothing) {
  Build();
  Begin();
  Step(5);
  monkey->InputDrag(Direction::DOWN);
  Step();
  ASSERT_TRUE(monkey->isRolling);
  // Letting go ends a glide by changing the state to Jump; the same release during a roll must
  // leave both the state and the roll alone.
  input->Press();
  input->Release();
  Step();
  EXPECT_EQ(monkey->playerStates, PlayerStates::Down);
  EXPECT_TRUE(monkey->isRolling);
}

TEST_F(PlayerDropGlideTest, AJumpCancelsARoll) {
  Build();
  Begin();
  Step(5);
  monkey->InputDrag(Direction::DOWN);
  Step();
  ASSERT_TRUE(monkey->isRolling);
  // Checked without a step: the jump itself has to clear the roll, not a later update.
  monkey->Jump();
  EXPECT_FALSE(monkey->isRolling);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Jump);
}

TEST_F(PlayerDropGlideTest, DropThroughAOneWayPlatformThatIsSolidAgainOneSecondLater) {
  Build();
  vp::GameObject* platform = Platform({0, 3.5f}, {40, 1});
  // The platform is centred at 3.5 and 1 thick, so its top lies at 4. The monkey's position is 0.9
  // above whatever it stands on, which gives 4.9.
  monkeyGo->transform().SetPosition({0, 4.9f});
  Begin();
  ASSERT_TRUE(StepUntil([&] { return monkey->isGrounded(); }, 1));
  Step(10);
  ASSERT_NEAR(monkey->transform().position().y, 4.9f, 0.1f) << "standing on the platform";
  auto* effector = platform->GetComponent<vp::PlatformEffector2D>();
  // Layer returns an index, while the effector's mask holds one bit per layer, hence the shift.
  const unsigned player = 1u << Layer("Player");

  monkey->InputDrag(Direction::DOWN);
  // The drop works by taking the monkey's layers out of the platform's mask. All three bits must
  // go, or a part on a remaining layer would still be held up.
  EXPECT_EQ(effector->colliderMask.value & player, 0u);
  EXPECT_EQ(effector->colliderMask.value & (1u << Layer("Transform")), 0u);
  EXPECT_EQ(effector->colliderMask.value & (1u << Layer("Skateboard")), 0u);
  EXPECT_FLOAT_EQ(body->gravityScale(), 5);
  // The platform's underside is at 3, so below 1.5 the monkey is well clear of it. The limit of
  // 0.9 keeps the fall within the one second the platform stays open.
  ASSERT_TRUE(StepUntil([&] { return monkey->transform().position().y < 1.5f; }, 0.9));
  Seconds(0.5);
  EXPECT_NEAR(monkey->transform().position().y, 0.9f, 0.1f) << "fell through onto the ground";
  EXPECT_NE(effector->colliderMask.value & player, 0u) << "the platform takes the monkey again";

  // Solid again: a monkey put above it lands on it.
  monkeyGo->transform().SetPosition({monkey->transform().position().x, 6});
  // The body is moved along with the transform so that both agree on the height, and its speed is
  // cleared so that the monkey drops from rest.
  body->SetPosition({monkey->transform().position().x, 6});
  body->SetVelocity({0, 0});
  Seconds(1);
  EXPECT_NEAR(monkey->transform().position().y, 4.9f, 0.15f);
}

TEST_F(PlayerDropGlideTest, GlideIsIgnoredWhileRisingAndStartsAfterTheApex) {
  Build();
  Begin();
  Step(5);
  monkey->usingParachute = true;
  monkey->Jump();
  Seconds(0.1);
  ASSERT_GT(vy(), 0);
  monkey->Parachute();
  EXPECT_EQ(monkey->playerStates, PlayerStates::Jump) << "still rising";

  ASSERT_TRUE(StepUntil([&] { return vy() <= 0; }));
  monkey->Parachute();
  EXPECT_EQ(monkey->playerStates, PlayerStates::Parachute);
  // Starting the glide cancels the vertical speed and keeps the forward speed, both within the
  // call; the reduced gravity is checked one step later.
  EXPECT_FLOAT_EQ(vy(), 0);
  EXPECT_NEAR(body->velocity().x, monkey->MoveSpeedX(), 1e-5);
  EXPECT_EQ(anim->current(), "fly");
  Step();
  EXPECT_FLOAT_EQ(body->gravityScale(), monkey->parachuteScale);
  EXPECT_GT(vy(), -0.5f) << "gliding falls slowly";
}

TEST_F(PlayerDropGlideTest, ReleasingWhileGlidingFallsAtMinusOneAndReturnsToJump) {
  // An ASSERT inside Glide only leaves Glide, so this wrapper is needed to stop the test when the
  // glide was never reached.
  ASSERT_NO_FATAL_FAILURE(Glide());
  monkey->InputRelease();
  EXPECT_FLOAT_EQ(vy(), -1);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Jump);
  EXPECT_FLOAT_EQ(body->gravityScale(), 1);
}

TEST_F(PlayerDropGlideTest, ABounceWhileGlidingEndsTheGlide) {
  ASSERT_NO_FATAL_FAILURE(Glide());
  monkey->Jump(15);  // a spring under the glide
  EXPECT_EQ(monkey->playerStates, PlayerStates::Jump);
  EXPECT_FLOAT_EQ(body->gravityScale(), 1);
  // Under normal gravity a 15 m/s launch climbs about 15^2 / (2 * 20) = 5.6 m; under the
  // glide's it would still be climbing after 1.5 s, 20 m up.
  float from = monkeyGo->transform().position().y, top = from;
  // The highest point is kept over all steps, because by the end the monkey may have come down
  // again. The limit of 7 leaves room above 5.6 and stays far below 20.
  for (int i = 0; i < 150; ++i, Step()) top = std::max(top, monkeyGo->transform().position().y);
  EXPECT_LT(top - from, 7.0f);
}

TEST_F(PlayerDropGlideTest, GlideEndsOnLanding) {
  ASSERT_NO_FATAL_FAILURE(Glide());
  // A glide sinks slowly, so this wait gets a much larger limit than an ordinary landing.
  ASSERT_TRUE(StepUntil([&] { return monkey->playerStates == PlayerStates::Run; }, 60));
  EXPECT_TRUE(monkey->isGrounded());
  EXPECT_FLOAT_EQ(body->gravityScale(), 1);
}

}  // namespace

namespace {

// Covers a swipe down made while the landing animation is still playing, where the end of that
// animation and the end of the roll could get in each other's way.
class PlayerLandingRollTest : public RunFixture {};

TEST_F(PlayerLandingRollTest, ADropRightAfterLandingStillRollsThreeQuartersOfASecond) {
  Build();
  Begin();
  Step(5);
  monkey->Jump();
  ASSERT_TRUE(StepUntil([&] { return vy() < 0; }));
  // The space inside the animation name is part of it; the name must match exactly or the wait
  // never succeeds.
  ASSERT_TRUE(StepUntil([&] { return anim->current() == "jump_ down_2"; }));
  Land();
  monkey->InputDrag(Direction::DOWN);
  ASSERT_TRUE(StepUntil([&] { return monkey->isRolling; }, 0.1));
  // Timing starts when the roll is first seen, not at the swipe, since a few frames may pass in
  // between. Start and end are both noticed on whole frames, hence the tolerance of two.
  double start = engine().time().time;
  ASSERT_TRUE(StepUntil([&] { return monkey->playerStates == PlayerStates::Run; }, 2));
  EXPECT_NEAR(engine().time().time - start, 0.75, 2 * kFrame)
      << "the landing's end must not restart the roll";
}

}  // namespace
