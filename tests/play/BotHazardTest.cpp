// The autopilot on small fixture levels, one hazard family each: the Gauntlet's scene on a
// short flat ground (a Tiled map written for the case) holding just that hazard, played
// headless with a fixed seed until the level-end screen. A case passes only with a Victory
// and no death.
#include <cstdio>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "fixtures/FixtureMap.h"

namespace {

using fixture::Level;
using fixture::Piece;
using fixture::River;
using fixture::With;

const std::vector<Level>& Cases() {
  static const std::vector<Level> cases = {
      {"Rock", 50, {}, {{"ObstacleRock", 20}}},
      {"StoneColumn", 50, {}, {{"ObstacleStoneColumn", 20}}},
      {"Fire", 50, {}, {{"ObstacleFire", 20}}},
      {"Door", 50, {}, {{"ObstacleDoor", 20}}},
      {"TreeMonster", 50, {}, {{"ObstacleTreeMonster", 20}}},
      {"Trap", 50, {}, {{"ObstacleTrap", 20}}},
      {"Cliff", 50, {}, {{"ObstacleCliff", 20}}},
      {"TwoRocks", 60, {}, {{"ObstacleRock", 20}, {"ObstacleFire", 30}}},
      {"Pit", 50, {{18, 24}}, {}},
      {"River", 50, {{18, 25.68f}}, River(18)},
      {"CollapsingBridge", 50, {{18, 24}}, {{"ObstacleBridgeCollapsed", 21}}},
      {"Native", 55, {}, {{"EnemyNative", 30}}},
      {"RollingStone", 60, {}, {{"EnemyRollingStone", 35}}},
      {"Spider", 50, {}, {{"EnemySpider", 20, 4.2f}}},
      {"Mole", 50, {}, {{"EnemyMole", 20}}},
      {"Frog", 50, {}, {{"EnemyFrog", 22}}},
      {"FishInRiver", 50, {{18, 25.68f}}, With(River(18), {{"EnemyFish", 22, -1}})},
      {"Gorilla", 80, {}, {{"EnemyGorilla", 5}}},
      {"WaveBehindBush", 60, {}, {{"EnemyWave", 2}, {"ObstacleBush", 30}}},
      {"SpringOverPit", 50, {{22, 27}}, {{"ObstacleSprings", 20, 0}}},
      {"Vines", 50, {}, {{"ObstacleVines", 20, 5.6f}}},
      {"RhinoSmashes",
       70,
       {},
       {{"ItemRhino", 5}, {"ObstacleRock", 25}, {"ObstacleDoor", 35}, {"EnemyNative", 50}}},
      {"SkateboardOnRiver",
       60,
       {{25, 32.68f}},
       With(River(25), {{"ItemSkateboard", 5}, {"ObstacleRock", 45}})},
      {"JetpackOverPits", 70, {{20, 25}, {32, 37}}, {{"ItemJetpack", 5}, {"EnemySpider", 28, 4.2f}}},
      {"CarpetOverDoor", 60, {}, {{"ItemFlyingCarpet", 5}, {"ObstacleDoor", 25}, {"EnemyNative", 35}}},
      {"PogoOverRock", 60, {}, {{"ItemPogo", 5}, {"ObstacleRock", 25}, {"ObstacleFire", 40}}},
      {"ParachuteOverPit", 60, {{24, 31}}, {{"ItemParachute", 5}}},
  };
  return cases;
}

class BotHazard : public PlayFixture, public ::testing::WithParamInterface<Level> {};

TEST_P(BotHazard, ClearsItWithoutDying) {
  const Level& c = GetParam();
  ASSERT_TRUE(InstallLevel("BotCase", fixture::MapOf(c)));
  EXPECT_EQ(PrepareRun(0, false, true), "");
  ASSERT_NE(engine().LoadSceneNow("BotCase"), nullptr);
  // The fixture holds what the case names: every piece is in the scene.
  std::vector<std::string> pickUps;
  for (const fixture::Piece& p : c.pieces) {
    vp::GameObject* go = engine().Find(p.prefab);
    ASSERT_NE(go, nullptr) << p.prefab << " is not in the fixture";
    if (p.prefab.rfind("Item", 0) == 0) pickUps.push_back(p.prefab);
  }
  RunUntilQuitOr(c.length / 4 + 20);
  vp::Json r = Report();
  std::printf("%s: %s\n", c.name, r.dump().c_str());
  EXPECT_TRUE(engine().quitRequested()) << "the end screen never came up: " << r.dump();
  EXPECT_EQ(r["outcome"], "Victory") << r.dump();
  EXPECT_EQ(r["deaths"], 0) << r.dump();
  // A ride case is a ride case only when the ride was taken on the way.
  for (const std::string& item : pickUps) EXPECT_EQ(engine().Find(item), nullptr) << item << " was not taken";
}

INSTANTIATE_TEST_SUITE_P(Families, BotHazard, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The rides steered by hand on the touch scheme: the carpet follows a dragged finger, the
// jetpack and the glide a held touch anywhere.
class BotHazardByTouch : public BotHazard {
 protected:
  void SetUp() override {
    BotHazard::SetUp();
    Modules::SetModePlayControll(2);
  }
};

TEST_P(BotHazardByTouch, ClearsItWithoutDying) {
  const Level& c = GetParam();
  ASSERT_TRUE(InstallLevel("BotCase", fixture::MapOf(c)));
  EXPECT_EQ(PrepareRun(0, false, true), "");
  ASSERT_NE(engine().LoadSceneNow("BotCase"), nullptr);
  RunUntilQuitOr(c.length / 4 + 20);
  vp::Json r = Report();
  ASSERT_NE(PagePlay::Instance, nullptr);
  EXPECT_TRUE(PagePlay::Instance->useTouch);
  EXPECT_EQ(r["outcome"], "Victory") << r.dump();
  EXPECT_EQ(r["deaths"], 0) << r.dump();
}

std::vector<Level> Fliers() {
  std::vector<Level> out;
  for (const Level& c : Cases())
    for (const char* name : {"JetpackOverPits", "CarpetOverDoor", "ParachuteOverPit", "PogoOverRock"})
      if (std::string(c.name) == name) out.push_back(c);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Rides, BotHazardByTouch, ::testing::ValuesIn(Fliers()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
