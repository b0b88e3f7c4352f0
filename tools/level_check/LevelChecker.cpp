/*
 * Checks the game's level content without running the game and gathers each problem as a finding.
 * Run silences the log, prepares the engine's asset roots and component registry, then hands over
 * to RunAll. RunAll reads the play scene, fills a GroundController from its data and uses that
 * controller's lists to decide which ground files to load. CheckOne puts each loaded ground
 * through the ground and mission rules. The level grounds are kept in a map until the end, because
 * the mission catalogue is checked against them. The monkey must be measured before the first
 * ground, since its height feeds the ceiling check.
 */
#include "tools/level_check/LevelChecker.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "app/ComponentFactory.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneLoader.h"
#include "run/GroundController.h"
#include "run/PlayerController.h"
#include "tools/level_check/EndlessLists.h"
#include "tools/level_check/GroundMap.h"
#include "tools/level_check/GroundRules.h"
#include "tools/level_check/MissionRules.h"

namespace vp::tools {
namespace {

namespace fs = std::filesystem;

const char* kScene = "Scenes/Play.json";
const char* kCatalogue = "Catalogue/Missions.json";

// The engine logs every problem it meets while the checker reads content on purpose wrong;
// the findings say it better.
class SilentLog {
 public:
  // SetSink hands back the sink it replaces; keeping it lets the destructor restore logging even
  // when an exception leaves Run.
  SilentLog() : previous_(Log::SetSink([](LogLevel, std::string_view) {})) {}
  ~SilentLog() { Log::SetSink(previous_); }

 private:
  Log::Sink previous_;
};

// Depth first, a node's own components before its children's. The result points into the tree
// passed in, so that Json must outlive it. `owner` is written only on a match and may be null.
const Json* FindComponent(const Json& node, const std::string& type, const Json** owner) {
  if (!node.is_object()) return nullptr;
  if (auto it = node.find("components"); it != node.end() && it->is_array())
    for (const auto& c : *it)
      if (c.is_object() && c.value("type", "") == type) {
        if (owner) *owner = &node;
        return &c;
      }
  if (auto it = node.find("children"); it != node.end() && it->is_array())
    for (const auto& ch : *it)
      if (const Json* c = FindComponent(ch, type, owner)) return c;
  return nullptr;
}

// Tests the node before its children, so the outermost match wins.
const Json* FindNode(const Json& node, const std::function<bool(const Json&)>& match) {
  if (!node.is_object()) return nullptr;
  if (match(node)) return &node;
  if (auto it = node.find("children"); it != node.end() && it->is_array())
    for (const auto& ch : *it)
      if (const Json* n = FindNode(ch, match)) return n;
  return nullptr;
}

// Parsing runs with exceptions off. A file that can't be read and one that can't be parsed both
// give nullopt; callers tell them apart by whether Find returned a path.
std::optional<Json> ReadJson(const fs::path& file) {
  auto text = ReadFile(file);
  if (!text) return std::nullopt;
  Json j = Json::parse(*text, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

std::string Index(const char* list, size_t i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

}  // namespace

// `content` is where Find and ListJson look for the files under check; `assets` becomes the
// engine's own roots in Prepare.
LevelChecker::LevelChecker(std::vector<fs::path> content, std::vector<fs::path> assets)
    : content_(std::move(content)), assets_(std::move(assets)) {}

// Changes process-wide engine state. The cache is cleared after the roots change so that nothing
// loaded under earlier roots is reused.
void LevelChecker::Prepare() {
  Paths::SetAssetRoots(assets_);
  SceneLoader::ClearCache();
  RegisterAllComponents();
}

// Roots are tried in order, so a file in an earlier root hides one of the same relative path in a
// later root. The error_code form makes a bad path count as not found instead of throwing.
std::optional<fs::path> LevelChecker::Find(const std::string& relative) const {
  for (const auto& root : content_) {
    fs::path p = root / relative;
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

// The set merges a name found under several roots into one entry and sorts as text, so
// "Level10.json" comes before "Level2.json". A missing folder only sets `ec` and adds nothing.
// Names come back without the folder.
std::vector<std::string> LevelChecker::ListJson(const std::string& folder) const {
  std::set<std::string> names;
  for (const auto& root : content_) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(root / folder, ec))
      if (e.is_regular_file() && e.path().extension() == ".json") names.insert(e.path().filename().string());
  }
  return {names.begin(), names.end()};
}

LevelChecker::Monkey LevelChecker::ReadMonkey(const Json& scene, const std::string& file,
                                              Findings& out) const {
  Monkey m;
  const Json* node = nullptr;
  if (auto it = scene.find("objects"); it != scene.end() && it->is_array())
    for (const auto& o : *it)
      if (!node)
        node = FindNode(o, [](const Json& n) {
          return n.value("prefab", "") == "Monkey" || n.value("tag", "") == "Player";
        });
  // With no monkey in the scene, a bare reference to the prefab is measured instead.
  const Json fallback = {{"prefab", "Monkey"}};
  if (!node) node = &fallback;
  auto monkey = GroundMap::NodeObject(*node);
  if (!monkey || monkey->solid.empty()) {
    out.push_back({file, "Monkey",
                   "no monkey with a solid collider; the ceiling checks assume it is " +
                       std::to_string(m.height) + " m tall"});
  } else {
    // The height spans all solid boxes together: boxes from 0 to 1 and from 0.8 to 1.7 give 1.7 m.
    // The extreme start values are replaced by the first box.
    float lo = 1e9f, hi = -1e9f;
    for (const auto& b : monkey->solid) {
      lo = std::min(lo, b.bottom());
      hi = std::max(hi, b.top());
    }
    m.height = hi - lo;
  }
  // Resolve merges the prefab into the node, so the component is found even when the scene only
  // overrides some of its fields. If either step fails, bananasPerSurf keeps its default.
  if (auto merged = SceneLoader::Resolve(*node, file))
    if (const Json* pc = FindComponent(*merged, "PlayerController", nullptr)) {
      PlayerController player;
      Fields f(*pc, file);
      player.Serialize(f);
      m.bananasPerSurf = player.sBananaRequire;
    }
  return m;
}

// A `level` of 0 means the ground is not a numbered level (endless block or tutorial), and the
// ride check is left out.
void LevelChecker::CheckOne(const GroundMap& map, std::optional<float> expected, const std::string& source,
                            int level, Findings& out) const {
  GroundRules::CheckEnds(map, expected, source, out);
  GroundRules::CheckFalls(map, out);
  GroundRules::CheckTraps(map, monkey_.height, out);
  MissionRules::CheckActors(map, out);
  if (level > 0) MissionRules::CheckRides(map, level, out);
}

// The log is silenced before Prepare so that its messages are dropped too. An exception from
// RunAll ends the remaining checks, but the findings already in `out` are kept and one more says
// why it stopped.
Findings LevelChecker::Run() {
  SilentLog quiet;
  Prepare();
  Findings out;
  try {
    RunAll(out);
  } catch (const std::exception& e) {
    out.push_back({kScene, "checker", std::string("stopped on malformed content: ") + e.what()});
  }
  return out;
}

void LevelChecker::RunAll(Findings& out) {
  margins_.clear();
  auto scenePath = Find(kScene);
  auto scene = scenePath ? ReadJson(*scenePath) : std::nullopt;
  if (!scene) {
    out.push_back({kScene, "scene", scenePath ? "not valid JSON" : "missing"});
    return;
  }
  // Points into `scene`, which stays alive and unmoved for the whole method.
  const Json* gcData = nullptr;
  if (auto it = scene->find("objects"); it != scene->end() && it->is_array())
    for (const auto& o : *it)
      if (!gcData) gcData = FindComponent(o, "GroundController", nullptr);
  if (!gcData) {
    out.push_back({kScene, "GroundController", "the scene has no GroundController"});
    return;
  }
  GroundController gc;
  {
    Fields f(*gcData, kScene);
    gc.Serialize(f);
    // The controller is filled on its own, with no scene objects built, so unresolved references
    // are expected and skipped. The cut drops the file name and two separator characters, 18 in
    // all for "Scenes/Play.json", as the finding names the file itself; min keeps substr from
    // throwing on a shorter text.
    for (const auto& e : f.errors())
      if (e.find("unresolved reference") == std::string::npos)
        out.push_back(
            {kScene, "GroundController", e.substr(std::min(e.size(), std::string(kScene).size() + 2))});
  }
  monkey_ = ReadMonkey(*scene, kScene, out);
  // The controller plays a ground the scene already holds instead of its file.
  for (const char* holder : {"parentGroundLevel", "parentGroundEnless"}) {
    if (!gcData->contains(holder) || !(*gcData)[holder].is_string()) continue;
    std::string id = (*gcData)[holder].get<std::string>();
    // A reference is written with a leading "@", while the node's id has none. A node without an
    // id is matched by its name.
    if (!id.empty() && id[0] == '@') id = id.substr(1);
    const Json* node = nullptr;
    for (const auto& o : (*scene)["objects"])
      if (!node) node = FindNode(o, [&](const Json& n) { return n.value("id", n.value("name", "")) == id; });
    if (node && node->contains("children") && (*node)["children"].is_array() && !(*node)["children"].empty())
      out.push_back({kScene, id,
                     "holds " + std::to_string((*node)["children"].size()) +
                         " grounds of its own; the game plays them instead of the files checked here"});
  }

  // Level grounds, one per groundLengthLevel entry.
  std::map<int, GroundMap> levels;
  const int levelCount = static_cast<int>(gc.groundLengthLevel.size());
  if (expectedLevels > 0 && levelCount != expectedLevels)
    out.push_back(
        {kScene, "GroundController.groundLengthLevel",
         "lists " + std::to_string(levelCount) + " levels, the game has " + std::to_string(expectedLevels)});
  // Levels count from 1 and the list from 0: level 3 takes its length from groundLengthLevel[2].
  for (int n = 1; n <= levelCount; ++n) {
    const std::string rel = gc.levelPath + std::to_string(n) + ".json";
    const std::string source = Index("groundLengthLevel", static_cast<size_t>(n - 1));
    auto file = Find(rel);
    if (!file) {
      out.push_back(
          {rel, "map", "missing: the scene's " + source + " gives level " + std::to_string(n) + " a ground"});
      continue;
    }
    if (auto map = GroundMap::Load(*file, rel, out)) {
      CheckOne(*map, gc.groundLengthLevel[static_cast<size_t>(n - 1)], "GroundController." + source, n, out);
      // The move comes after CheckOne, which still needs the map.
      levels.emplace(n, std::move(*map));
    }
  }
  // Level files the scene does not know are never loaded.
  const std::string levelFolder = gc.levelPath.substr(0, gc.levelPath.find_last_of('/') + 1);
  // A levelPath of "Levels/Level" splits into "Levels/" and "Level". Without a slash, find_last_of
  // gives npos, adding 1 wraps to 0, and the whole path becomes the stem.
  const std::string levelStem = gc.levelPath.substr(levelFolder.size());
  const std::regex levelName(levelStem + "([0-9]+)\\.json");
  for (const auto& name : ListJson(levelFolder)) {
    std::smatch m;
    // The whole name must match, so "Level3b.json" is passed over.
    if (!std::regex_match(name, m, levelName)) continue;
    int n = std::stoi(m[1].str());
    if (n >= 1 && n <= levelCount) continue;
    const std::string rel = levelFolder + name;
    out.push_back({rel, "map",
                   "level " + std::to_string(n) + " has no groundLengthLevel entry in the scene (" +
                       std::to_string(levelCount) + " levels), so the game never loads it"});
    // Find has a result here because ListJson took the name from the same roots. The map is
    // checked without an expected length and stays out of `levels`, so the catalogue check can't
    // see it.
    if (auto map = GroundMap::Load(*Find(rel), rel, out)) CheckOne(*map, std::nullopt, "", n, out);
  }

  // Endless block templates, by the scene's names.
  const std::string endless = "Levels/Endless/";
  if (gc.groundLength.size() != gc.endlessBlocks.size())
    out.push_back({kScene, "GroundController.groundLength",
                   "has " + std::to_string(gc.groundLength.size()) + " lengths for " +
                       std::to_string(gc.endlessBlocks.size()) + " endlessBlocks"});
  std::set<std::string> listed;
  for (size_t k = 0; k < gc.endlessBlocks.size(); ++k) {
    const std::string rel = endless + gc.endlessBlocks[k] + ".json";
    // Listed before the file is looked up; the set holds what the scene names, not what exists.
    listed.insert(gc.endlessBlocks[k] + ".json");
    auto file = Find(rel);
    if (!file) {
      out.push_back({rel, "map", "missing: the scene's " + Index("endlessBlocks", k) + " names it"});
      continue;
    }
    std::optional<float> expected;
    // Lengths pair with blocks by index; a block beyond the end of the shorter list is checked
    // with no expected length.
    if (k < gc.groundLength.size()) expected = gc.groundLength[k];
    if (auto map = GroundMap::Load(*file, rel, out))
      CheckOne(*map, expected, "GroundController." + Index("groundLength", k), 0, out);
  }
  for (const auto& name : ListJson(endless)) {
    if (listed.count(name)) continue;
    const std::string rel = endless + name;
    out.push_back({rel, "map", "not in the scene's endlessBlocks, so no map can lay it"});
    if (auto map = GroundMap::Load(*Find(rel), rel, out)) CheckOne(*map, std::nullopt, "", 0, out);
  }
  EndlessLists::Check(gc.maps, gc.blockLevel, static_cast<int>(gc.endlessBlocks.size()), kScene, out);

  // The mission catalogue against the level grounds.
  auto catPath = Find(kCatalogue);
  auto catalogue = catPath ? ReadJson(*catPath) : std::nullopt;
  if (!catalogue) {
    out.push_back({kCatalogue, "catalogue",
                   catPath ? "not valid JSON"
                           : "missing: the levels have no missions (the game starts the model empty)"});
  } else {
    // Null for a level whose ground was missing or failed to load. The pointer goes into `levels`
    // and lasts only as long as this method.
    auto groundOf = [&](int n) -> const GroundMap* {
      auto it = levels.find(n);
      return it == levels.end() ? nullptr : &it->second;
    };
    MissionRules::CheckCatalogue(*catalogue, kCatalogue, levelCount, groundOf, monkey_.bananasPerSurf, out,
                                 &margins_);
  }

  // The tutorial scene plays one fixed ground of its own, checked like the others.
  const std::string tutorial = "Scenes/Tutorial.json";
  // A tutorial scene that isn't there gives no finding.
  if (auto path = Find(tutorial)) {
    auto t = ReadJson(*path);
    const Json* tgc = nullptr;
    if (t && t->contains("objects") && (*t)["objects"].is_array())
      for (const auto& o : (*t)["objects"])
        if (!tgc) tgc = FindComponent(o, "GroundController", nullptr);
    // Empty stands for both no controller and no levelFile, which share one finding below.
    std::string file = tgc ? tgc->value("levelFile", std::string()) : std::string();
    if (!t) {
      out.push_back({tutorial, "scene", "not valid JSON"});
    } else if (file.empty()) {
      out.push_back({tutorial, "GroundController", "names no levelFile: the tutorial has no ground"});
    } else if (auto ground = Find(file + ".json"); !ground) {
      // levelFile carries no extension, so it is added here. `ground` stays in scope for the next
      // branch, which is reached only when the file was found.
      out.push_back({file + ".json", "map", "missing: " + tutorial + " plays it"});
    } else if (auto map = GroundMap::Load(*ground, file + ".json", out)) {
      CheckOne(*map, std::nullopt, "", 0, out);
    }
  }
}

}  // namespace vp::tools
