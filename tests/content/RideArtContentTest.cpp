// The skeletons the rides and their effects play: each loads, has every animation the game asks
// for by name with a sensible length, draws only regions its atlas holds, and keeps the bones
// the game attaches to.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Paths.h"
#include "platform/skeleton/SkeletonData.h"

namespace vp {
namespace {

struct AnimSpec {
  const char* name;
  float minDuration, maxDuration;
};

struct SkeletonCase {
  const char* skeleton;
  std::vector<AnimSpec> animations;
  std::vector<const char*> bones;  // bones something outside the skeleton follows or moves
  friend void PrintTo(const SkeletonCase& c, std::ostream* os) { *os << c.skeleton; }
};

const SkeletonCase kCases[] = {
    // The board: the tricks are one-shots whose length holds the deck down, so a long one would
    // leave the board sunk; the rest loop under the running monkey.
    {"Skeletons/RideSkateboard",
     {{"ground", 0.2f, 1.0f},
      {"water", 0.3f, 1.2f},
      {"jump", 0.3f, 1.2f},
      {"xoay1", 0.3f, 1.0f},
      {"xoay2", 0.3f, 1.0f}},
     {"board"}},
    // The pogo is set every frame: "nhay" on the ground must finish between the automatic
    // bounces' landings; the monkey's bone follower rides "pegs".
    {"Skeletons/RidePogo", {{"nhay", 0.1f, 0.5f}, {"tren khong", 0.2f, 1.0f}}, {"pegs"}},
    // Held every frame while the jetpack climbs; restarted once it burns out.
    {"Skeletons/RideJetpackFlame", {{"work", 0.2f, 1.0f}}, {}},
    // One-shot effects are removed a fixed time after they appear (their users' timeDestroy), so
    // they must be over before that.
    {"Skeletons/FxSplash", {{"splash", 0.2f, 1.0f}}, {}},
    {"Skeletons/FxSpark", {{"pop", 0.1f, 0.5f}}, {}},
};

class RideArtContentTest : public ::testing::TestWithParam<SkeletonCase> {
 protected:
  void SetUp() override {
    Paths::SetAssetRoots({VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
    SkeletonData::ClearCache();
  }
};

TEST_P(RideArtContentTest, HasItsAnimationsBonesAndRegions) {
  const SkeletonCase& c = GetParam();
  auto data = SkeletonData::Load(c.skeleton);
  ASSERT_TRUE(data) << c.skeleton << " did not load";
  for (const AnimSpec& a : c.animations) {
    SCOPED_TRACE(a.name);
    const Animation* anim = data->FindAnimation(a.name);
    ASSERT_NE(anim, nullptr) << "no animation \"" << a.name << "\"";
    EXPECT_GE(anim->duration, a.minDuration);
    EXPECT_LE(anim->duration, a.maxDuration);
  }
  for (const char* bone : c.bones) EXPECT_NE(data->FindBone(bone), nullptr) << "no bone " << bone;
  EXPECT_FALSE(data->RegionNames().empty());
  EXPECT_EQ(data->MissingRegions(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Rides, RideArtContentTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SkeletonCase>& info) {
                           std::string n = info.param.skeleton;
                           return n.substr(n.find('/') + 1);
                         });

}  // namespace
}  // namespace vp
