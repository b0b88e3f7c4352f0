// The animation player: no restarts, the end call timing, switching off and distance switching.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Paths.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "run/AnimationControl.h"
#include "run/CameraFollow.h"
#include "run/PlayerController.h"

namespace {

// Gives a test an engine of its own with a monkey in it, from which the actors measure their
// distance. Actors are added while construction is still open, and Begin then closes it and runs
// the first frame, so Actor has to be called before Begin.
class AnimationControlTest : public ::testing::Test {
 protected:
  // Finer than the 0.02 s the distance tests step by, so that end calls can be timed to within a
  // few frames.
  static constexpr double kFrame = 0.005;

  void SetUp() override {
    vp::Paths::SetAssetRoots({VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
    // Drops skeletons cached earlier, so that TestRig is loaded from the roots just set.
    vp::SkeletonData::ClearCache();
    scope_ = std::make_unique<vp::EngineScope>();
    engine().BeginConstruction();
    vp::GameObject* m = engine().CreateGameObject("Monkey");
    monkey_ = m->AddComponent<PlayerController>();
  }
  void TearDown() override { scope_.reset(); }
  vp::Engine& engine() { return vp::Engine::Get(); }

  // An actor at x with its skeleton ("TestRig") on a child.
  AnimationControl* Actor(float x, bool isPlayer = false) {
    vp::GameObject* go = engine().CreateGameObject("Actor");
    go->transform().SetPosition({x, 0});
    vp::GameObject* art = engine().CreateGameObject("Art", &go->transform());
    auto* s = art->AddComponent<vp::SkeletonAnimation>();
    s->skeletonDataName = "TestRig";
    auto* a = go->AddComponent<AnimationControl>();
    // Set before construction ends, so the component starts out already knowing whether it is the
    // player's and which skeleton it drives.
    a->isPlayer = isPlayer;
    a->skeletonAnimation = s;
    return a;
  }
  void Begin() {
    engine().EndConstruction();
    engine().Step(kFrame);
  }
  // Reads the length from the skeleton data, so the tests hold if the rig is changed. An unknown
  // name records a failure and returns 0, and the test carries on.
  float Duration(const char* name) {
    auto data = vp::SkeletonData::Load("TestRig");
    for (const auto& a : data->animations())
      if (a.name == name) return a.duration;
    ADD_FAILURE() << name;
    return 0;
  }

  std::unique_ptr<vp::EngineScope> scope_;
  PlayerController* monkey_ = nullptr;
};

TEST_F(AnimationControlTest, RequestingThePlayingAnimationEveryFrameStartsItOnce) {
  AnimationControl* a = Actor(0, true);
  Begin();
  float d = Duration("swing");
  // Play returns the running time at the given speed when it starts something, and 0 when it does
  // not. The loop below relies on that 0.
  EXPECT_FLOAT_EQ(a->Play("swing", true, 1.5f), d / 1.5f);
  auto* track = a->skeletonAnimation->state()->current();
  ASSERT_NE(track, nullptr);
  EXPECT_FLOAT_EQ(track->timeScale, 1.5f);
  for (int i = 0; i < 10; ++i) {
    engine().Step(kFrame);
    EXPECT_FLOAT_EQ(a->Play("swing", true, 1.5f), 0);
  }
  EXPECT_GT(a->skeletonAnimation->state()->current()->trackTime, 0) << "not restarted";
}

TEST_F(AnimationControlTest, EndCallComesAfterTheLengthDividedByTheSpeedAgain) {
  for (float speed : {1.0f, 1.5f, 0.5f}) {
    SCOPED_TRACE(speed);
    // Rebuilds the engine for each speed, so no animation or pending call from the previous round
    // is left over.
    TearDown();
    SetUp();
    AnimationControl* a = Actor(0, true);
    Begin();
    bool called = false;
    double start = engine().time().time;
    float length = a->Play("grow", false, speed, [&] { called = true; });
    // The speed is applied twice: a 3 s animation at speed 1.5 has a length of 2 s, and its end
    // call comes after 2 / 1.5 = 1.33 s. At 0.5 the wait is four times the duration.
    float wait = length / speed;  // duration / speed^2
    EXPECT_FLOAT_EQ(length, Duration("grow") / speed);
    // The call must not come until two frames before the expected time. The loop after this one
    // then allows it four more frames, which absorbs rounding to whole frames.
    while (engine().time().time - start < wait - 2 * kFrame) {
      engine().Step(kFrame);
      ASSERT_FALSE(called) << "at " << engine().time().time - start << " of " << wait;
    }
    for (int i = 0; i < 4 && !called; ++i) engine().Step(kFrame);
    EXPECT_TRUE(called);
  }
}

TEST_F(AnimationControlTest, AFarActorPlaysNothingAndItsEndCallNeverRuns) {
  // The monkey stands at 0, so 20 is outside the window. Play then returns 0, records no name and
  // drops the end call.
  AnimationControl* a = Actor(20);
  Begin();
  EXPECT_FALSE(a->skeletonOn());
  bool called = false;
  EXPECT_FLOAT_EQ(a->Play("grow", false, 1, [&] { called = true; }), 0);
  engine().StepSeconds(Duration("grow") * 2, kFrame);
  EXPECT_FALSE(called);
  EXPECT_EQ(a->current(), "");
}

TEST_F(AnimationControlTest, AOneShotIsNotStartedTwiceUntilAnotherNameWasPlayed) {
  AnimationControl* a = Actor(0);
  Begin();
  engine().Step(0.02);  // the first physics step switches a near actor on
  ASSERT_TRUE(a->skeletonOn());
  EXPECT_GT(a->Play("grow", false, 1), 0);
  // The animation has run out by now, yet its name is still remembered as the last one played, and
  // that is what blocks the repeat.
  engine().StepSeconds(Duration("grow") + 0.1, kFrame);
  EXPECT_FLOAT_EQ(a->Play("grow", false, 1), 0) << "played once, not again";
  EXPECT_GT(a->Play("swing", true, 1), 0);
  EXPECT_GT(a->Play("grow", false, 1), 0) << "another name in between makes it playable";
}

TEST_F(AnimationControlTest, StartingWithoutAnEndCallLeavesThePendingOne) {
  AnimationControl* a = Actor(0, true);
  Begin();
  int calls = 0;
  a->Play("grow", false, 1, [&] { ++calls; });
  // Changes the animation but not the pending call, which still fires at the time set for "grow".
  a->Play("swing", true, 1);
  EXPECT_TRUE(a->hasPendingEnd());
  engine().StepSeconds(Duration("grow") + 0.05, kFrame);
  EXPECT_EQ(calls, 1);
  a->Play("grow", false, 1, [&] { calls += 10; });
  a->Play("swing", false, 1, [&] { calls += 100; });  // replaces the pending call
  // Waits out the longer of the two. Only the replacement may run, giving 1 + 100 = 101, where 111
  // would mean both did.
  engine().StepSeconds(std::max(Duration("grow"), Duration("swing")) + 0.05, kFrame);
  EXPECT_EQ(calls, 101);
}

// dx is how far the actor is ahead of the monkey. The skeleton is on from 15 ahead, that value
// included, down to but not including 5 behind.
TEST_F(AnimationControlTest, DistanceSwitchingAtSixteenFifteenAndMinusFive) {
  AnimationControl* a = Actor(16);
  Begin();
  struct Step {
    float dx;
    bool on;
  };
  // The monkey moves; the actor stays at x = 16.
  for (const Step& s : {Step{16, false}, Step{15.5f, false}, Step{15, true}, Step{0, true}, Step{-4.9f, true},
                        Step{-5, false}, Step{-10, false}}) {
    monkey_->transform().SetPosition({16 - s.dx, 0});
    engine().Step(0.02);
    EXPECT_EQ(a->skeletonOn(), s.on) << "dx " << s.dx;
  }
}

TEST_F(AnimationControlTest, AWiderViewWidensTheWindowSoNothingPopsInSight) {
  // The play scene's framing: 5.5 half height at 16:9 (9.78 half width), 6 ahead of the monkey,
  // so the picture runs from 3.78 behind it to 15.78 ahead; 3 more for the actors' art.
  vp::GameObject* camGo = engine().CreateGameObject("Camera");
  camGo->AddComponent<vp::Camera>()->orthographicSize = 5.5f;
  auto* follow = camGo->AddComponent<CameraFollow>();
  follow->offset = {6, 0};
  follow->smoothTime = 0.0001f;  // on the spot, so each step's view is exact
  AnimationControl* a = Actor(100);
  Begin();
  struct Step {
    float dx;
    bool on;
  };
  // The window is the view plus 3 on either side: 15.78 + 3 = 18.78 ahead and 3.78 + 3 = 6.78
  // behind. So 18.5 and -6.5 are on, while 19 and -7 are off.
  for (const Step& s :
       {Step{19, false}, Step{18.5f, true}, Step{0, true}, Step{-6.5f, true}, Step{-7, false}}) {
    monkey_->transform().SetPosition({100 - s.dx, 0});
    engine().Step(0.02);
    engine().Step(0.02);  // the camera moves, then the actors see its view
    EXPECT_EQ(a->skeletonOn(), s.on) << "dx " << s.dx;
  }
}

TEST_F(AnimationControlTest, ThePlayersSkeletonIsNeverSwitchedOff) {
  // 100 ahead and later 100 behind both lie far outside the window, so only isPlayer keeps the
  // skeleton on.
  AnimationControl* a = Actor(100, true);
  Begin();
  engine().Step(0.02);
  EXPECT_TRUE(a->skeletonOn());
  monkey_->transform().SetPosition({200, 0});
  engine().Step(0.02);
  EXPECT_TRUE(a->skeletonOn());
}

}  // namespace
