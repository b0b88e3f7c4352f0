// Checks of the hero's skeleton and of the HUD and level atlases the play scene draws from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Paths.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"

namespace vp {
namespace {

// Loads the skeleton anew for each test. A failed load is a fatal failure in SetUp, which skips
// the test body, so the tests use data_ without checking it.
class MonkeyContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths::SetAssetRoots({VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
    // Without this, data cached by an earlier test could be returned instead of the files under
    // the roots just set.
    SkeletonData::ClearCache();
    data_ = SkeletonData::Load("Skeletons/Monkey");
    ASSERT_TRUE(data_) << "Skeletons/Monkey did not load";
  }
  std::shared_ptr<const SkeletonData> data_;
};

// A snapshot that owns its bones and attachment names, so two moments can be compared after the
// skeletons that produced them are gone.
struct Pose {
  std::vector<Bone> bones;
  std::vector<std::string> attachments;  // per slot; empty for none
};

// Every call poses a new skeleton, so nothing carries over from an earlier sample. The animation
// is applied before the world transforms are updated, because the comparisons read world positions
// and rotations.
Pose PoseAt(const std::shared_ptr<const SkeletonData>& data, const Animation& anim, float time, bool loop) {
  Skeleton sk(data);
  sk.SetToSetupPose();
  anim.Apply(sk, time, loop);
  sk.UpdateWorldTransform();
  Pose p{sk.bones(), {}};
  for (const Slot& s : sk.slots()) p.attachments.push_back(s.attachment ? s.attachment->name : "");
  return p;
}

// Largest change of any bone's world position (units) or direction (degrees) between two poses.
void Difference(const Pose& a, const Pose& b, float& move, float& turn) {
  // Bones are paired by index, so both poses must come from the same skeleton data.
  move = turn = 0;
  for (size_t i = 0; i < a.bones.size(); ++i) {
    move = std::max(move,
                    std::hypot(a.bones[i].worldX - b.bones[i].worldX, a.bones[i].worldY - b.bones[i].worldY));
    // Takes the shorter way round the circle: 359 and 1 degrees differ by 358, and min(358, 2)
    // gives 2.
    float d = std::fmod(std::fabs(a.bones[i].worldRotation() - b.bones[i].worldRotation()), 360.0f);
    turn = std::max(turn, std::min(d, 360.0f - d));
  }
}

// Height of the lowest drawn point relative to the root. A pose that draws nothing gives 1e9,
// which breaks the upper limit in the run test instead of passing unnoticed.
float LowestPoint(const std::shared_ptr<const SkeletonData>& data, const Animation& anim, float time) {
  Skeleton sk(data);
  anim.Apply(sk, time, true);
  sk.UpdateWorldTransform();
  Rect r;
  return sk.ComputeBounds(r) ? r.y : 1e9f;
}

struct AnimCase {
  const char* name;
  float minDuration, maxDuration;
  bool loops;  // played looping by the player, so its last pose must lead back into its first
};

// Every animation the player controller, its rides and its deaths ask for, spelled as they are asked.
const AnimCase kAnimations[] = {
    {"idle", 1.0f, 3.0f, true},
    {"run", 0.4f, 0.6f, true},
    {"jump_up", 0.15f, 0.35f, false},
    {"jump", 0.3f, 1.2f, true},
    {"jump_down", 0.3f, 0.8f, true},
    {"jump_ down_2", 0.25f, 0.8f, false},
    {"fly", 0.5f, 1.5f, true},
    {"Surfing", 0.4f, 1.2f, true},
    {"flying_carpet", 0.5f, 1.5f, true},
    {"monkey_riding", 0.3f, 1.0f, true},
    {"monkey_riding_bird", 0.5f, 1.2f, true},
    {"windsurfing", 0.4f, 1.0f, true},
    {"swing", 0.5f, 1.5f, true},
    {"jetpack", 0.3f, 1.0f, true},
    {"pogo stick", 0.4f, 1.0f, true},
    {"die1", 0.8f, 1.4f, false},
    {"die2", 0.8f, 1.4f, false},
    {"die3", 0.8f, 1.4f, false},
    {"die4", 0.8f, 1.4f, false},
};

// Checks three things for each entry: its length lies in the given range, some bone visibly moves,
// and a looping animation ends where it began.
TEST_F(MonkeyContentTest, EveryAnimationExistsMovesAndLoopsCleanly) {
  for (const AnimCase& c : kAnimations) {
    SCOPED_TRACE(c.name);
    const Animation* anim = data_->FindAnimation(c.name);
    ASSERT_NE(anim, nullptr);
    EXPECT_GE(anim->duration, c.minDuration);
    EXPECT_LE(anim->duration, c.maxDuration);
    // Something visibly moves: compare a handful of moments against the start.
    const Pose start = PoseAt(data_, *anim, 0, c.loops);
    float bestMove = 0, bestTurn = 0;
    // Several moments are tried because a cycle can pass through its starting pose again partway.
    for (float f : {0.2f, 0.4f, 0.6f, 0.8f}) {
      float move, turn;
      Difference(start, PoseAt(data_, *anim, anim->duration * f, c.loops), move, turn);
      bestMove = std::max(bestMove, move);
      bestTurn = std::max(bestTurn, turn);
    }
    // Either kind of change is enough: a bone that turns 10 degrees in place passes although
    // nothing has moved.
    EXPECT_TRUE(bestMove > 0.03f || bestTurn > 8.0f) << "moves " << bestMove << " turns " << bestTurn;
    if (c.loops) {
      float move, turn;
      // Sampled just short of the end with looping off, so the time cannot wrap to zero and
      // compare the first pose with itself.
      Difference(start, PoseAt(data_, *anim, anim->duration - 1e-4f, false), move, turn);
      EXPECT_LT(move, 0.01f);
      EXPECT_LT(turn, 2.0f);
    }
  }
}

TEST_F(MonkeyContentTest, EveryRegionIsInTheMonkeyAtlas) {
  const std::vector<std::string> regions = data_->RegionNames();
  for (const char* part :
       {"monkey/head", "monkey/face_happy", "monkey/face_dead", "monkey/torso", "monkey/upper_arm",
        "monkey/lower_arm", "monkey/hand", "monkey/upper_leg", "monkey/lower_leg", "monkey/foot",
        "monkey/tail_1", "monkey/tail_3", "monkey/leaf_glider"})
    EXPECT_NE(std::find(regions.begin(), regions.end(), part), regions.end()) << part;
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  for (const std::string& r : regions) EXPECT_EQ(r.rfind("monkey/", 0), 0u) << r;
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // names of the missing regions.
  EXPECT_EQ(data_->MissingRegions(), std::vector<std::string>{});
}

TEST_F(MonkeyContentTest, StandsOnItsRootAboutOnePointTwoTallFacingRight) {
  const BoneData* root = data_->FindBone("root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->index, 0);
  EXPECT_EQ(root->x, 0.0f);
  EXPECT_EQ(root->y, 0.0f);
  // No animation is applied, so the sizes and sides below are those of the skeleton's setup pose.
  Skeleton sk(data_);
  Rect r;
  ASSERT_TRUE(sk.ComputeBounds(r));
  EXPECT_NEAR(r.y, 0.0f, 0.02f);  // soles on the root
  EXPECT_NEAR(r.h, 1.2f, 0.1f);
  // The face sits on the right of the head, and the tail hangs on the left.
  std::vector<SkeletonQuad> quads;
  sk.ComputeQuads(quads);
  // The middle of a slot's quad, taken from two opposite corners. A slot without a quad records a
  // failure and returns 0, which lets the remaining comparisons still run.
  auto centreX = [&](const std::string& slot) {
    int i = data_->FindSlotIndex(slot);
    for (const SkeletonQuad& q : quads)
      if (q.slot == i) return (q.corners[0].x + q.corners[2].x) / 2;
    ADD_FAILURE() << "slot " << slot << " draws nothing";
    return 0.0f;
  };
  EXPECT_GT(centreX("face"), centreX("head"));
  EXPECT_LT(centreX("tail_2"), centreX("torso"));
  // Far limbs behind the body, near ones in front of it.
  EXPECT_LT(data_->FindSlotIndex("upper_arm_back"), data_->FindSlotIndex("torso"));
  EXPECT_LT(data_->FindSlotIndex("upper_leg_front"), data_->FindSlotIndex("torso"));
  // Slots are drawn in index order, so a higher index covers a lower one: the near arm passes over
  // the head.
  EXPECT_GT(data_->FindSlotIndex("upper_arm_front"), data_->FindSlotIndex("head"));
}

TEST_F(MonkeyContentTest, RunKeepsAFootNearTheGround) {
  const Animation* run = data_->FindAnimation("run");
  ASSERT_NE(run, nullptr);
  // The extremes start the wrong way round, so the first sample replaces both.
  float deepest = 1e9f, highest = -1e9f;
  // Forty even steps over one cycle, the last at 39/40 of it, since the end of a loop repeats its
  // start. For a run of 0.5 seconds that is a sample every 0.0125 seconds.
  for (int i = 0; i < 40; ++i) {
    float low = LowestPoint(data_, *run, run->duration * i / 40);
    deepest = std::min(deepest, low);
    highest = std::max(highest, low);
  }
  EXPECT_GT(deepest, -0.06f);  // never sinks into the ground the collider stands on
  EXPECT_LT(highest, 0.12f);   // short flight phases only
}

// Looks at the middle of each animation, where the glider slot must hold the leaf for "fly" and be
// empty for all the others.
TEST_F(MonkeyContentTest, OnlyTheGlideShowsTheLeaf) {
  const int glider = data_->FindSlotIndex("glider");
  ASSERT_GE(glider, 0);
  for (const AnimCase& c : kAnimations) {
    const Animation* anim = data_->FindAnimation(c.name);
    ASSERT_NE(anim, nullptr) << c.name;
    const Pose p = PoseAt(data_, *anim, anim->duration / 2, c.loops);
    EXPECT_EQ(p.attachments[glider], std::string(c.name) == "fly" ? "leaf_glider" : "") << c.name;
  }
}

// The face is read at the exact end with looping off, because a wrapped time would show the
// opening pose. die3 is in neither list, so its final face and height are not checked here.
TEST_F(MonkeyContentTest, DeathsEndOnTheDeadFaceOrFalling) {
  const int face = data_->FindSlotIndex("face");
  ASSERT_GE(face, 0);
  for (const char* name : {"die1", "die2", "die4"}) {
    const Animation* anim = data_->FindAnimation(name);
    ASSERT_NE(anim, nullptr) << name;
    EXPECT_EQ(PoseAt(data_, *anim, anim->duration, false).attachments[face], "face_dead") << name;
  }
  // Knocked over: the first two end lying, much lower than standing.
  for (const char* name : {"die1", "die2"}) {
    // The loop above has already ended the test if either animation is absent, so the pointer
    // needs no check here.
    const Animation* anim = data_->FindAnimation(name);
    Skeleton sk(data_);
    anim->Apply(sk, anim->duration, false);
    sk.UpdateWorldTransform();
    // Measures the origin of the head bone, not the top of the picture; the standing figure is
    // about 1.2 tall.
    EXPECT_LT(sk.FindBone("head")->worldY, 0.45f) << name;
  }
}

// An atlas name and the pictures it must contain; the atlas may hold others as well.
struct AtlasCase {
  const char* atlas;
  std::vector<const char*> regions;
};

const AtlasCase kAtlases[] = {
    {"hud", {"banana_icon",   "metre_icon",      "progress_bar_bg", "progress_bar_fill", "progress_monkey",
             "progress_goal", "star_empty",      "star_lit",        "timer_ring_bg",     "timer_ring_fill",
             "surf_gauge_bg", "surf_gauge_fill", "surf_icon",       "surf_icon_ready",   "button_round",
             "icon_magnet",   "icon_shield",     "icon_x2_banana",  "icon_revive",       "badge_add",
             "badge_count",   "button_pause",    "button_jump",     "button_down",       "button_surf",
             "title_panel"}},
    {"level",
     {"ground_top", "ground_fill", "ground_left", "ground_right", "ground_fill_left", "ground_fill_right",
      "plank", "stone_platform", "goal_gate", "bush", "fern", "rock", "mushroom"}},
};

TEST_F(MonkeyContentTest, HudAndLevelAtlasesHoldTheirPictures) {
  for (const AtlasCase& c : kAtlases) {
    SCOPED_TRACE(c.atlas);
    auto file = Resources::Find(std::string("Atlases/") + c.atlas, {".json"});
    ASSERT_TRUE(file);
    auto text = ReadFile(*file);
    ASSERT_TRUE(text);
    auto index = ParseJson(*text, file->string());
    // The checks run left to right, so the index is read only after it has parsed and proved to be
    // an object.
    ASSERT_TRUE(index && index->is_object() && (*index)["regions"].is_object());
    const Json& regions = (*index)["regions"];
    for (const char* name : c.regions) {
      // This must stop the test, because the lookups below go through a const reference, which
      // cannot add a missing key.
      ASSERT_TRUE(regions.contains(name)) << name;
      // A region without a stored size reads as 0 and so fails the 32 minimum too.
      EXPECT_GE(regions[name].value("w", 0), 32) << name;
      EXPECT_GE(regions[name].value("h", 0), 32) << name;
    }
  }
}

}  // namespace
}  // namespace vp
