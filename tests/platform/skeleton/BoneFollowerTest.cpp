/*
 * Runs a full engine with an animated rig and a second object whose BoneFollower tracks the rig's
 * "hand" bone, then compares the follower's world position and rotation with values worked out by
 * hand. Stepping the scope advances the animation and moves the follower within the same frame.
 * Other cases cover flips and mirrored scale, a missing bone, a destroyed rig and loading the
 * component from scene data.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonTestUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/skeleton/BoneFollower.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vp {
namespace {

EngineConfig Config() {
  EngineConfig c;
  c.seed = 1;
  c.assetRoots = {VP_TEST_ASSETS};
  return c;
}

class BoneFollowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* rig = scope->CreateGameObject("rig");
    // The offset of 5 makes a follower that ignores the rig object's own position fail.
    rig->transform().SetPosition({5, 0});
    anim = rig->AddComponent<SkeletonAnimation>();
    anim->skeletonDataName = "TestRig";
    anim->animationName = "swing";
    GameObject* held = scope->CreateGameObject("held");
    follower = held->AddComponent<BoneFollower>();
    follower->skeletonAnimation = anim;
    follower->boneName = "hand";
  }
  Vec2 Pos() const { return follower->transform().position(); }
  float Rot() const { return follower->transform().rotation(); }

  // The engine is built before SetUp runs and owns the objects that the two pointers below refer
  // to.
  EngineScope scope{Config()};
  SkeletonAnimation* anim = nullptr;
  BoneFollower* follower = nullptr;
};

// At 0.5 s of "swing" the hip is moved by (1, 0.5) and the arm turned 45 degrees, so the hand
// sits at hip (1, 1.5) + (1, 0) + (cos 45, sin 45), turned 45 degrees.
constexpr float kC = 0.70710678f;

TEST_F(BoneFollowerTest, FollowsTheBoneEveryFrame) {
  // Four steps of 0.125 s reach the 0.5 s pose described above.
  scope->StepFrames(4, 0.125);
  EXPECT_NEAR(Pos().x, 5 + 2 + kC, 1e-4f);
  EXPECT_NEAR(Pos().y, 1.5f + kC, 1e-4f);
  EXPECT_NEAR(Rot(), 45, 1e-3f);
  scope->StepFrames(2, 0.125);  // 0.75 s: arm at 67.5 degrees, hip back at (0.5, 1.25)
  EXPECT_NEAR(Pos().x, 5 + 1.5f + std::cos(67.5f * kDeg2Rad), 1e-4f);
  EXPECT_NEAR(Rot(), 67.5f, 1e-3f);
}

TEST_F(BoneFollowerTest, FollowsThroughFlipAndObjectTurn) {
  anim->flipX = true;
  anim->transform().SetRotation(90);
  follower->followRotation = true;
  scope->StepFrames(4, 0.125);
  // Mirrored: hand at (-(2 + c), 1.5 + c) pointing at 135 degrees; then turned 90 about (5, 0).
  EXPECT_NEAR(Pos().x, 5 - (1.5f + kC), 1e-4f);
  EXPECT_NEAR(Pos().y, -(2 + kC), 1e-4f);
  // 135 + 90 = 225 may equally be reported as -135, so the difference is taken modulo 360.
  EXPECT_NEAR(std::remainder(Rot() - 225, 360.0f), 0, 1e-3f);
}

TEST_F(BoneFollowerTest, FollowsThroughMirroringScale) {
  anim->transform().SetLocalScale({-1, 1});
  scope->StepFrames(4, 0.125);
  EXPECT_NEAR(Pos().x, 5 - (2 + kC), 1e-4f);
  EXPECT_NEAR(Pos().y, 1.5f + kC, 1e-4f);
  // Mirroring in x turns a direction of 45 degrees into 180 - 45 = 135.
  EXPECT_NEAR(Rot(), 135, 1e-3f);
}

TEST_F(BoneFollowerTest, PositionOnlyLeavesRotationAlone) {
  follower->followRotation = false;
  follower->transform().SetRotation(12);
  scope->StepFrames(4, 0.125);
  EXPECT_NEAR(Pos().x, 5 + 2 + kC, 1e-4f);
  EXPECT_FLOAT_EQ(Rot(), 12);
}

TEST_F(BoneFollowerTest, UnknownBoneOrLostSkeletonLeavesItInPlace) {
  test::ErrorCapture log;
  follower->boneName = "tail";
  follower->transform().SetPosition({-1, -1});
  scope->StepFrames(3, 0.125);
  EXPECT_EQ(Pos(), (Vec2{-1, -1}));
  // Three frames with the unknown bone log one error, not one per frame.
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_TRUE(log.Contains("tail"));
  follower->boneName = "hand";
  // Correcting the name is enough to resume following; this fourth step also brings the animation
  // to 0.5 s.
  scope->Step(0.125);
  EXPECT_NEAR(Pos().y, 1.5f + kC, 1e-4f);
  scope->Destroy(anim->gameObject());
  // Destroy is followed by a step before the resting position is recorded, so the removal has
  // taken effect by then.
  scope->Step(0.125);
  Vec2 at = Pos();
  scope->StepFrames(2, 0.125);
  EXPECT_FALSE(follower->skeletonAnimation);
  EXPECT_EQ(Pos(), at);
}

// Scene data names the skeleton by object reference.
class OneObject : public ReferenceScope {
 public:
  explicit OneObject(GameObject* go) : go_(go) {}
  // The id arrives without the "@" that marks a reference in the data.
  GameObject* Resolve(const std::string& id) const override { return id == "rig" ? go_ : nullptr; }

 private:
  GameObject* go_;
};

TEST_F(BoneFollowerTest, ReadsItsFieldsFromSceneData) {
  OneObject refs(anim->gameObject());
  Json data = Json::parse(R"({"skeletonAnimation": "@rig", "boneName": "arm", "followRotation": false})");
  // A bare component without an object or engine is enough, since reading fields touches neither.
  // The false for followRotation differs from the default, so a skipped field would show.
  BoneFollower f;
  Fields fields(data, "test", &refs);
  f.Serialize(fields);
  EXPECT_TRUE(fields.errors().empty());
  EXPECT_TRUE(fields.UnknownKeys().empty());
  EXPECT_EQ(f.skeletonAnimation.Get(), anim);
  EXPECT_EQ(f.boneName, "arm");
  EXPECT_FALSE(f.followRotation);
}

}  // namespace
}  // namespace vp
