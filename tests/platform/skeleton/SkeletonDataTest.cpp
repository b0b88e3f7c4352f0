/*
 * Checks how skeleton JSON becomes shared, cached data and how bad input is turned down. Load
 * finds a file by name under the asset roots and remembers the outcome, Parse takes text directly,
 * and SkeletonJson::Read takes an already parsed document. Faults are expected to give null plus
 * an error line naming the source, which the tests read through a log capture. Asset roots and the
 * cache are shared by the whole process, so tests set the roots they need before loading. The last
 * tests cut and mutate valid rigs to show that loading either succeeds or fails with a message.
 */
#include <gtest/gtest.h>

#include "SkeletonTestUtil.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonJson.h"

namespace vp {
namespace {

TEST(SkeletonDataTest, LoadsTestRig) {
  test::UseRepoAssets();
  auto data = SkeletonData::Load("TestRig");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->atlas(), "test");
  ASSERT_EQ(data->bones().size(), 4u);
  EXPECT_EQ(data->bones()[3].name, "hand");
  // A parent is stored as an index into bones(), not as a name.
  EXPECT_EQ(data->bones()[3].parent, 2);
  EXPECT_FLOAT_EQ(data->FindBone("hip")->y, 1.0f);
  ASSERT_EQ(data->slots().size(), 3u);
  EXPECT_EQ(data->slots()[1].name, "arm");
  // The colour is kept as a fraction of 255, so a byte of 128 becomes about 0.502, not exactly one
  // half.
  EXPECT_FLOAT_EQ(data->slots()[1].color.g, 128 / 255.0f);
  // Region names without an atlas take the skeleton's.
  EXPECT_EQ(data->RegionNames(),
            (std::vector<std::string>{"test/arm", "test/body", "test/fist", "test/glove", "test/hand"}));
  ASSERT_TRUE(data->FindAnimation("swing"));
  EXPECT_FLOAT_EQ(data->FindAnimation("swing")->duration, 1.0f);
  EXPECT_FLOAT_EQ(data->FindAnimation("grow")->duration, 2.0f);
  EXPECT_EQ(data->FindAnimation("nope"), nullptr);
  const Event& step2 = data->FindAnimation("swing")->events[2];
  EXPECT_EQ(step2.name, "step");
  EXPECT_EQ(step2.intValue, 2);             // overridden by the key
  EXPECT_FLOAT_EQ(step2.floatValue, 0.5f);  // from the definition
  EXPECT_EQ(step2.stringValue, "right");
  // Cached: the same object comes back.
  EXPECT_EQ(SkeletonData::Load("Skeletons/TestRig"), data);
}

TEST(SkeletonDataTest, DurationIsLastKeyOverAllTimelines) {
  auto data = test::OneBone(R"({
    "a": {"bones": {"b": {"rotate": [{"time": 0.2, "angle": 1}], "scale": [{"time": 0.7}]}},
          "slots": {"s": {"color": [{"time": 1.25, "color": "ffffffff"}]}}},
    "e": {"events": [{"time": 3.5, "name": "x"}]}})",
                            R"({"x": {}})");
  ASSERT_TRUE(data);
  // The latest key wins whatever its timeline: rotate ends at 0.2, scale at 0.7 and the slot
  // colour at 1.25. Animation "e" has only an event, which is enough to give it a length of 3.5.
  EXPECT_FLOAT_EQ(data->FindAnimation("a")->duration, 1.25f);
  EXPECT_FLOAT_EQ(data->FindAnimation("e")->duration, 3.5f);
}

TEST(SkeletonDataTest, MissingFileIsNullAndLogged) {
  test::UseRepoAssets();
  test::ErrorCapture log;
  EXPECT_EQ(SkeletonData::Load("NoSuchRig"), nullptr);
  // Load was given the bare name, yet the message must show the path with the folder it adds.
  EXPECT_TRUE(log.Contains("Skeletons/NoSuchRig"));
}

// One broken document and a piece of the message it must cause. The JSON is kept minimal so that
// the loader meets the intended fault and not another one first.
struct BadCase {
  const char* fault;  // expected in the error line
  const char* json;
};

TEST(SkeletonDataTest, MalformedDataIsNullWithFileNameInLog) {
  // The fault is matched as a substring, so one text can serve two cases: "unknown bone" covers
  // both a slot and an animation that refer to a bone not in the list.
  const BadCase cases[] = {
      {"parse", R"({"bones": [)"},
      {"root is not an object", R"([1, 2])"},
      {"no bones", R"({"bones": []})"},
      {"has no name", R"({"bones": [{"x": 1}]})"},
      {"duplicate", R"({"bones": [{"name": "a"}, {"name": "a"}]})"},
      {"parent \"z\"", R"({"bones": [{"name": "a", "parent": "z"}]})"},
      {"not a number", R"({"bones": [{"name": "a", "x": "far"}]})"},
      {"unsupported version", R"({"skeleton": {"version": 7}, "bones": [{"name": "a"}]})"},
      {"unknown bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "q"}]})"},
      {"bad colour", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "zz"}]})"},
      {"no skin has its attachment",
       R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})"},
      {"names no atlas",
       R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": {"default": {"s": {"x": {}}}}})"},
      {"unsupported attachment type",
       R"({"skeleton": {"atlas": "t"}, "bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
           "skins": {"default": {"s": {"x": {"type": "mesh"}}}}})"},
      {"unknown slot", R"({"bones": [{"name": "a"}], "skins": {"default": {"q": {}}}})"},
      {"keys out of time order",
       R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})"},
      {"negative key time",
       R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": [{"time": -1}]}}}}})"},
      {"unknown curve",
       R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": [{"curve": "wobbly"}]}}}}})"},
      {"[cx1, cy1, cx2, cy2]",
       R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": [{"curve": [0, 1]}]}}}}})"},
      {"time controls",
       R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": [{"curve": [1.5, 0, 0, 1]}]}}}}})"},
      {"unsupported timeline",
       R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"shear": []}}}}})"},
      {"unknown bone", R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"q": {}}}}})"},
      {"unknown event", R"({"bones": [{"name": "a"}], "animations": {"w": {"events": [{"name": "boom"}]}}})"},
      {"unsupported section", R"({"bones": [{"name": "a"}], "animations": {"w": {"ik": {}}}})"},
      {"has attachment \"ghost\"",
       R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
           "animations": {"w": {"slots": {"s": {"attachment": [{"name": "ghost"}]}}}}})"},
  };
  for (const BadCase& c : cases) {
    // The capture lives for one pass of the loop, so each case counts only its own lines.
    test::ErrorCapture log;
    EXPECT_EQ(SkeletonData::Parse(c.json, "Bad.json"), nullptr) << c.fault;
    // One bad document gives exactly one line, with no follow-up errors. This must be an ASSERT
    // because the next check reads errors[0].
    ASSERT_EQ(log.errors.size(), 1u) << c.fault;
    // Both texts have to occur in the same line; a file name in one line and the fault in another
    // would not count.
    EXPECT_TRUE(log.Contains("Bad.json", c.fault)) << c.fault << " -> " << log.errors[0];
  }
}

TEST(SkeletonDataTest, MalformedFileIsReportedOnceAndCached) {
  auto dir = std::filesystem::temp_directory_path() / "vp_skeleton_test";
  // Load looks inside a "Skeletons" folder under the asset root, so the file has to be placed
  // there for the bare name "Broken" to find it.
  std::filesystem::create_directories(dir / "Skeletons");
  ASSERT_TRUE(WriteFileAtomic(dir / "Skeletons" / "Broken.json", R"({"bones": [{"name": 3}]})"));
  Paths::SetAssetRoots({dir});
  // Clearing the cache after changing the roots makes the first Load below read the file just
  // written and not return a remembered result.
  SkeletonData::ClearCache();
  test::ErrorCapture log;
  EXPECT_EQ(SkeletonData::Load("Broken"), nullptr);
  // The failure itself is cached: this second call gives null again without adding a line to the
  // log.
  EXPECT_EQ(SkeletonData::Load("Broken"), nullptr);
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_TRUE(log.Contains("Broken.json"));
  // The roots go back first, so that later tests do not search a folder that is about to be
  // deleted.
  test::UseRepoAssets();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vp

namespace vp {
namespace {

TEST(SkeletonRegionsTest, ReportsRegionsTheAtlasLacks) {
  // The second root supplies the index of the "test" atlas. That index has three of the five
  // regions the rig names, which leaves the fist and the glove missing.
  Paths::SetAssetRoots({VP_TEST_ASSETS, std::string(VP_TEST_FIXTURES) + "/fixtures"});
  auto data = SkeletonData::Load("TestRig");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->MissingRegions(), (std::vector<std::string>{"test/fist", "test/glove"}));
  // Without the index every region is missing, and that is logged.
  test::UseRepoAssets();
  test::ErrorCapture log;
  // The same data object now reports all five regions, so the index is looked up at each call
  // under the current roots and not stored when the skeleton loads.
  EXPECT_EQ(data->MissingRegions().size(), 5u);
  EXPECT_TRUE(log.Contains("Atlases/test"));
}

TEST(SkeletonRegionsTest, DemoWalkerMatchesTheGeneratedDemoAtlas) {
  Paths::SetAssetRoots({VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
  // The demo atlas is a build product. Without its index each region would count as missing, so
  // the test is skipped instead of failing.
  if (!Resources::Find("Atlases/demo", {".json"})) GTEST_SKIP() << "content not generated (build vp_content)";
  auto data = SkeletonData::Load("DemoWalker");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->MissingRegions(), std::vector<std::string>{});
  test::UseRepoAssets();
}

}  // namespace
}  // namespace vp

namespace vp {
namespace {

TEST(SkeletonRobustnessTest, EveryTruncationIsRejectedCleanly) {
  test::UseRepoAssets();
  auto text = Resources::LoadText("Skeletons/DemoWalker");
  ASSERT_TRUE(text);
  // Cuts start at the empty text and move on by 61 characters to keep the run short. The bound
  // always leaves off at least two characters, because losing just a final newline would still
  // leave valid JSON.
  for (size_t n = 0; n + 1 < text->size(); n += 61) {
    test::ErrorCapture log;
    EXPECT_EQ(SkeletonData::Parse(text->substr(0, n), "Cut.json"), nullptr) << n;
    EXPECT_TRUE(log.Contains("Cut.json")) << n;
  }
}

// Each value of the rig swapped for a value of another type: the result is either a usable
// skeleton or null with an error line, never a crash or an escaped exception.
TEST(SkeletonRobustnessTest, WrongTypedValuesAnywhere) {
  test::UseRepoAssets();
  auto text = Resources::LoadText("Skeletons/TestRig");
  ASSERT_TRUE(text);
  const Json root = Json::parse(*text);
  // flatten gives one entry per leaf, keyed by its JSON pointer, which is what lets the loop below
  // address each value in the nested document.
  const Json flat = root.flatten();
  const Json swaps[] = {Json::object(), "text", -1, Json::array({1, 2}), nullptr};
  int rejected = 0, tried = 0;
  for (auto it = flat.begin(); it != flat.end(); ++it)
    for (const Json& swap : swaps) {
      // Each swap starts from the intact rig, so a result can be traced to a single changed value.
      Json mutated = root;
      mutated[Json::json_pointer(it.key())] = swap;
      test::ErrorCapture log;
      auto data = SkeletonJson::Read(mutated, "Mut.json");
      ++tried;
      if (!data) {
        ++rejected;
        EXPECT_TRUE(log.Contains("Mut.json")) << it.key() << " = " << swap.dump();
      } else {
        // Accepted data must also be usable, so each animation is started, advanced by 0.3 and
        // applied, and quads are built. An index or value that slipped past the loader would be
        // exercised here.
        Skeleton sk(data);
        AnimationState state(data);
        for (const Animation& a : data->animations()) {
          state.SetAnimation(&a, true);
          state.Update(0.3f);
          state.Apply(sk);
        }
        sk.UpdateWorldTransform();
        std::vector<SkeletonQuad> quads;
        sk.ComputeQuads(quads);
      }
    }
  // Without this check the test would also pass if the loader accepted everything. Not all swaps
  // can be rejected: -1 in place of a number is often valid.
  EXPECT_GT(rejected, tried / 2);  // most swaps break a rule the loader checks
}

}  // namespace
}  // namespace vp
