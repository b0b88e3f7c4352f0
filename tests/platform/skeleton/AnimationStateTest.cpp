/*
 * Plays the test rig's animations through AnimationState with chosen time steps and checks which
 * callbacks fire, in what order, and where the track's clock ends up. The fixture's handlers turn
 * callbacks into strings in one shared log, which Take empties between steps. Update moves the
 * clock and fires the callbacks, while Apply writes the pose to a Skeleton, so tests about bones
 * call both in that order. Most steps are binary fractions such as 0.125, which add up without
 * rounding and land exactly on key times.
 */
#include <gtest/gtest.h>

#include <limits>

#include "SkeletonTestUtil.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"

namespace vp {
namespace {

// "swing" of the test rig lasts 1 s with events start@0, step@0.25, step@0.75 and end@1.
class AnimationStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The asset location has to be set before Load looks up the rig by name.
    test::UseRepoAssets();
    data = SkeletonData::Load("TestRig");
    ASSERT_TRUE(data);
    state = std::make_unique<AnimationState>(data);
    state->event = [this](const TrackEntry& t, const Event& e) {
      fired.push_back(e.name + "@" + std::to_string(e.time).substr(0, 4) + "/" + t.animation->name);
    };
    state->complete = [this](const TrackEntry& t) { fired.push_back("complete/" + t.animation->name); };
  }
  // Returns the log and leaves it empty, so an expectation covers just what fired since the
  // previous Take.
  std::vector<std::string> Take() { return std::exchange(fired, {}); }

  std::shared_ptr<const SkeletonData> data;
  std::unique_ptr<AnimationState> state;
  std::vector<std::string> fired;
};

using Names = std::vector<std::string>;

TEST_F(AnimationStateTest, LoopFiresEventsAndCompletionOncePerLoop) {
  ASSERT_TRUE(state->SetAnimation("swing", true));
  // An event at time 0 fires on the first update even when no time passes. The second zero step
  // must not fire it again.
  state->Update(0);
  EXPECT_EQ(Take(), Names{"start@0.00/swing"});
  state->Update(0);
  EXPECT_EQ(Take(), Names{});
  state->Update(0.25f);
  EXPECT_EQ(Take(), Names{"step@0.25/swing"});
  state->Update(0.5f);
  EXPECT_EQ(Take(), Names{"step@0.75/swing"});
  // The end of one loop and the start of the next fall on the same instant, in that order.
  state->Update(0.25f);
  EXPECT_EQ(Take(), (Names{"end@1.00/swing", "complete/swing", "start@0.00/swing"}));
  state->Update(0.125f);
  EXPECT_EQ(Take(), Names{});
  EXPECT_FLOAT_EQ(state->current()->animationTime(), 0.125f);
}

TEST_F(AnimationStateTest, BigStepSpansLoopBoundaries) {
  ASSERT_TRUE(state->SetAnimation("swing", true));
  state->Update(0.5f);
  Take();
  // The step passes the loop ends at 1 and 2, so the tail of the first loop, one whole loop and
  // the head of the third are reported in time order.
  state->Update(2.0f);  // 0.5 -> 2.5
  EXPECT_EQ(Take(), (Names{"step@0.75/swing", "end@1.00/swing", "complete/swing", "start@0.00/swing",
                           "step@0.25/swing", "step@0.75/swing", "end@1.00/swing", "complete/swing",
                           "start@0.00/swing", "step@0.25/swing"}));
  EXPECT_FLOAT_EQ(state->current()->animationTime(), 0.5f);
}

TEST_F(AnimationStateTest, SmallExactStepsHitTheEndOnce) {
  ASSERT_TRUE(state->SetAnimation("swing", true));
  int ends = 0, completes = 0, starts = 0;
  // These handlers replace the fixture's, so nothing reaches the shared log in this test.
  state->event = [&](const TrackEntry&, const Event& e) {
    ends += e.name == "end";
    starts += e.name == "start";
  };
  state->complete = [&](const TrackEntry&) { ++completes; };
  // Eight steps of 0.125 make exactly 1.0. Landing on the boundary already starts the next loop,
  // so starts run one ahead of ends: 2 to 1 here, and 5 to 4 after 32 steps.
  for (int i = 0; i < 8; ++i) state->Update(0.125f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(starts, 2);
  for (int i = 0; i < 24; ++i) state->Update(0.125f);
  EXPECT_EQ(ends, 4);
  EXPECT_EQ(completes, 4);
  EXPECT_EQ(starts, 5);
}

TEST_F(AnimationStateTest, OnceCompletesOnceAndHoldsTheLastFrame) {
  ASSERT_TRUE(state->SetAnimation("swing", false));
  Skeleton sk(data);
  state->Update(0.6f);
  EXPECT_EQ(Take(), (Names{"start@0.00/swing", "step@0.25/swing"}));
  // The clock passes the end, 1.2 s against a length of 1 s, yet the events up to the end still
  // fire and the animation time stops at 1.0.
  state->Update(0.6f);
  EXPECT_EQ(Take(), (Names{"step@0.75/swing", "end@1.00/swing", "complete/swing"}));
  EXPECT_TRUE(state->current()->isComplete());
  for (int i = 0; i < 5; ++i) state->Update(0.6f);
  EXPECT_EQ(Take(), Names{});
  ASSERT_TRUE(state->Apply(sk));
  EXPECT_FLOAT_EQ(sk.FindBone("arm")->rotation, 90);  // last key of "swing"
  EXPECT_FLOAT_EQ(state->current()->animationTime(), 1.0f);
}

TEST_F(AnimationStateTest, OnceWithOneHugeStep) {
  ASSERT_TRUE(state->SetAnimation("swing", false));
  state->Update(50);
  EXPECT_EQ(Take(), (Names{"start@0.00/swing", "step@0.25/swing", "step@0.75/swing", "end@1.00/swing",
                           "complete/swing"}));
}

TEST_F(AnimationStateTest, TimeScalesMultiply) {
  struct Case {
    float stateScale, trackScale, delta;
    double expected;
  };
  const Case cases[] = {{1, 1, 0.25f, 0.25},    {2, 1, 0.25f, 0.5}, {1, 0.5f, 0.25f, 0.125},
                        {2, 0.5f, 0.25f, 0.25}, {0, 1, 0.25f, 0},   {1, -1, 0.25f, 0}};
  // The clock advances by delta times both scales, for example 0.25 x 2 x 0.5 = 0.25. A negative
  // product doesn't run time backwards: with a track scale of -1 the clock stays at 0. Setting the
  // animation again in each round restarts the clock.
  for (const Case& c : cases) {
    ASSERT_TRUE(state->SetAnimation("grow", true));
    state->timeScale = c.stateScale;
    state->current()->timeScale = c.trackScale;
    state->Update(c.delta);
    EXPECT_DOUBLE_EQ(state->current()->trackTime, c.expected) << c.stateScale << " x " << c.trackScale;
  }
  // Scaled time reaches the events sooner.
  state->timeScale = 4;
  ASSERT_TRUE(state->SetAnimation("swing", false));
  state->Update(0.25f);
  EXPECT_EQ(Take().back(), "complete/swing");
}

TEST_F(AnimationStateTest, BadDeltasDoNotMoveTheClock) {
  ASSERT_TRUE(state->SetAnimation("swing", true));
  state->Update(0.5f);
  Take();
  // A single NaN or infinity added to a running clock would stay in it for good, so such steps
  // have to be ignored as a whole.
  for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    state->Update(bad);
    EXPECT_DOUBLE_EQ(state->current()->trackTime, 0.5) << bad;
  }
  EXPECT_EQ(Take(), Names{});
}

TEST_F(AnimationStateTest, DurationsAndUnknownNames) {
  EXPECT_FLOAT_EQ(state->FindAnimation("swing")->duration, 1.0f);
  EXPECT_FLOAT_EQ(state->FindAnimation("grow")->duration, 2.0f);
  EXPECT_EQ(state->FindAnimation("fly"), nullptr);
  ASSERT_TRUE(state->SetAnimation("grow", true));
  state->Update(0.5f);
  test::ErrorCapture log;
  // The failed call reports both the animation and the skeleton by name, and must leave the
  // playing track and its time untouched.
  EXPECT_FALSE(state->SetAnimation("fly", true));
  EXPECT_TRUE(log.Contains("fly", "TestRig"));
  // The track plays on as before.
  ASSERT_TRUE(state->current());
  EXPECT_EQ(state->current()->animation->name, "grow");
  EXPECT_DOUBLE_EQ(state->current()->trackTime, 0.5);
}

TEST_F(AnimationStateTest, CallbackMayReplaceTheTrack) {
  ASSERT_TRUE(state->SetAnimation("swing", true));
  // The handler runs inside Update and swaps the track under it. The name is logged first, because
  // t describes the track about to be replaced.
  state->complete = [this](const TrackEntry& t) {
    fired.push_back("complete/" + t.animation->name);
    state->SetAnimation("grow", false);
  };
  state->Update(1.5f);
  // The old loop's remaining events are dropped; the new animation starts from 0.
  EXPECT_EQ(Take(), (Names{"start@0.00/swing", "step@0.25/swing", "step@0.75/swing", "end@1.00/swing",
                           "complete/swing"}));
  EXPECT_EQ(state->current()->animation->name, "grow");
  // The 0.5 s left over after the loop end at 1.0 is not handed on to the new track.
  EXPECT_DOUBLE_EQ(state->current()->trackTime, 0);
  state->Update(2);
  EXPECT_EQ(Take(), Names{"complete/grow"});
}

TEST_F(AnimationStateTest, ClearTrackStopsAndKeepsThePose) {
  Skeleton sk(data);
  ASSERT_TRUE(state->SetAnimation("swing", true));
  state->Update(0.5f);
  ASSERT_TRUE(state->Apply(sk));
  float armRot = sk.FindBone("arm")->rotation;
  EXPECT_FLOAT_EQ(armRot, 45);
  Take();
  state->ClearTrack();
  EXPECT_EQ(state->current(), nullptr);
  state->Update(0.75f);
  EXPECT_EQ(Take(), Names{});
  // With no track, Apply returns false and leaves the skeleton as it was; it doesn't fall back to
  // the setup pose.
  EXPECT_FALSE(state->Apply(sk));
  EXPECT_FLOAT_EQ(sk.FindBone("arm")->rotation, armRot);
}

TEST_F(AnimationStateTest, ApplyStartsFromTheSetupPose) {
  // "grow" keys only the hip; an arm turned by "swing" must go back to its setup rotation.
  Skeleton sk(data);
  ASSERT_TRUE(state->SetAnimation("swing", true));
  state->Update(0.5f);
  state->Apply(sk);
  ASSERT_TRUE(state->SetAnimation("grow", true));
  state->Update(1);
  state->Apply(sk);
  EXPECT_FLOAT_EQ(sk.FindBone("arm")->rotation, 0);
  EXPECT_FLOAT_EQ(sk.FindBone("hip")->scaleX, 2);
  EXPECT_FLOAT_EQ(sk.FindBone("hip")->scaleY, 0.75f);
}

// A length of zero is the edge case for looping: wrapping the time has no period to divide by, and
// every update sits at the end. The event and the completion are still expected once over four
// updates, looping or not.
TEST(AnimationStateEdgeTest, ZeroLengthAnimationCompletesOnce) {
  auto data = test::OneBone(R"({"pose": {"bones": {"b": {"rotate": [{"time": 0, "angle": 5}]}},
                                         "events": [{"time": 0, "name": "hit"}]}})",
                            R"({"hit": {}})");
  ASSERT_TRUE(data);
  for (bool loop : {false, true}) {
    AnimationState st(data);
    int events = 0, completes = 0;
    st.event = [&](const TrackEntry&, const Event&) { ++events; };
    st.complete = [&](const TrackEntry&) { ++completes; };
    ASSERT_TRUE(st.SetAnimation("pose", loop));
    for (int i = 0; i < 4; ++i) st.Update(0.1f);
    EXPECT_EQ(events, 1) << loop;
    EXPECT_EQ(completes, 1) << loop;
    Skeleton sk(data);
    st.Apply(sk);
    // The setup rotation of 10 plus the keyed 5.
    EXPECT_FLOAT_EQ(sk.FindBone("b")->rotation, 15) << loop;
  }
}

}  // namespace
}  // namespace vp
