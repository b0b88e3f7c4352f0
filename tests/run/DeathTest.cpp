// Death: what a deadly contact costs on each ride, the lucky charm, the death animation and
// drawing order by cause, and the revival (over ground and over water).
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Trace.h"
#include "platform/render/SkeletonRenderer.h"
#include "tests/run/RunFixture.h"

namespace {

// Each test feeds Dead a cause and reads the result from the monkey's state, its animation, the
// renderer or the trace. Build makes the monkey and its skeleton, Begin starts the run and Land
// waits for the ground, so the calls belong in that order. Tests that go through several cases
// call TearDown and SetUp for each one, because a death or a lost ride would otherwise carry over;
// afterwards everything has to be built again.
class DeathTest : public RunFixture {
 protected:
  void BuildAndRun() {
    Build();
    renderer = skeleton->gameObject()->AddComponent<vp::SkeletonRenderer>();
    Begin();
    Land();
  }
  vp::SkeletonRenderer* renderer = nullptr;
};

// The first contact ends every ride, but on the rhino, skateboard and boar the monkey survives it.
// A second contact, now without a ride, has to kill.
TEST_F(DeathTest, ADeadlyContactCostsTheRideOnTheRhinoSkateboardAndBoarOnly) {
  struct Case {
    const char* ride;
    std::function<void(PlayerController&)> start;
    bool dies;
  };
  const Case cases[] = {
      {"none", [](PlayerController&) {}, true},
      {"rhino", [](PlayerController& p) { p.ChangeToRhino(); }, false},
      {"skateboard", [](PlayerController& p) { p.ChangeToSkateboard(); }, false},
      {"boar", [](PlayerController& p) { p.ChangeToBoar(); }, false},
      {"pogo", [](PlayerController& p) { p.ChangeToPogo(); }, true},
      {"parachute", [](PlayerController& p) { p.ChangeToParachute(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ride);
    TearDown();
    SetUp();
    BuildAndRun();
    c.start(*monkey);
    Step();
    // Taken after the ride has begun, so that a hop added by the contact itself would show.
    int jumps = monkey->jumpCount;
    monkey->Dead("Rock");
    EXPECT_EQ(monkey->playerStates == PlayerStates::Dead, c.dies);
    EXPECT_FALSE(monkey->usingRhino || monkey->usingSkateboard || monkey->usingBoar || monkey->usingPogo ||
                 monkey->usingParachute)
        << "every ride ends";
    if (!c.dies) {
      EXPECT_EQ(monkey->jumpCount, jumps) << "knocked off without a hop";
      monkey->Dead("Rock");
      EXPECT_EQ(monkey->playerStates, PlayerStates::Dead) << "the next deadly contact kills";
    }
  }
}

TEST_F(DeathTest, TheLuckyCharmSavesOnceAndSurfsAwayFromTheWave) {
  Modules::luckyCharm = true;
  Build();
  AddDataManager();
  Begin();
  Modules::luckyCharm = true;  // the data manager loaded the saved specials
  // Comes after the flag is set again, so the monkey's reset happens with the charm in place.
  monkey->ResetState();
  Land();
  monkey->Dead("Wave");
  EXPECT_NE(monkey->playerStates, PlayerStates::Dead);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Surf) << "the monkey surfs away from the wave";
  EXPECT_TRUE(monkey->usingProtect);
  // The charm is used up by the first save, which is why the second wave below kills.
  EXPECT_FLOAT_EQ(monkey->totalLuckyCharmValue(), 0);
  Seconds(1.6);
  monkey->Dead("Wave");
  EXPECT_EQ(monkey->playerStates, PlayerStates::Dead) << "one save per run";
}

TEST_F(DeathTest, AnimationSoundAndDrawingOrderByCause) {
  struct Case {
    const char* type;
    std::vector<std::string> animations;
    bool sound;
    int order;
  };
  const Case cases[] = {
      {"Fire", {"die4"}, false, 2},         {"StoneColumn", {"die2", "die3"}, true, 2},
      {"Cliff", {"die2", "die3"}, true, 2}, {"", {"die1"}, false, 2},
      {"River", {"die1"}, false, -7},       {"Wave", {"die1"}, false, 2},
      {"Crash", {"die2"}, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    TearDown();
    SetUp();
    BuildAndRun();
    monkey->deadClips = {"Sounds/death"};
    monkey->Dead(c.type);
    EXPECT_NE(std::find(c.animations.begin(), c.animations.end(), anim->current()), c.animations.end())
        << anim->current();
    EXPECT_EQ(renderer->sortingOrder, c.order);
    EXPECT_FLOAT_EQ(vy(), -5);
    EXPECT_EQ(vp::Audio::system().Find("Sounds/death").has_value(), c.sound);
  }
}

TEST_F(DeathTest, DeathEndsPowerUpsAndEmptiesTheSurfGauge) {
  BuildAndRun();
  monkey->UsingMagnet();
  monkey->UsingProtect(false, true, -1);
  monkey->CancelProtect();  // a shield would turn the contact into a smash in the actors
  // Two bananas go into the gauge first, so the zero checked at the end comes from the death.
  monkey->EatBanana();
  monkey->EatBanana();
  monkey->Dead("Spider");
  EXPECT_FALSE(monkey->usingMagnet);
  EXPECT_EQ(monkey->sBananaCountValue(), 0);
}

// The same river death is revived twice, and only the water box differs: without it the monkey
// runs on, with it the monkey surfs.
TEST_F(DeathTest, RevivalOverWaterSurfsAndOverGroundRuns) {
  for (bool overWater : {false, true}) {
    SCOPED_TRACE(overWater ? "water" : "ground");
    TearDown();
    SetUp();
    // The trace lies in the test's own folder and is opened again for each pass, after SetUp.
    auto file = dir_ / "trace.jsonl";
    ASSERT_TRUE(vp::Trace::Open(file.string()));
    Build();
    renderer = skeleton->gameObject()->AddComponent<vp::SkeletonRenderer>();
    // Water under the ground, only seen by the revival's water ray.
    if (overWater) Box("Water", {0, -3}, {400, 1}, "Water");
    Begin();
    Land();
    monkey->Dead("River");
    ASSERT_EQ(monkey->playerStates, PlayerStates::Dead);
    // Confirms that the monkey is drawn behind first, so the later check for 2 proves a change.
    ASSERT_EQ(renderer->sortingOrder, -7);
    // The revival waits until the page has counted the death.
    ASSERT_TRUE(StepUntil([&] { return page->deaths() == 1; }, 3));
    // Set by hand so that the step after the revival runs at normal speed.
    vp::Time::SetTimeScale(1);
    monkey->UsingRevival();
    Step();
    vp::Trace::Close();
    EXPECT_EQ(monkey->playerStates, overWater ? PlayerStates::Surf : PlayerStates::Run);
    EXPECT_EQ(renderer->sortingOrder, 2) << "drawn in front again";
    EXPECT_TRUE(monkey->usingProtect);
    bool traced = false;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
      traced = traced || vp::Json::parse(line).value("event", "") == "revive";
    EXPECT_TRUE(traced);
  }
}

// A runner held against a face it cannot climb crashes after a second of no progress and the
// page opens the revive offer; standing still on purpose, being slowed or a pause is no crash.
TEST_F(DeathTest, HeldAgainstAFaceForASecondCrashesIntoTheReviveOffer) {
  struct Case {
    const char* what;
    bool wall;
    bool run;
    float timeScale;
    bool crashes;
  };
  const Case cases[] = {
      {"running into a wall", true, true, 1, true},
      {"standing in Idle at the wall (Ready?)", true, false, 1, false},
      {"paused against the wall", true, true, 0, false},
      {"running on open ground", false, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Build();
    renderer = skeleton->gameObject()->AddComponent<vp::SkeletonRenderer>();
    if (c.wall) Box("Wall", {2.5f, 2}, {1, 4});
    Begin(c.run);
    if (c.run) Land();
    StepUntil([&] { return !c.wall || monkey->heldAgainstFaceTime() > 0; }, 2);
    vp::Time::SetTimeScale(c.timeScale);
    Seconds(0.9);
    EXPECT_NE(monkey->playerStates, PlayerStates::Dead) << "not before a second has passed";
    Seconds(2.5);
    EXPECT_EQ(monkey->playerStates == PlayerStates::Dead, c.crashes);
    EXPECT_EQ(page->deaths(), c.crashes ? 1 : 0) << "the revive offer comes up";
    if (c.crashes) {
      EXPECT_EQ(anim->current(), "die2");
      EXPECT_LT(monkey->transform().position().x, 2) << "it stayed at the face";
    }
  }
}

// A slowdown that still lets the monkey creep forward, and a jump up the face, are progress.
TEST_F(DeathTest, SlowProgressAndClimbingAFaceAreNoCrash) {
  BuildAndRun();
  monkey->CutRate(-4, 5);  // 1 m/s left of the run speed
  Seconds(3);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Run);
  EXPECT_GT(monkey->transform().position().x, 2.5f);

  TearDown();
  SetUp();
  Build();
  // A step 1.5 m high: held at its face, the player jumps onto it before the second is up.
  Box("Step", {6.5f, 0.75f}, {5, 1.5f});
  Begin();
  Land();
  ASSERT_TRUE(StepUntil([&] { return monkey->heldAgainstFaceTime() > 0.5f; }, 3));
  monkey->Jump();
  Seconds(2);
  EXPECT_NE(monkey->playerStates, PlayerStates::Dead);
  EXPECT_GT(monkey->transform().position().x, 6);
}

}  // namespace
