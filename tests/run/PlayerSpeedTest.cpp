// Speed and distance: endless tiers, the saved endless metres, level-mode speeds.
#include <cmath>

#include "tests/run/RunFixture.h"

namespace {

// Checks how speed and metres come from the monkey's position, the mode and the level. The mode,
// the level and any saved metres are set before Build, so that they are in place when the monkey
// starts.
class PlayerSpeedTest : public RunFixture {};

// A distance and the endless speed tier expected for it.
struct TierCase {
  float metres;
  int tier;
};

TEST_F(PlayerSpeedTest, EndlessSpeedTierByDistance) {
  Build();
  Begin();
  ASSERT_FLOAT_EQ(monkey->distanceSteps, 500);
  // One tier per 500 m, rounded down and held between 0 and 2: 499.9 stays in tier 0, 500 reaches
  // tier 1, 100000 would be tier 200 but stops at 2, and -600 gives 0 instead of a negative tier.
  const TierCase cases[] = {{0, 0},    {499.9f, 0}, {500, 1}, {999.9f, 1}, {1000, 2},
                            {1500, 2}, {100000, 2}, {-10, 0}, {-600, 0}};
  for (const TierCase& c : cases) EXPECT_EQ(monkey->SpeedTier(c.metres), c.tier) << c.metres << " m";
}

TEST_F(PlayerSpeedTest, EndlessRunSpeedFollowsTheMonkeysPosition) {
  Modules::runEndless = true;
  struct Case {
    float x;
    float speed;
  };
  // The speed is 5 plus the tier, so 499.9 gives 5, 500 gives 6 and 2500 gives 7.
  for (const Case& c : {Case{499.9f, 5}, Case{500, 6}, Case{2500, 7}}) {
    SCOPED_TRACE(c.x);
    TearDown();
    SetUp();
    // Set again for each round, so the case does not depend on what SetUp leaves in this static
    // flag.
    Modules::runEndless = true;
    Build(c.x, c.x - 20, c.x + 20);
    Begin(false);
    monkey->playerStates = PlayerStates::Idle;  // stand still: the position decides
    body->SetVelocity({0, 0});
    // Put back after Begin, because even a short run during start-up could carry the first case
    // from 499.9 over the 500 m border.
    monkey->transform().SetPosition({c.x, 0.9f});
    Step();
    EXPECT_FLOAT_EQ(monkey->runSpeed, c.speed);
  }
}

TEST_F(PlayerSpeedTest, SavedEndlessMetresContinueOnceAndTheKeyResets) {
  Modules::runEndless = true;
  SaveLoadData::SaveData("EndlessMetter", "1200", true);
  Build(3.4f);
  engine().EndConstruction();
  Step();
  EXPECT_EQ(monkey->startPointValue(), 1200);
  // The saved metres are used up by the start that reads them; left in place, they would be added
  // again next time.
  EXPECT_EQ(SaveLoadData::LoadData("EndlessMetter", true), "0");
  // The sum is cut to whole metres after adding: 3.4 + 1200 gives 1203, or slightly more if the
  // monkey has moved.
  int x = static_cast<int>(monkey->transform().position().x + 1200);
  EXPECT_EQ(page->numMetter, x);
  EXPECT_EQ(monkey->lastMetres(), x);
  EXPECT_GE(page->numMetter, 1203);
}

TEST_F(PlayerSpeedTest, MalformedSavedMetresStartFromZero) {
  Modules::runEndless = true;
  // Begins with digits on purpose: the value as a whole has to be refused, not read as 12.
  SaveLoadData::SaveData("EndlessMetter", "12ab", true);
  Build(3);
  engine().EndConstruction();
  Step();
  EXPECT_EQ(monkey->startPointValue(), 0);
  EXPECT_EQ(SaveLoadData::LoadData("EndlessMetter", true), "0");
  EXPECT_EQ(page->numMetter, 3);
}

TEST_F(PlayerSpeedTest, LevelModeRunSpeedAndRunAnimationSpeed) {
  struct Case {
    int level;
    float runSpeed;
    float animSpeed;
  };
  // The speed is 5 + 0.04 per level, at most 8: level 60 gives 7.4, and level 90 would give 8.6
  // but stops at 8. The animation runs at 1.35 + 0.17 for each unit of speed above 5, so 8 gives
  // 1.86.
  for (const Case& c : {Case{1, 5.04f, 1.3568f}, Case{60, 7.4f, 1.758f}, Case{90, 8, 1.86f}}) {
    SCOPED_TRACE(c.level);
    TearDown();
    SetUp();
    Modules::levelRun = c.level;
    Build();
    Begin();
    Step(3);
    EXPECT_NEAR(monkey->runSpeed, c.runSpeed, 1e-5);
    EXPECT_NEAR(body->velocity().x, c.runSpeed, 1e-4);
    // The idle pose already plays "run" (at 1.5); the level's run speed shows from the next landing.
    monkey->Jump();
    Land();
    ASSERT_TRUE(StepUntil([&] { return anim->current() == "run"; }));
    EXPECT_NEAR(TrackSpeed(), c.animSpeed, 1e-5);
  }
}

TEST_F(PlayerSpeedTest, EndlessRunAnimationKeepsItsBaseSpeed) {
  Modules::runEndless = true;
  // In level mode this level would raise the animation speed to about 1.62; endless mode has to
  // ignore it and stay at 1.35.
  Modules::levelRun = 40;
  Build();
  Begin();
  Step(3);
  monkey->Jump();
  Land();
  ASSERT_TRUE(StepUntil([&] { return anim->current() == "run"; }));
  EXPECT_FLOAT_EQ(monkey->updateSpeedValue(), 0);
  EXPECT_NEAR(TrackSpeed(), 1.35f, 1e-6);
}

TEST_F(PlayerSpeedTest, IdleStandsStillWithTheFastRunAnimation) {
  Build();
  Begin();
  Step(3);
  monkey->Jump();  // any other animation first: "run" is not restarted at a new speed
  monkey->playerStates = PlayerStates::Idle;
  Step(3);
  EXPECT_FLOAT_EQ(body->velocity().x, 0);
  EXPECT_EQ(anim->current(), "run");
  EXPECT_FLOAT_EQ(TrackSpeed(), 1.5f);
}

}  // namespace

#include "run/GroundController.h"

namespace {

// Checks the progress shown on the page, which needs a ground controller with an end marker in the
// scene.
class PlayerProgressTest : public RunFixture {};

TEST_F(PlayerProgressTest, LevelProgressIsThePositionOverTheEndMarker) {
  Build(10);
  vp::GameObject* end = engine().CreateGameObject("EndGround");
  end->transform().SetPosition({40, 0});
  vp::GameObject* g = engine().CreateGameObject("Ground controller");
  auto* ground = g->AddComponent<GroundController>();
  ground->endGround = end;
  Begin(false);
  monkey->playerStates = PlayerStates::Idle;
  body->SetVelocity({0, 0});
  Step(2);
  EXPECT_NEAR(page->numProcess, monkey->transform().position().x / 40, 1e-4);
  // The check above compares with the monkey's current position; this one pins the number itself,
  // 10 / 40 = 0.25, and so also shows that the idle monkey stayed where it was put.
  EXPECT_NEAR(page->numProcess, 0.25f, 0.01f);
}

}  // namespace
