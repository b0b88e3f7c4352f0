#pragma once
// Checks the level content the way the game will read it: the play scene's ground-strip lists,
// every level ground and endless block, and the mission catalogue. See README.md for the rules.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "tools/level_check/Finding.h"

namespace vp::tools {

class GroundMap;

class LevelChecker {
 public:
  // `content` holds Scenes/Play.json, Levels/ and Catalogue/Missions.json (the first root with a
  // file wins); prefabs and layers come from the game's asset roots `assets`.
  LevelChecker(std::vector<std::filesystem::path> content, std::vector<std::filesystem::path> assets);
  explicit LevelChecker(const std::filesystem::path& assets) : LevelChecker({assets}, {assets}) {}

  // How many levels the game has (the scene's groundLengthLevel must list them all); 0 takes
  // the scene's count as it is.
  int expectedLevels = 60;

  // Everything; findings name files relative to the content roots ("Levels/Level3.json").
  Findings Run();
  // After Run: per level, each mission's need and what its ground offers.
  const std::vector<std::string>& missionMargins() const { return margins_; }

 private:
  struct Monkey {
    float height = 1.3f;
    int bananasPerSurf = 5;
  };
  void Prepare();
  void RunAll(Findings& out);
  std::optional<std::filesystem::path> Find(const std::string& relative) const;
  std::vector<std::string> ListJson(const std::string& folder) const;
  // The monkey of the scene: its collider height and the bananas one surf needs.
  Monkey ReadMonkey(const Json& scene, const std::string& file, Findings& out) const;
  void CheckOne(const GroundMap& map, std::optional<float> expected, const std::string& source, int level,
                Findings& out) const;

  std::vector<std::filesystem::path> content_;
  std::vector<std::filesystem::path> assets_;
  Monkey monkey_;
  std::vector<std::string> margins_;
};

}  // namespace vp::tools
