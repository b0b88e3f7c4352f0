/*
 * Runs the skeleton component inside a real engine and checks how it follows game time, object
 * transforms, flips and switches. The fixture owns an engine scope, MakeRig adds a configured rig
 * to it, and stepping the scope loads the rig, advances its animation and poses its bones. Tests
 * then read the track time and bones or ask for world quads. Fields must be set before the first
 * step if they are to decide what is loaded and started. Loading from scene data, trace output and
 * the handling of bad names are covered too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "SkeletonTestUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Trace.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vp {
namespace {

constexpr double kFrame = 0.125;  // exact in binary, so times add up without drift

// A fixed seed keeps runs repeatable, and the single asset root is where the rig's data is looked
// up.
EngineConfig Config() {
  EngineConfig c;
  c.seed = 1;
  c.assetRoots = {VP_TEST_ASSETS};
  return c;
}

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  // The fields are filled in after AddComponent, and the rig is not loaded by that call. A caller
  // can therefore still replace a name before the first step, as the missing-data test does.
  SkeletonAnimation* MakeRig(const std::string& animation = "swing", bool loop = true) {
    GameObject* go = scope->CreateGameObject("rig");
    auto* anim = go->AddComponent<SkeletonAnimation>();
    anim->skeletonDataName = "TestRig";
    anim->animationName = animation;
    anim->loop = loop;
    return anim;
  }
  // This is the local angle in degrees, relative to the parent bone, so it shows what the
  // animation wrote without the effect of the object transform.
  float ArmRotation(SkeletonAnimation* a) { return a->skeleton()->FindBone("arm")->rotation; }

  // A fixture member is built anew for each test, so objects from one test are not stepped in the
  // next.
  EngineScope scope{Config()};
};

TEST_F(SkeletonAnimationTest, StartsItsAnimationAndAdvancesWithGameTime) {
  SkeletonAnimation* anim = MakeRig();
  scope->Step(kFrame);
  ASSERT_TRUE(anim->state()->current());
  EXPECT_EQ(anim->state()->current()->animation->name, "swing");
  EXPECT_DOUBLE_EQ(anim->state()->current()->trackTime, kFrame);
  // The swing turns the arm at 90 degrees per second, so 0.125 s gives 11.25 degrees. The hand
  // check below uses the sine of that same angle.
  EXPECT_FLOAT_EQ(ArmRotation(anim), 90 * kFrame);
  // The world transforms are current after the update.
  EXPECT_NEAR(anim->skeleton()->FindBone("hand")->worldPosition().y, 1 + 0.125f + std::sin(11.25f * kDeg2Rad),
              1e-5f);

  anim->timeScale = 2;
  // At timeScale 2 one step counts as two frames, which takes the track from 1 to 3 frames.
  scope->Step(kFrame);
  EXPECT_DOUBLE_EQ(anim->state()->current()->trackTime, 3 * kFrame);
  // The global scale multiplies the component's own, so zero stops the track even though timeScale
  // is still 2.
  Time::SetTimeScale(0);
  scope->Step(kFrame);
  EXPECT_DOUBLE_EQ(anim->state()->current()->trackTime, 3 * kFrame);
  Time::SetTimeScale(1);
}

TEST_F(SkeletonAnimationTest, SwitchedOffItNeitherAdvancesNorDraws) {
  SkeletonAnimation* anim = MakeRig();
  scope->Step(kFrame);
  std::vector<SkeletonQuad> quads;
  anim->ComputeWorldQuads(quads);
  EXPECT_EQ(quads.size(), 3u);

  anim->SetEnabled(false);
  scope->StepFrames(4, kFrame);
  EXPECT_DOUBLE_EQ(anim->state()->current()->trackTime, kFrame);
  // The vector still holds three quads from the earlier call, so an empty result also proves that
  // the call clears its output.
  anim->ComputeWorldQuads(quads);
  EXPECT_TRUE(quads.empty());

  anim->SetEnabled(true);
  anim->gameObject()->SetActive(false);
  scope->StepFrames(4, kFrame);
  EXPECT_DOUBLE_EQ(anim->state()->current()->trackTime, kFrame);
  anim->ComputeWorldQuads(quads);
  EXPECT_TRUE(quads.empty());

  anim->gameObject()->SetActive(true);
  scope->Step(kFrame);
  // The eight frames spent switched off are not caught up: the track goes from one frame to two.
  EXPECT_DOUBLE_EQ(anim->state()->current()->trackTime, 2 * kFrame);
}

TEST_F(SkeletonAnimationTest, WorldQuadsUseTheObjectTransform) {
  // With an empty animation name the rig stays in its setup pose, which the exact coordinates
  // below depend on.
  SkeletonAnimation* anim = MakeRig("");
  Transform& t = anim->transform();
  t.SetPosition({3, 4});
  t.SetRotation(90);
  t.SetLocalScale({2, 1});
  scope->Step(kFrame);
  // The hip sits at (0, 1) in skeleton space; scale, then turn, then move.
  Vec2 hip = anim->SkeletonToWorld(anim->skeleton()->FindBone("hip")->worldPosition());
  // Hip (0, 1) scaled by (2, 1) stays (0, 1), turned by 90 degrees becomes (-1, 0), and moved by
  // (3, 4) becomes (2, 4).
  EXPECT_NEAR(hip.x, 2, 1e-5f);
  EXPECT_NEAR(hip.y, 4, 1e-5f);
  // The arm points along skeleton +x, which the turn makes world +y.
  EXPECT_NEAR(anim->SkeletonToWorldRotation(anim->skeleton()->FindBone("arm")->worldRotation()), 90, 1e-4f);
  std::vector<SkeletonQuad> quads;
  anim->ComputeWorldQuads(quads);
  ASSERT_EQ(quads.size(), 3u);
  // Body quad bottom-left corner (-0.5, 0) -> scaled (-1, 0) -> turned (0, -1) -> (3, 3).
  EXPECT_NEAR(quads[0].corners[0].x, 3, 1e-5f);
  EXPECT_NEAR(quads[0].corners[0].y, 3, 1e-5f);
}

TEST_F(SkeletonAnimationTest, FlipFlagMatchesMirroringScale) {
  SkeletonAnimation* flipped = MakeRig();
  flipped->flipX = true;
  SkeletonAnimation* mirrored = MakeRig();
  mirrored->transform().SetLocalScale({-1, 1});
  scope->StepFrames(3, kFrame);
  std::vector<SkeletonQuad> a, b;
  flipped->ComputeWorldQuads(a);
  mirrored->ComputeWorldQuads(b);
  // The sizes must match before the loop, which uses the indices of a to read b.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i)
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(a[i].corners[k].x, b[i].corners[k].x, 1e-5f);
      EXPECT_NEAR(a[i].corners[k].y, b[i].corners[k].y, 1e-5f);
    }
  // The loop only compares the rigs with each other and would also pass if neither were mirrored;
  // this line rules that out.
  EXPECT_LT(a[2].corners[0].x, -1.5f);  // the hand is now on the left
}

TEST_F(SkeletonAnimationTest, OneShotHoldsItsLastFrameAndReportsCompletion) {
  SkeletonAnimation* anim = MakeRig("swing", false);
  int completes = 0;
  anim->state()->complete = [&](const TrackEntry&) { ++completes; };
  // 20 frames are 2.5 s, well past the end of the one-second swing, so a completion reported again
  // while holding the last frame would show in the count.
  scope->StepFrames(20, kFrame);
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(ArmRotation(anim), 90);
  EXPECT_TRUE(anim->SetAnimation("grow", true));
  EXPECT_EQ(anim->animationName, "grow");
  // No step is taken after SetAnimation, so a pose left over from the swing would still read 90
  // here.
  EXPECT_FLOAT_EQ(ArmRotation(anim), 0);  // posed at once, from the setup pose
}

TEST_F(SkeletonAnimationTest, StartedAnimationsGoToTheTrace) {
  auto file = std::filesystem::temp_directory_path() / "vp_skeleton_trace.jsonl";
  // The trace has to be open before the first step, because that step starts "swing" and writes
  // the first expected line.
  ASSERT_TRUE(Trace::Open(file.string()));
  SkeletonAnimation* anim = MakeRig();
  scope->Step(kFrame);
  anim->SetAnimation("grow", false);
  // Closing comes before reading so that the file is complete, and the file is removed before the
  // next assertion can end the test early.
  Trace::Close();
  auto text = ReadFile(file);
  std::filesystem::remove(file);
  ASSERT_TRUE(text);
  std::vector<Json> lines;
  std::istringstream in(*text);
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "animation");
  EXPECT_EQ(lines[0]["animation"], "swing");
  EXPECT_EQ(lines[1]["animation"], "grow");
  EXPECT_EQ(lines[1]["loop"], false);
  EXPECT_EQ(lines[1]["object"], "rig");
}

TEST_F(SkeletonAnimationTest, ReadsItsFieldsFromSceneData) {
  Json data = Json::parse(R"({"skeletonData": "DemoWalker", "animationName": "walk", "loop": false,
                              "timeScale": 0.5, "flipX": true, "flipY": false, "skin": "default"})");
  // The component stands alone without a game object, since reading fields needs no engine
  // objects. UnknownKeys being empty shows that Serialize asked for each key in the data.
  SkeletonAnimation anim;
  Fields f(data, "test");
  anim.Serialize(f);
  EXPECT_TRUE(f.errors().empty());
  EXPECT_TRUE(f.UnknownKeys().empty());
  EXPECT_EQ(anim.skeletonDataName, "DemoWalker");
  EXPECT_EQ(anim.animationName, "walk");
  EXPECT_FALSE(anim.loop);
  EXPECT_FLOAT_EQ(anim.timeScale, 0.5f);
  EXPECT_TRUE(anim.flipX);
  EXPECT_EQ(anim.skin, "default");
}

TEST_F(SkeletonAnimationTest, MissingDataOrAnimationIsLoggedNotFatal) {
  test::ErrorCapture log;
  SkeletonAnimation* ghost = MakeRig();
  ghost->skeletonDataName = "NoSuchRig";
  SkeletonAnimation* typo = MakeRig("swnig");
  scope->StepFrames(3, kFrame);
  EXPECT_EQ(ghost->skeleton(), nullptr);
  EXPECT_FALSE(ghost->SetAnimation("swing", true));
  std::vector<SkeletonQuad> quads;
  ghost->ComputeWorldQuads(quads);
  EXPECT_TRUE(quads.empty());
  EXPECT_TRUE(log.Contains("NoSuchRig"));
  EXPECT_TRUE(log.Contains("swnig"));
  EXPECT_EQ(typo->state()->current(), nullptr);
  // The broken name is reported once, not every frame.
  size_t lines = log.errors.size();
  scope->StepFrames(3, kFrame);
  EXPECT_EQ(log.errors.size(), lines);
}

}  // namespace
}  // namespace vp
