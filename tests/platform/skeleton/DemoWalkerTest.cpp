// Checks of the demo character that the presentation relies on.
#include <gtest/gtest.h>

#include <algorithm>

#include "SkeletonTestUtil.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"

namespace vp {
namespace {

// Returns the smallest y among the corners of the drawn quads, or 1e9 if nothing is drawn, so an
// empty skeleton fails the upper limit in the walk test instead of passing it. World transforms
// must be up to date before the call.
float LowestPoint(const Skeleton& sk) {
  std::vector<SkeletonQuad> quads;
  sk.ComputeQuads(quads);
  float low = 1e9f;
  for (const SkeletonQuad& q : quads)
    for (const Vec2& p : q.corners) low = std::min(low, p.y);
  return low;
}

TEST(DemoWalkerTest, UsesTheDemoRegionsAndHasItsAnimations) {
  test::UseRepoAssets();
  auto data = SkeletonData::Load("DemoWalker");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->RegionNames(),
            (std::vector<std::string>{"demo/foot", "demo/hand", "demo/head", "demo/lower_arm",
                                      "demo/lower_leg", "demo/torso", "demo/upper_arm", "demo/upper_leg"}));
  for (const char* name : {"walk", "idle", "jump"}) EXPECT_TRUE(data->FindAnimation(name)) << name;
  // Back limbs are drawn before the torso, front ones after it.
  EXPECT_LT(data->FindSlotIndex("upper_leg_back"), data->FindSlotIndex("torso"));
  EXPECT_LT(data->FindSlotIndex("upper_arm_back"), data->FindSlotIndex("torso"));
  EXPECT_GT(data->FindSlotIndex("upper_arm_front"), data->FindSlotIndex("torso"));
}

TEST(DemoWalkerTest, AboutTwoUnitsTallStandingOnTheOrigin) {
  test::UseRepoAssets();
  auto data = SkeletonData::Load("DemoWalker");
  ASSERT_TRUE(data);
  Skeleton sk(data);
  Rect r;
  ASSERT_TRUE(sk.ComputeBounds(r));
  // r.y is the bottom edge. Together the two tolerances let the top of the figure lie between 1.82
  // and 2.18.
  EXPECT_NEAR(r.y, 0.0f, 0.03f);
  EXPECT_NEAR(r.h, 2.0f, 0.15f);
}

TEST(DemoWalkerTest, WalkStepsTwicePerLoopAndKeepsAFootDown) {
  test::UseRepoAssets();
  auto data = SkeletonData::Load("DemoWalker");
  ASSERT_TRUE(data);
  Skeleton sk(data);
  AnimationState state(data);
  std::vector<float> steps;
  state.event = [&](const TrackEntry& t, const Event& e) {
    if (e.name == "step") steps.push_back(static_cast<float>(t.trackTime));
  };
  // The listener is attached before the animation starts so that the step keyed at time 0 is
  // counted as well.
  ASSERT_TRUE(state.SetAnimation("walk", true));
  const float d = state.FindAnimation("walk")->duration;
  float highest = -1e9f, lowest = 1e9f;
  for (int i = 0; i < 120; ++i) {
    // 120 updates of d/60 cover two loops at 60 poses each. Update moves the time, Apply writes
    // the local pose, and only then can UpdateWorldTransform place the corners that LowestPoint
    // reads.
    state.Update(d / 60);
    state.Apply(sk);
    sk.UpdateWorldTransform();
    float low = LowestPoint(sk);
    highest = std::max(highest, low);
    lowest = std::min(lowest, low);
  }
  EXPECT_EQ(steps.size(), 5u);  // 0, d/2, d, 3d/2, 2d
  EXPECT_GT(lowest, -0.08f);
  // This limit catches a pose with both feet in the air, because highest holds the worst lowest
  // point of the whole walk.
  EXPECT_LT(highest, 0.06f);
}

}  // namespace
}  // namespace vp
