// Every prefab and scene names only content that exists: sounds and music, effect and item
// templates, atlas regions, skeletons and their start animations. A broken name plays nothing
// or draws the placeholder at run time, so it is caught here, file by file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Paths.h"
#include "platform/skeleton/SkeletonData.h"

namespace vp {
namespace {

// Keys such as "soundCash" match by their prefix, while clip keys without it have to be listed
// here. Matching is case-sensitive. A sound under some other key is still checked if its value
// starts with "Sounds/" or "Music/".
bool IsSoundKey(const std::string& key) {
  static const std::set<std::string> kOther = {"idleClip",  "audio",     "audioclip",      "clip",
                                               "deadClips", "backClips", "backSpecialClip"};
  return key.rfind("sound", 0) == 0 || kOther.count(key) > 0;
}

bool IsTemplateKey(const std::string& key) {
  return key == "prefab" || key == "fxShattered" || key == "banana";
}

// Gathers the problems of one content file instead of stopping at the first, so a single run lists
// them together.
class References {
 public:
  explicit References(std::string file) : file_(std::move(file)) {}
  std::vector<std::string> problems;

  // Visits the JSON tree depth first. The key travels down with the value, so strings in an array
  // are judged by the array's key: both names in "deadClips": ["a", "b"] are checked as sounds.
  // Numbers, booleans and nulls are passed over.
  void Walk(const Json& j, const std::string& key, const Json* component) {
    if (j.is_object()) {
      // An object with a string "type" counts as a component. Comparing the address with &j keeps
      // the component checks from running again on nested objects that only inherit the enclosing
      // one.
      const Json* comp = j.contains("type") && j["type"].is_string() ? &j : component;
      if (comp == &j) CheckEffectLifetime(j);
      if (comp == &j) CheckSkeleton(j);
      for (auto it = j.begin(); it != j.end(); ++it) Walk(*it, it.key(), comp);
    } else if (j.is_array()) {
      for (const Json& e : j) Walk(e, key, component);
    } else if (j.is_string()) {
      CheckString(key, j.get<std::string>());
    }
  }

 private:
  void Problem(const std::string& what) { problems.push_back(file_ + ": " + what); }

  // The first matching branch decides, so a sound key is looked up as a sound whatever its value
  // looks like. Empty values and those starting with '@' are not looked up.
  void CheckString(const std::string& key, const std::string& v) {
    if (v.empty() || v[0] == '@') return;
    if (IsSoundKey(key) || v.rfind("Sounds/", 0) == 0 || v.rfind("Music/", 0) == 0) {
      if (!Resources::Find(v, {".wav", ".ogg"})) Problem(key + " names a missing sound \"" + v + "\"");
    } else if (IsTemplateKey(key)) {
      if (!Resources::Exists("Prefabs/" + v)) Problem(key + " names a missing prefab \"" + v + "\"");
    } else if (key == "sprite" || key == "mainTexture") {
      if (v.rfind("Textures/", 0) == 0) {
        if (!Resources::Find(v, {".png"})) Problem(key + " names a missing texture \"" + v + "\"");
      } else if (!HasRegion(v)) {
        Problem(key + " names a missing atlas region \"" + v + "\"");
      }
    }
  }

  // An effect that does not remove itself must be given a lifetime, or every contact leaves one.
  void CheckEffectLifetime(const Json& c) {
    auto fx = c.find("fxShattered");
    if (fx == c.end() || !fx->is_string() || fx->get<std::string>().empty()) return;
    auto t = c.find("timeDestroy");
    // Absent, non-numeric, zero and negative lifetimes are all reported.
    if (t == c.end() || !t->is_number() || t->get<float>() <= 0)
      Problem(c["type"].get<std::string>() + " spawns \"" + fx->get<std::string>() +
              "\" without a positive timeDestroy");
  }

  void CheckSkeleton(const Json& c) {
    if (c["type"] != "SkeletonAnimation" || !c.contains("skeletonData")) return;
    std::string name = c["skeletonData"].get<std::string>();
    auto data = SkeletonData::Load("Skeletons/" + name);
    // Without data there are no regions or animations to ask about, so the load failure is the
    // only report for this skeleton.
    if (!data) {
      Problem("skeleton \"" + name + "\" does not load");
      return;
    }
    for (const std::string& r : data->MissingRegions())
      Problem("skeleton \"" + name + "\" draws missing " + r);
    // An absent animationName reads as an empty string, which means no start animation and is
    // accepted.
    std::string start = c.value("animationName", std::string());
    if (!start.empty() && !data->FindAnimation(start))
      Problem("skeleton \"" + name + "\" has no start animation \"" + start + "\"");
  }

  // Splits at the first slash: "items/no_such_region" asks atlas "items" for "no_such_region". A
  // reference without a slash names no atlas and fails.
  static bool HasRegion(const std::string& ref) {
    size_t slash = ref.find('/');
    if (slash == std::string::npos) return false;
    std::string atlas = ref.substr(0, slash);
    // Lives as long as the process, so an atlas is parsed once. One that fails to load is stored
    // as an empty set, and its regions then count as missing. Entries are not tied to the asset
    // roots, so tests have to share the same roots.
    static std::map<std::string, std::set<std::string>> cache;
    auto it = cache.find(atlas);
    if (it == cache.end()) {
      std::set<std::string> names;
      if (auto text = Resources::LoadText("Atlases/" + atlas))
        if (auto j = ParseJson(*text, atlas))
          for (auto r = (*j)["regions"].begin(); r != (*j)["regions"].end(); ++r) names.insert(r.key());
      it = cache.emplace(atlas, std::move(names)).first;
    }
    return it->second.count(ref.substr(slash + 1)) > 0;
  }

  std::string file_;
};

// Runs while gtest registers the parameters, before SetUp has set the asset roots, hence the
// direct use of VP_TEST_ASSETS. Subfolders are not entered. Sorting gives a stable test order, as
// directory iteration promises none.
std::vector<std::string> ContentFiles() {
  std::vector<std::string> files;
  for (const char* dir : {"Prefabs", "Scenes"})
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(VP_TEST_ASSETS) / dir))
      if (e.path().extension() == ".json") files.push_back(std::string(dir) + "/" + e.path().stem().string());
  std::sort(files.begin(), files.end());
  return files;
}

class PrefabReferenceTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    Paths::SetAssetRoots({VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
    SkeletonData::ClearCache();
  }
};

TEST_P(PrefabReferenceTest, NamesOnlyContentThatExists) {
  auto text = Resources::LoadText(GetParam());
  ASSERT_TRUE(text) << GetParam();
  auto j = ParseJson(*text, GetParam());
  ASSERT_TRUE(j) << GetParam() << " is not JSON";
  References refs(GetParam());
  refs.Walk(*j, "", nullptr);
  std::string all;
  for (const std::string& p : refs.problems) all += "\n  " + p;
  EXPECT_TRUE(refs.problems.empty()) << all;
}

INSTANTIATE_TEST_SUITE_P(Content, PrefabReferenceTest, ::testing::ValuesIn(ContentFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // gtest accepts only letters, digits and underscores in a parameter
                           // name, so "Prefabs/Name" becomes "Prefabs_Name".
                           std::string n = info.param;
                           for (char& ch : n)
                             if (ch == '/') ch = '_';
                           return n;
                         });

// The checker itself: a fixture with one of each broken kind is caught, its sound ones by name.
TEST(PrefabReferenceCheck, CatchesEachKindOfBrokenName) {
  Paths::SetAssetRoots({VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
  Json broken = Json::parse(R"({"root": {"components": [
      {"type": "Obstacle", "soundCash": "Sounds/no_such_sound", "fxShattered": "FxSplash"},
      {"type": "Item", "fxShattered": "NoSuchPrefab", "timeDestroy": 1},
      {"type": "SpriteRenderer", "sprite": "items/no_such_region"},
      {"type": "SkeletonAnimation", "skeletonData": "RidePogo", "animationName": "no such"}]}})");
  References refs("broken");
  refs.Walk(broken, "", nullptr);
  std::string all;
  for (const std::string& p : refs.problems) all += p + "\n";
  EXPECT_NE(all.find("missing sound \"Sounds/no_such_sound\""), std::string::npos) << all;
  EXPECT_NE(all.find("\"FxSplash\" without a positive timeDestroy"), std::string::npos) << all;
  EXPECT_NE(all.find("missing prefab \"NoSuchPrefab\""), std::string::npos) << all;
  EXPECT_NE(all.find("missing atlas region \"items/no_such_region\""), std::string::npos) << all;
  EXPECT_NE(all.find("no start animation \"no such\""), std::string::npos) << all;
  // The exact count shows that nothing valid is reported too: the FxSplash prefab and the Item's
  // lifetime of 1 add no entries. The first component gives two problems, the other three one
  // each.
  EXPECT_EQ(refs.problems.size(), 5u) << all;
}

}  // namespace
}  // namespace vp
