/*
 * Steps the engine by hand with chosen frame lengths and checks how real seconds become scaled
 * time and fixed updates. No test waits on the wall clock, so the counts repeat from run to run.
 * The later tests cover seeded random draws and what happens when one system creates another in
 * the middle of an update.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

using namespace vp;
using coretest::Recorder;

struct FixedCase {
  float timeScale;
  double seconds;
  // Equals seconds * timeScale / 0.02: for one second at half speed, 1 * 0.5 / 0.02 = 25.
  int expectedFixed;
};

class FixedStepTest : public ::testing::TestWithParam<FixedCase> {};

// The fixed step is 0.02 s of scaled time, whatever the frame rate.
TEST_P(FixedStepTest, CountsFollowScaledTime) {
  const FixedCase& c = GetParam();
  EngineScope scope;
  auto* r = Engine::Get().CreateGameObject("g")->AddComponent<Recorder>();
  Engine::Get().Step(1.0 / 60);  // Start
  // The first frame may already have run a fixed step, so counting starts from zero after it.
  r->fixedUpdates = 0;
  Time::SetTimeScale(c.timeScale);
  Engine::Get().StepSeconds(c.seconds);
  // One step of slack, because that first frame can leave part of a step pending: 1/60 s is about
  // 0.0167 of the 0.02 needed.
  EXPECT_NEAR(r->fixedUpdates, c.expectedFixed, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, FixedStepTest,
                         ::testing::Values(FixedCase{1, 1, 50}, FixedCase{0.5f, 1, 25}, FixedCase{0, 10, 0},
                                           FixedCase{0.00001f, 100, 0}, FixedCase{0.0001f, 400, 2},
                                           FixedCase{2, 1, 100}));

TEST(Time, DeltaScaledRealUnscaledAndFrameCount) {
  EngineScope scope;
  Time::SetTimeScale(0.5f);
  Engine::Get().StepFrames(60, 1.0 / 60);
  EXPECT_NEAR(Time::time(), 0.5, 1e-3);
  EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-3);
  // Even this clock follows the stepped time: the 60 frames take far less than a second to run,
  // yet it reads 1.
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-3);
  EXPECT_NEAR(Time::deltaTime(), 1.0 / 120, 1e-6);
  EXPECT_EQ(Time::frameCount(), 60);
  Time::SetTimeScale(0.00001f);
  // The scaled delta is 1/60 * 0.00001, about 1.7e-7, which lies between the two bounds below.
  Engine::Get().Step(1.0 / 60);
  EXPECT_GT(Time::deltaTime(), 0.0f) << "tiny scales still advance";
  EXPECT_LT(Time::deltaTime(), 1e-6f);
}

TEST(Time, CatchUpIsCappedAfterAStall) {
  EngineScope scope;
  auto* r = Engine::Get().CreateGameObject("g")->AddComponent<Recorder>();
  Engine::Get().Step(1.0 / 60);
  r->fixedUpdates = 0;
  Engine::Get().Step(2.0);  // a two-second stall
  // Two seconds hold 100 fixed steps, but a single frame may run no more than 5 of them.
  EXPECT_LE(r->fixedUpdates, 5);
  Engine::Get().Step(1.0 / 60);
  // Five from the stall plus at most two for an ordinary frame. A kept backlog would add another
  // five here.
  EXPECT_LE(r->fixedUpdates, 7) << "the backlog is dropped, not replayed";
}

TEST(Random, SameSeedSameDrawsAndRanges) {
  Random::Seed(42);
  std::vector<int> a;
  for (int i = 0; i < 100; ++i) a.push_back(Random::Range(0, 10));
  Random::Seed(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 10), a[static_cast<size_t>(i)]);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    sawMin |= v == 3;
    // The upper bound of the integer range is exclusive, so 5 is the largest draw from 3 to 6. The
    // float range may also return its upper end.
    sawMax |= v == 5;
    float f = Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawMin && sawMax);
  EXPECT_EQ(Random::Range(5, 5), 5) << "empty range gives min";
}

namespace {
struct LateSystem : EngineSystem {
  int updates = 0;
  // Below the 10 of the system that creates it, so in a walk by rising order its place is ahead of
  // the one already running.
  int Order() const override { return -10; }
  void Update() override { ++updates; }
};
struct EagerSystem : EngineSystem {
  int Order() const override { return 10; }
  // First use of another system from inside a hook, as a UI handler starting a tween would.
  void Update() override { Engine::Get().System<LateSystem>(); }
};
}  // namespace

TEST(EngineSystems, ASystemMadeInsideAHookJoinsAfterTheWalkInOrder) {
  EngineScope scope;
  Engine::Get().System<EagerSystem>();
  Engine::Get().Step(1.0 / 60);
  // FindSystem does not create anything. System would make the missing object itself and hide a
  // failure.
  auto* late = Engine::Get().FindSystem<LateSystem>();
  ASSERT_NE(late, nullptr) << "usable at once";
  EXPECT_EQ(late->updates, 0) << "not run in the walk that made it";
  Engine::Get().Step(1.0 / 60);
  EXPECT_EQ(late->updates, 1);
}
