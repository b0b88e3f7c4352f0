// The level checker over small content trees: a clean one, and one fault per rule laid over it
// (each case folder holds only the files that differ; the rest comes from clean/).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "run/GroundController.h"
#include "tools/level_check/EndlessLists.h"
#include "tools/level_check/LevelChecker.h"

namespace vp::tools {
namespace {

namespace fs = std::filesystem;
const fs::path kFixtures = fs::path(VP_TEST_FIXTURES) / "fixtures" / "levels";

Findings RunCase(const std::string& name) {
  std::vector<fs::path> content{kFixtures / name};
  if (name != "clean") content.push_back(kFixtures / "clean");
  LevelChecker checker(content, {VP_TEST_ASSETS});
  checker.expectedLevels = 0;
  return checker.Run();
}

// The controller logs every map it cuts short.
struct SilentLogForTest {
  SilentLogForTest() : previous(Log::SetSink([](LogLevel, std::string_view) {})) {}
  ~SilentLogForTest() { Log::SetSink(previous); }
  Log::Sink previous;
};

std::string Dump(const Findings& fs) {
  std::string s;
  for (const auto& f : fs) s += "  " + f.file + ": " + f.object + ": " + f.message + "\n";
  return s.empty() ? "  (none)\n" : s;
}

TEST(LevelCheckerTest, CleanTreeHasNoFindings) {
  // Its level keeps a one-way plank 0.5 m over the ground and a dead zone sunk into it: neither a
  // trigger nor a one-way platform is a solid ceiling or a solid piece.
  Findings f = RunCase("clean");
  EXPECT_TRUE(f.empty()) << Dump(f);
}

// What a level offers, counted the game's way: ten bananas, and the rock only while it lies
// within reach after the shield.
TEST(LevelCheckerTest, MissionMarginsCountWhatTheGroundOffers) {
  struct Margin {
    const char* overlay;
    const char* line;
  };
  const Margin cases[] = {
      {"clean", "level 1: CollectBanana 10 of 10, Destroy_Rock 1 of 1, Doublejump 1 (always)"},
      {"rock_out_of_reach", "level 1: CollectBanana 10 of 10, Destroy_Rock 1 of 0, Doublejump 1 (always)"},
  };
  for (const auto& c : cases) {
    LevelChecker checker({kFixtures / c.overlay, kFixtures / "clean"}, {VP_TEST_ASSETS});
    checker.expectedLevels = 0;
    checker.Run();
    EXPECT_EQ(checker.missionMargins(), std::vector<std::string>{c.line}) << c.overlay;
  }
}

TEST(LevelCheckerTest, TheSceneMustListEveryLevel) {
  LevelChecker checker({kFixtures / "clean"}, {VP_TEST_ASSETS});
  checker.expectedLevels = 60;
  Findings f = checker.Run();
  ASSERT_EQ(f.size(), 1u) << Dump(f);
  EXPECT_EQ(f[0].file, "Scenes/Play.json");
  EXPECT_EQ(f[0].object, "GroundController.groundLengthLevel");
  EXPECT_NE(f[0].message.find("lists 1 levels, the game has 60"), std::string::npos) << f[0].message;
}

struct Case {
  const char* name;
  const char* file;
  const char* object;
  const char* message;  // a part of the message
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class LevelCheckerFault : public ::testing::TestWithParam<Case> {};

// Each fault is named with its file and object, and nothing else in the tree is blamed.
TEST_P(LevelCheckerFault, IsReportedAtItsFileAndObject) {
  const Case& c = GetParam();
  Findings found = RunCase(c.name);
  bool hit = false;
  for (const auto& f : found) {
    EXPECT_EQ(f.file, c.file) << "stray finding in case " << c.name << ":\n" << Dump(found);
    if (f.file == c.file && f.object == c.object && f.message.find(c.message) != std::string::npos)
      hit = true;
  }
  EXPECT_TRUE(hit) << "wanted " << c.file << ": " << c.object << ": …" << c.message << "…\ngot:\n"
                   << Dump(found);
}

constexpr const char* kLevel = "Levels/Level1.json";
constexpr const char* kScene = "Scenes/Play.json";
constexpr const char* kMissions = "Catalogue/Missions.json";

INSTANTIATE_TEST_SUITE_P(
    Rules, LevelCheckerFault,
    ::testing::Values(
        // Objects.
        Case{"unknown_prefab", kLevel, "fern (id 16)", "unknown prefab \"Decorr\""},
        Case{"missing_component", kLevel, "banana3 (id 7)", "prefab \"ItemBanana\" has no Enemy"},
        Case{"missing_field", kLevel, "rock (id 15)", "Obstacle has no field \"missonType\""},
        Case{"bad_value", kLevel, "plank (id 3)", "\"PlatformEffector2D.surfaceArc\": expected a number"},
        Case{"bad_object_key", kLevel, "fern (id 16)",
             "\"colour\" is neither Component.field nor an object key"},
        Case{"malformed_object", kLevel, "object with id 16", "malformed Tiled object"},
        // End marker.
        Case{"no_length", kLevel, "map", "\"length\" is missing"},
        Case{"wrong_length", kLevel, "map",
             "length is 32.00 m but the scene's GroundController.groundLengthLevel[0] says 30.00 m"},
        Case{"raised_end", kLevel, "map", "at the right end"},
        Case{"gap_at_start", kLevel, "map", "at the left end"},
        // Ending in a river is no ground to run on into the end block.
        Case{"river_at_end", kLevel, "map", "at the right end"},
        Case{"past_end", kLevel, "ground (id 1)", "2.00 m past the right end"},
        Case{"gap_without_dead_zone", kLevel, "map", "the gap from x 10.00 m to 12.00 m has no dead zone"},
        // The monkey drops through a plank: it closes no gap.
        Case{"plank_over_gap", kLevel, "map", "the gap from x 12.00 m to 16.00 m has no dead zone"},
        Case{"scene_holds_grounds", kScene, "LevelGrounds", "the game plays them instead of the files"},
        Case{"outside_the_ground", kLevel, "late_banana (id 33)",
             "placed at x = 32.00 m, outside the ground"},
        Case{"missing_level", "Levels/Level2.json", "map", "missing: the scene's groundLengthLevel[1]"},
        // Trapping geometry.
        Case{"low_ceiling", kLevel, "ledge (id 30)", "hangs 1.00 m over the top of ground (id 1)"},
        Case{"interpenetrating", kLevel, "sunk (id 30)", "runs 1.60 m into ground (id 1)"},
        // Missions and pick-ups.
        Case{"too_few_bananas", kMissions, "level 1 mission 1 (CollectBanana)",
             "needs 11 but Levels/Level1.json offers 10"},
        Case{"rock_out_of_reach", kMissions, "level 1 mission 2 (Destroy_Rock)",
             "needs 1 but Levels/Level1.json offers 0"},
        Case{"kill_before_shield", kMissions, "level 1 mission 2 (Kill_Spider)",
             "needs 1 but Levels/Level1.json offers 0"},
        Case{"none_mission", kMissions, "level 1 mission 2 (None)", "None mission"},
        Case{"two_missions", kMissions, "level 1", "has 2 missions, a level needs three"},
        Case{"one_reward", kMissions, "level 1 mission 2 (Destroy_Rock)",
             "has 1 reward, a mission needs two"},
        Case{"wrong_reward", kMissions, "level 1 mission 1 (CollectBanana)",
             "AddItemRewards gives Protect x1, Banana x50"},
        Case{"wrong_level_count", kMissions, "missionLevels", "lists 2 levels, the scene has 1"},
        Case{"ride_too_early", kLevel, "rhino (id 30)", "before its introduction on level 15"},
        Case{"credit_never", kLevel, "fire (id 30)", "missionType Destroy_Rock is never credited by a Fire"},
        // Endless lists.
        Case{"unknown_block_id", kScene, "GroundController.blockLevel[1]", "\"3b\" names no endless block"},
        Case{"stuck_draw", kScene, "GroundController.maps[1]", "position 0 can run out of candidates"},
        Case{"block_length", "Levels/Endless/Block2.json", "map",
             "GroundController.groundLength[1] says 24.00 m"},
        Case{"unlisted_block", "Levels/Endless/Block3.json", "map", "not in the scene's endlessBlocks"},
        // The tutorial scene's own ground.
        Case{"tutorial_missing_ground", "Levels/Tutorial.json", "map",
             "missing: Scenes/Tutorial.json plays it"},
        Case{"tutorial_gap", "Levels/Tutorial.json", "map",
             "the gap from x 10.00 m to 12.00 m has no dead zone"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The draw rules on their own: which candidate lists can and cannot always fill their counts.
TEST(LevelCheckerTest, EndlessDrawsAreFollowedToTheEnd) {
  struct Lists {
    std::vector<std::string> maps, blockLevel;
    bool stuck;
  };
  const Lists cases[] = {
      // Two picks from 4;5b;6: 5 never first and no id twice, always possible.
      {{"2;0;1"}, {"4;5b;6", "1", "7"}, false},
      // A lone "b" candidate can never be the first block of a map.
      {{"1"}, {"2b"}, true},
      // Two "b" blocks in one map: the second has nothing left.
      {{"1;1;1"}, {"1", "2b", "3b"}, true},
      // "1" lies inside "12" already drawn (the controller tests the map text), so it never passes.
      {{"1;1"}, {"12", "1"}, true},
      // A marked candidate is compared with its marks, so "7i" passes even after 7 was drawn.
      {{"1;1"}, {"7", "7i"}, false},
      // One candidate, two picks at one position: the previous pick may not repeat.
      {{"2"}, {"3"}, true},
      // An earlier play scene: 2, 4, then 6b and 8 leave nothing for the last position.
      {{"1;1;2;1"}, {"1;2;3;4", "3;4;5;6b;7i", "5;6b;7i;8", "2;4;8;6b"}, true},
  };
  for (const auto& c : cases) {
    Findings out;
    EndlessLists::Check(c.maps, c.blockLevel, 20, kScene, out);
    EXPECT_EQ(!out.empty(), c.stuck) << c.maps[0] << " over " << c.blockLevel[0] << "\n" << Dump(out);
  }
}

// The search agrees with the ground controller's own draw: where it finds a way to get stuck,
// the controller cuts some maps short; where it finds none, every map comes out whole.
TEST(LevelCheckerTest, TheSearchAgreesWithTheControllersDraw) {
  struct Lists {
    std::string map;
    std::vector<std::string> blockLevel;
  };
  const Lists cases[] = {
      {"1;1;2;1", {"1;2;3;4", "3;4;5;6b;7i", "5;6b;7i;8", "2;4;8;6b"}},
      {"1;2;2;1", {"1;2;3;4", "3;4;5;6b;7i", "5;6b;7i;8", "2;4;8;6b"}},
      {"1;1;1;1", {"1;2;3;4", "3;4;5;6b;7i", "5;6b;7i;8", "2;4;8;6b"}},
      {"2;1", {"1;2", "1;2b"}},
  };
  for (const auto& c : cases) {
    Findings out;
    EndlessLists::Check({c.map}, c.blockLevel, 8, kScene, out);
    int want = 0;
    for (char ch : c.map)
      if (ch >= '0' && ch <= '9') want += ch - '0';
    bool cutShort = false;
    SilentLogForTest quiet;
    for (uint64_t seed = 1; seed <= 3000 && !cutShort; ++seed) {
      Random::Seed(seed);
      std::string drawn = GroundController::MapInitialization({c.map}, c.blockLevel, 0);
      cutShort = std::count(drawn.begin(), drawn.end(), ';') < want;
    }
    EXPECT_EQ(cutShort, !out.empty()) << c.map << "\n" << Dump(out);
  }
}

}  // namespace
}  // namespace vp::tools
