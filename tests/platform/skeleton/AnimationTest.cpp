/*
 * Poses skeletons directly with Animation::Apply at a given time, without a playback state, and
 * compares the resulting local bone values, attachments and slot colours. Keyed values are
 * relative to the setup pose: rotation and translation are added to it, scale multiplies it. The
 * bone cases build one-bone animations from inline JSON, while the slot and foreign-skeleton tests
 * load the test rig.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SkeletonTestUtil.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Skeleton.h"

namespace vp {
namespace {

// Bone "b" of test::OneBone has the setup pose x 1, y 0, rotation 10, scale (2, 1).
struct PoseCase {
  const char* what;
  const char* timelines;  // the value of "b" under the animation's "bones"
  float time;
  bool loop;
  // Expected final local values with the setup pose already included, not the keyed offsets.
  float rotation, x, y, scaleX, scaleY;
};

TEST(AnimationTest, BoneTimelinesPoseFromSetup) {
  // Angles blend by plain numbers, not along the shorter arc: halfway to 270 is 135, plus setup 10
  // gives 145. From 10 to -350, a quarter of the way is -80, which ends at -70. The Bezier has its
  // time controls at thirds, so halfway in time yields 0.125 of 80, that is 10, plus 10 gives 20.
  // Looping at 2.25 wraps to 0.25, so 20 plus 10 gives 30. Omitted key values mean 0 for translate
  // and 1 for scale: halfway to 3 is 2, times setup 2 gives 4.
  const PoseCase cases[] = {
      {"rotate linear midpoint", R"({"rotate":[{"time":0,"angle":0},{"time":1,"angle":90}]})", 0.5f, false,
       55, 1, 0, 2, 1},
      {"rotate keeps the keyed way round", R"({"rotate":[{"time":0,"angle":0},{"time":1,"angle":270}]})",
       0.5f, false, 145, 1, 0, 2, 1},
      {"rotate negative way", R"({"rotate":[{"time":0,"angle":10},{"time":1,"angle":-350}]})", 0.25f, false,
       10 + 10 - 90, 1, 0, 2, 1},
      {"stepped holds to the next key",
       R"({"rotate":[{"time":0,"angle":0,"curve":"stepped"},{"time":1,"angle":90}]})", 0.99f, false, 10, 1, 0,
       2, 1},
      {"stepped reaches the next key",
       R"({"rotate":[{"time":0,"angle":0,"curve":"stepped"},{"time":1,"angle":90}]})", 1.0f, false, 100, 1, 0,
       2, 1},
      {"bezier eases",
       R"({"rotate":[{"time":0,"angle":0,"curve":[0.3333333,0,0.6666667,0]},{"time":2,"angle":80}]})", 1.0f,
       false, 20, 1, 0, 2, 1},
      {"before the first key: setup", R"({"rotate":[{"time":0.5,"angle":40},{"time":1,"angle":80}]})", 0.25f,
       false, 10, 1, 0, 2, 1},
      {"after the last key: held", R"({"rotate":[{"time":0,"angle":40},{"time":1,"angle":80}]})", 7.0f, false,
       90, 1, 0, 2, 1},
      {"looping wraps", R"({"rotate":[{"time":0,"angle":0},{"time":1,"angle":80}]})", 2.25f, true, 30, 1, 0,
       2, 1},
      {"single key holds", R"({"rotate":[{"time":0,"angle":-30}]})", 0.4f, false, -20, 1, 0, 2, 1},
      {"translate adds", R"({"translate":[{"time":0},{"time":1,"x":2,"y":-1}]})", 0.5f, false, 10, 2, -0.5f,
       2, 1},
      {"scale multiplies", R"({"scale":[{"time":0},{"time":1,"x":3,"y":0.5}]})", 0.5f, false, 10, 1, 0, 4,
       0.75f},
      {"scale before first key: setup", R"({"scale":[{"time":0.5,"x":3,"y":3}]})", 0.1f, false, 10, 1, 0, 2,
       1},
      {"all three at once",
       R"({"rotate":[{"time":0,"angle":20}],"translate":[{"time":0,"x":1,"y":1}],"scale":[{"time":0,"x":-1,"y":2}]})",
       0.0f, false, 30, 2, 1, -2, 2},
  };
  for (const PoseCase& c : cases) {
    // Wraps the timelines into an animation "a" with the single bone "b". A new skeleton per case
    // keeps one case's pose out of the next.
    auto data = test::OneBone(std::string(R"({"a":{"bones":{"b":)") + c.timelines + "}}}");
    ASSERT_TRUE(data) << c.what;
    Skeleton sk(data);
    data->FindAnimation("a")->Apply(sk, c.time, c.loop);
    const Bone& b = *sk.FindBone("b");
    // Rotation gets a wider tolerance than the other values, as it is in degrees and one case goes
    // through an eased curve.
    EXPECT_NEAR(b.rotation, c.rotation, 1e-3f) << c.what;
    EXPECT_NEAR(b.x, c.x, 1e-5f) << c.what;
    EXPECT_NEAR(b.y, c.y, 1e-5f) << c.what;
    EXPECT_NEAR(b.scaleX, c.scaleX, 1e-5f) << c.what;
    EXPECT_NEAR(b.scaleY, c.scaleY, 1e-5f) << c.what;
  }
}

TEST(AnimationTest, ApplyingTwiceDoesNotAccumulate) {
  auto data = test::OneBone(R"({"a":{"bones":{"b":{"rotate":[{"time":0,"angle":30}],
                                                   "translate":[{"time":0,"x":1}]}}}})");
  Skeleton sk(data);
  // Values are taken from the setup pose on every call, so the rotation stays 10 + 30 = 40; adding
  // to the current pose would give 100 after three calls.
  for (int i = 0; i < 3; ++i) data->FindAnimation("a")->Apply(sk, 0, false);
  EXPECT_FLOAT_EQ(sk.FindBone("b")->rotation, 40);
  EXPECT_FLOAT_EQ(sk.FindBone("b")->x, 2);
}

TEST(AnimationTest, SlotTimelinesSwitchAttachmentsAndBlendColour) {
  test::UseRepoAssets();
  auto data = SkeletonData::Load("TestRig");
  ASSERT_TRUE(data);
  const Animation& grab = *data->FindAnimation("grab");
  struct Case {
    float time;
    const char* hand;  // expected region, null for none
    float bodyLevel;   // every channel of the body colour
  };
  // Attachments switch exactly on their key and hold until the next, so 0.74 still shows the fist
  // and 0.75 shows nothing. The colour blends all the while as 1 minus the time, and past the last
  // key it stays at 0.
  const Case cases[] = {{0, "test/hand", 1},         {0.25f, "test/hand", 0.75f}, {0.5f, "test/fist", 0.5f},
                        {0.74f, "test/fist", 0.26f}, {0.75f, nullptr, 0.25f},     {3, nullptr, 0}};
  Skeleton sk(data);
  for (const Case& c : cases) {
    grab.Apply(sk, c.time, false);
    const Slot& hand = *sk.FindSlot("hand");
    if (c.hand) {
      ASSERT_TRUE(hand.attachment) << c.time;
      EXPECT_EQ(hand.attachment->region, c.hand) << c.time;
    } else {
      EXPECT_EQ(hand.attachment, nullptr) << c.time;
    }
    const Color& body = sk.FindSlot("body")->color;
    EXPECT_NEAR(body.r, c.bodyLevel, 1e-5f) << c.time;
    EXPECT_NEAR(body.a, c.bodyLevel, 1e-5f) << c.time;
  }
}

TEST(AnimationTest, ForeignSkeletonIsPosedWhereItFits) {
  // An animation of the four-bone rig applied to the two-bone one: nothing past its bones.
  test::UseRepoAssets();
  auto rig = SkeletonData::Load("TestRig");
  auto small = test::OneBone("{}");
  ASSERT_TRUE(rig && small);
  Skeleton sk(small);
  rig->FindAnimation("swing")->Apply(sk, 0.5f, true);
  rig->FindAnimation("grab")->Apply(sk, 0.9f, false);
  sk.UpdateWorldTransform();
  EXPECT_EQ(sk.bones().size(), 2u);
  // A NaN time must not leak into the bones, where it would spread through later transforms.
  rig->FindAnimation("swing")->Apply(sk, std::numeric_limits<float>::quiet_NaN(), true);
  EXPECT_TRUE(std::isfinite(sk.bones()[1].x));
}

}  // namespace
}  // namespace vp
