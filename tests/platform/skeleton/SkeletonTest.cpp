/*
 * Checks the geometry of a posed skeleton: bone chains, quads, flips, skins and bounds. The
 * fixture loads one immutable rig, and each test builds its own Skeleton on it, so pose changes
 * stay inside the test. Local values are changed first, UpdateWorldTransform then carries them
 * down the bones, and ComputeQuads turns slots and attachments into corners. After changing a
 * rotation, scale or flip, the update must run before positions are read; colour and attachment
 * changes need only new quads.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonTestUtil.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Skeleton.h"

namespace vp {
namespace {

void ExpectVec(Vec2 a, Vec2 b, const std::string& what = "") {
  EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
}

class SkeletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseRepoAssets();
    data = SkeletonData::Load("TestRig");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use data without
    // checking it.
    ASSERT_TRUE(data);
  }
  std::shared_ptr<const SkeletonData> data;
};

TEST_F(SkeletonTest, SetupPoseWorldPositions) {
  // No update is called here: a newly built skeleton already has valid world transforms for its
  // setup pose.
  Skeleton sk(data);
  ExpectVec(sk.FindBone("hip")->worldPosition(), {0, 1});
  ExpectVec(sk.FindBone("arm")->worldPosition(), {1, 1});
  ExpectVec(sk.FindBone("hand")->worldPosition(), {2, 1});
}

TEST_F(SkeletonTest, WorldTransformsFollowRotationAndNonUniformScale) {
  // hipRot, hipSx and armRot are local inputs. The other values are the expected world positions
  // and the hand's world angle in degrees.
  struct Case {
    const char* what;
    float hipRot, hipSx, armRot;
    Vec2 arm, hand;
    float handRot;
  };
  const Case cases[] = {
      {"hip turned", 90, 1, 0, {0, 2}, {0, 3}, 90},
      {"chain turned", 90, 1, 90, {0, 2}, {-1, 2}, 180},
      {"hip stretched", 0, 2, 0, {2, 1}, {4, 1}, 0},
      // The stretch is along the hip's x axis, so a child turned upright is not stretched.
      {"stretched, child turned", 0, 2, 90, {2, 1}, {2, 2}, 90},
      {"stretched then turned", 90, 2, 0, {0, 3}, {0, 5}, 90},
  };
  for (const Case& c : cases) {
    Skeleton sk(data);
    sk.FindBone("hip")->rotation = c.hipRot;
    sk.FindBone("hip")->scaleX = c.hipSx;
    sk.FindBone("arm")->rotation = c.armRot;
    sk.UpdateWorldTransform();
    // For "chain turned" the hip at (0, 1) turns the arm's offset (1, 0) into (0, 1), putting the
    // arm at (0, 2). The arm adds another 90 degrees, so the hand's offset becomes (-1, 0) and the
    // hand lands at (-1, 2).
    ExpectVec(sk.FindBone("arm")->worldPosition(), c.arm, c.what);
    ExpectVec(sk.FindBone("hand")->worldPosition(), c.hand, c.what);
    // The remainder brings the difference into -180 to 180, so an angle reported as -180 still
    // matches an expected 180.
    float turn = std::remainder(sk.FindBone("hand")->worldRotation() - c.handRot, 360.0f);
    EXPECT_NEAR(turn, 0.0f, 1e-4f) << c.what;
    const Bone& hand = *sk.FindBone("hand");
    // Going to world space and back must return the same point, also when the chain is stretched
    // on one axis.
    ExpectVec(hand.WorldToLocal(hand.LocalToWorld({0.3f, -0.7f})), {0.3f, -0.7f}, c.what);
  }
}

TEST_F(SkeletonTest, QuadsInDrawOrderWithCornersAndColour) {
  Skeleton sk(data);
  std::vector<SkeletonQuad> quads;
  sk.ComputeQuads(quads);
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].region, "test/body");
  EXPECT_EQ(quads[1].region, "test/arm");
  EXPECT_EQ(quads[1].atlas, "test");
  EXPECT_EQ(quads[1].regionName, "arm");
  EXPECT_EQ(quads[2].region, "test/hand");
  // Corners run counter-clockwise from the bottom left in the attachment's own frame, so after a
  // turn corner 0 need no longer be the lowest left one.
  const Vec2 body[4] = {{-0.5f, 0}, {0.5f, 0}, {0.5f, 2}, {-0.5f, 2}};
  const Vec2 arm[4] = {{1, 0.875f}, {2, 0.875f}, {2, 1.125f}, {1, 1.125f}};
  for (int k = 0; k < 4; ++k) {
    ExpectVec(quads[0].corners[k], body[k], "body");
    ExpectVec(quads[1].corners[k], arm[k], "arm");
  }
  EXPECT_FLOAT_EQ(quads[1].color.r, 1.0f);
  EXPECT_NEAR(quads[1].color.g, 128 / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(quads[1].color.b, 0.0f);

  // Turning the arm turns its quad about the arm's origin.
  sk.FindBone("arm")->rotation = 90;
  sk.color = {1, 1, 1, 0.5f};
  sk.UpdateWorldTransform();
  sk.ComputeQuads(quads);
  // Corner 0 was at (1, 0.875), which is (0, -0.125) from the arm's origin at (1, 1). A quarter
  // turn makes that (0.125, 0), hence (1.125, 1).
  const Vec2 turned[4] = {{1.125f, 1}, {1.125f, 2}, {0.875f, 2}, {0.875f, 1}};
  for (int k = 0; k < 4; ++k) ExpectVec(quads[1].corners[k], turned[k], "turned arm");
  EXPECT_FLOAT_EQ(quads[1].color.a, 0.5f);

  // Invisible slots are left out.
  sk.FindSlot("body")->color.a = 0;
  sk.ComputeQuads(quads);
  ASSERT_EQ(quads.size(), 2u);
  // slot is the index in the skeleton's slot list, not the position among the quads, so it stays 1
  // after the body is dropped.
  EXPECT_EQ(quads[0].slot, 1);
}

TEST_F(SkeletonTest, FlipMirrorsBonesAndQuads) {
  Skeleton plain(data);
  data->FindAnimation("swing")->Apply(plain, 0.3f, true);
  plain.UpdateWorldTransform();
  std::vector<SkeletonQuad> base;
  plain.ComputeQuads(base);
  for (int mode = 1; mode <= 3; ++mode) {
    // The two low bits of mode choose the axes: 1 flips x, 2 flips y and 3 flips both.
    const bool fx = mode & 1, fy = mode & 2;
    Skeleton sk(data);
    sk.SetFlipX(fx);
    // The flips are set before UpdateWorldTransform because they take effect through the world
    // transforms.
    sk.SetFlipY(fy);
    data->FindAnimation("swing")->Apply(sk, 0.3f, true);
    sk.UpdateWorldTransform();
    auto mirror = [&](Vec2 p) { return Vec2{fx ? -p.x : p.x, fy ? -p.y : p.y}; };
    for (size_t i = 0; i < sk.bones().size(); ++i)
      ExpectVec(sk.bones()[i].worldPosition(), mirror(plain.bones()[i].worldPosition()), "bone");
    std::vector<SkeletonQuad> quads;
    sk.ComputeQuads(quads);
    // Corners are then compared index by index, so a flip must keep their order even though
    // mirroring one axis reverses the winding.
    ASSERT_EQ(quads.size(), base.size());
    for (size_t i = 0; i < quads.size(); ++i)
      for (int k = 0; k < 4; ++k) ExpectVec(quads[i].corners[k], mirror(base[i].corners[k]), "quad");
  }
}

TEST_F(SkeletonTest, AttachmentsAndSkins) {
  Skeleton sk(data);
  std::vector<SkeletonQuad> quads;
  EXPECT_TRUE(sk.SetAttachment("hand", "fist"));
  sk.ComputeQuads(quads);
  EXPECT_EQ(quads[2].region, "test/fist");
  {
    test::ErrorCapture log;
    EXPECT_FALSE(sk.SetAttachment("hand", "claw"));
    EXPECT_FALSE(sk.SetAttachment("tail", "hand"));
    // One line is for an attachment the slot lacks and one for a slot that does not exist.
    EXPECT_EQ(log.errors.size(), 2u);
  }
  EXPECT_TRUE(sk.SetAttachment("hand", "hand"));
  // The slot keeps the attachment name "hand"; the new skin only changes which region that name
  // leads to.
  EXPECT_TRUE(sk.SetSkin("gloved"));
  sk.ComputeQuads(quads);
  EXPECT_EQ(quads[0].region, "test/body");  // not in the skin: the default's
  EXPECT_EQ(quads[2].region, "test/glove");
  // Resetting the slots brings back their setup attachments but leaves the chosen skin in place,
  // so the glove remains.
  sk.SetSlotsToSetupPose();
  sk.ComputeQuads(quads);
  EXPECT_EQ(quads[2].region, "test/glove");
  EXPECT_TRUE(sk.SetSkin("default"));
  sk.ComputeQuads(quads);
  EXPECT_EQ(quads[2].region, "test/hand");
  // An empty name takes the attachment off, and a slot without one produces no quad.
  EXPECT_TRUE(sk.SetAttachment("hand", ""));
  sk.ComputeQuads(quads);
  EXPECT_EQ(quads.size(), 2u);
  test::ErrorCapture log;
  EXPECT_FALSE(sk.SetSkin("velvet"));
  EXPECT_TRUE(log.Contains("velvet"));
}

TEST_F(SkeletonTest, BoundsCoverTheQuads) {
  Skeleton sk(data);
  Rect r;
  ASSERT_TRUE(sk.ComputeBounds(r));
  EXPECT_NEAR(r.x, -0.5f, 1e-5f);
  EXPECT_NEAR(r.y, 0.0f, 1e-5f);
  EXPECT_NEAR(r.w, 2.75f, 1e-5f);  // the hand's right edge is at 2.25
  EXPECT_NEAR(r.h, 2.0f, 1e-5f);
}

}  // namespace
}  // namespace vp
