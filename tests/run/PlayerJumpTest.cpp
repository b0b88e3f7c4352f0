// Jumping: the first jump, the double jump, the ignored third, running off a ledge, landing.
#include "tests/run/RunFixture.h"

namespace {

// Counts launches through jumpCount and checks the vertical speed directly after each request,
// before gravity can change it. Landing has to bring the count back to zero, and the double-jump
// mission may only rise on the second launch in the air.
class PlayerJumpTest : public RunFixture {};

TEST_F(PlayerJumpTest, GroundJumpThenDoubleJumpThenThirdIgnored) {
  Build();
  Begin();
  TrackMission(MISSION_TYPE::Doublejump);
  Step(5);
  ASSERT_TRUE(monkey->isGrounded());

  monkey->Jump();
  EXPECT_EQ(monkey->playerStates, PlayerStates::Jump);
  EXPECT_EQ(monkey->jumpCount, 1);
  EXPECT_FLOAT_EQ(vy(), kJumpSpeed);
  EXPECT_EQ(anim->current(), "jump_up");

  Seconds(0.3);
  ASSERT_FALSE(monkey->isGrounded());
  // Gravity must have slowed the first jump by now, otherwise the full speed seen after the second
  // request would prove nothing.
  ASSERT_LT(vy(), kJumpSpeed);
  monkey->Jump();
  EXPECT_EQ(monkey->jumpCount, 2);
  EXPECT_FLOAT_EQ(vy(), kJumpSpeed) << "the double jump launches at full speed again";
  EXPECT_EQ(anim->current(), "jump_down");
  EXPECT_EQ(MissionCount(MISSION_TYPE::Doublejump), 1);

  Seconds(0.2);
  // Taken immediately before the request and compared without a step, so gravity cannot account
  // for any difference.
  float before = vy();
  monkey->Jump();
  EXPECT_EQ(monkey->jumpCount, 2);
  EXPECT_FLOAT_EQ(vy(), before) << "a third jump in the air is ignored";
  EXPECT_EQ(MissionCount(MISSION_TYPE::Doublejump), 1);

  Land();
  EXPECT_EQ(monkey->jumpCount, 0);
  monkey->Jump();
  EXPECT_EQ(monkey->jumpCount, 1) << "grounded again, jumping works";
  EXPECT_FLOAT_EQ(vy(), kJumpSpeed);
}

TEST_F(PlayerJumpTest, RunningOffALedgeGivesAFullFirstJumpThenTheCountedDoubleJump) {
  // The monkey starts at 0 on ground that reaches from -20 to 1.5, so it soon runs off the edge
  // without having jumped.
  Build(0, -20, 1.5f);
  Begin();
  TrackMission(MISSION_TYPE::Doublejump);
  ASSERT_TRUE(StepUntil([&] { return !monkey->isGrounded(); }));
  Seconds(0.1);
  // Leaving the ground by falling does not use up a jump, so the next request counts as the first
  // one and not as a double jump.
  ASSERT_EQ(monkey->jumpCount, 0);
  ASSERT_LT(vy(), 0);

  monkey->Jump();
  EXPECT_EQ(monkey->jumpCount, 1);
  EXPECT_FLOAT_EQ(vy(), kJumpSpeed);
  EXPECT_EQ(MissionCount(MISSION_TYPE::Doublejump), 0) << "the first jump in the air is not a double jump";

  Seconds(0.2);
  monkey->Jump();
  EXPECT_EQ(monkey->jumpCount, 2);
  EXPECT_FLOAT_EQ(vy(), kJumpSpeed);
  EXPECT_EQ(MissionCount(MISSION_TYPE::Doublejump), 1);
}

TEST_F(PlayerJumpTest, LandingResetsTheCountSoALaterLedgeStillGivesAFirstJump) {
  // The ledge is moved out to 14 to leave room for a double jump and its landing before the ground
  // ends.
  Build(0, -20, 14);
  Begin();
  TrackMission(MISSION_TYPE::Doublejump);
  Step(5);
  monkey->Jump();
  Seconds(0.3);
  monkey->Jump();
  ASSERT_EQ(monkey->jumpCount, 2);
  Land();
  ASSERT_LT(monkey->transform().position().x, 14) << "the fixture must land before the ledge";
  ASSERT_TRUE(StepUntil([&] { return !monkey->isGrounded(); }));
  Seconds(0.1);

  monkey->Jump();
  EXPECT_EQ(monkey->jumpCount, 1);
  EXPECT_FLOAT_EQ(vy(), kJumpSpeed);
  EXPECT_EQ(MissionCount(MISSION_TYPE::Doublejump), 1) << "only the earlier double jump counted";
}

TEST_F(PlayerJumpTest, RhinoJumpsFourHigherAndHasNoDoubleJump) {
  Build();
  Begin();
  Step(5);
  monkey->usingRhino = true;
  monkey->Jump();
  EXPECT_FLOAT_EQ(vy(), kJumpSpeed + 4);
  Seconds(0.3);
  // The monkey must still be rising here, so that the zero speed afterwards is clearly the stop
  // made by the second request.
  ASSERT_GT(vy(), 0);
  monkey->Jump();
  EXPECT_FLOAT_EQ(vy(), 0) << "a second request on the rhino stops the rise";
  EXPECT_EQ(monkey->jumpCount, 1);
}

TEST_F(PlayerJumpTest, JumpRequestsAreIgnoredWhileSurfingOrDead) {
  Build();
  Begin();
  Step(5);
  monkey->Surf(true);
  ASSERT_EQ(monkey->playerStates, PlayerStates::Surf);
  // The request is tried both with and without a launch value across the two states, since neither
  // form may get past the state check.
  monkey->Jump(0);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Surf);
  EXPECT_EQ(monkey->jumpCount, 0);

  monkey->playerStates = PlayerStates::Dead;
  monkey->Jump();
  monkey->Jump(5);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Dead);
  EXPECT_EQ(monkey->jumpCount, 0);
}

TEST_F(PlayerJumpTest, LandingFromAJumpReturnsToRun) {
  Build();
  Begin();
  Step(5);
  monkey->Jump();
  ASSERT_TRUE(StepUntil([&] { return vy() < 0; }));
  EXPECT_EQ(monkey->playerStates, PlayerStates::Jump);
  Land();
  EXPECT_EQ(monkey->playerStates, PlayerStates::Run);
  // The landing animation may still be playing when the state is already Run, so either name is
  // accepted.
  EXPECT_TRUE(anim->current() == "run" || anim->current() == "jump_ down_2") << anim->current();
}

}  // namespace
