// The Gauntlet fixture: its scene builds with no unknown prefab or field, it holds every kind of
// obstacle, enemy and pick-up, its ground does not depend on the level picked, and the bot wins
// it without a death.
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "bot/Autopilot.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "run/GroundController.h"
#include "world/Enemy.h"
#include "world/EnemyComponents.h"
#include "world/Item.h"
#include "world/ItemComponents.h"
#include "world/Obstacle.h"
#include "world/ObstacleComponents.h"
#include "world/Sparepart.h"

namespace {

class GauntletTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    previous_ = vp::Log::SetSink([this](vp::LogLevel level, std::string_view text) {
      if (level == vp::LogLevel::Error) errors_.emplace_back(text);
    });
  }

  void TearDown() override {
    vp::Log::SetSink(previous_);
    PlayFixture::TearDown();
  }

  bool LoadGauntlet() { return engine().LoadSceneNow("Gauntlet") != nullptr; }

  // The ground's length as the level file gives it.
  static float FileLength() {
    std::optional<std::string> text = vp::Resources::LoadText("Levels/Gauntlet");
    if (!text) return 0;
    vp::Json map = vp::Json::parse(*text, nullptr, false);
    if (map.is_discarded()) return 0;
    for (const vp::Json& p : map.value("properties", vp::Json::array()))
      if (p.value("name", "") == "length") return p.value("value", 0.0f);
    return 0;
  }

  std::vector<std::string> errors_;
  vp::Log::Sink previous_;
};

TEST_F(GauntletTest, LoadsCleanAndHoldsEveryKind) {
  ASSERT_TRUE(LoadGauntlet());
  EXPECT_TRUE(errors_.empty()) << errors_.size() << " errors, first: " << errors_.front();

  std::set<ObstacleType> obstacles;
  for (Obstacle* o : engine().FindObjectsOfType<Obstacle>(true)) obstacles.insert(o->obstacleType);
  std::set<EnemyType> enemies;
  for (Enemy* e : engine().FindObjectsOfType<Enemy>(true)) enemies.insert(e->enemyType);
  std::set<ItemType> items;
  for (Item* i : engine().FindObjectsOfType<Item>(true)) items.insert(i->itemType);

  for (int t = 0; t <= static_cast<int>(ObstacleType::JumpPad); ++t)
    EXPECT_TRUE(obstacles.count(static_cast<ObstacleType>(t)))
        << "no obstacle " << vpEnumName(ObstacleType(t));
  for (int t = 0; t <= static_cast<int>(EnemyType::Bird); ++t)
    EXPECT_TRUE(enemies.count(static_cast<EnemyType>(t))) << "no enemy " << vpEnumName(EnemyType(t));
  for (int t = 0; t < static_cast<int>(ItemType::None); ++t)
    EXPECT_TRUE(items.count(static_cast<ItemType>(t))) << "no item " << ItemTypeName(ItemType(t));
}

TEST_F(GauntletTest, PlaysItsOwnGroundWhateverTheRun) {
  float L = FileLength();
  ASSERT_GT(L, 100.0f);
  struct Case {
    int level;
    bool endless;
  };
  for (Case c : {Case{1, false}, Case{3, false}, Case{60, false}, Case{1, true}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.endless ? " endless" : ""));
    Modules::levelRun = c.level;
    Modules::runEndless = c.endless;
    ASSERT_TRUE(LoadGauntlet());
    GroundController* g = GroundController::Instance;
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->endGround);
    EXPECT_TRUE(g->endGround->activeSelf()) << "the level end must stay";
    // The first ground is 28 long and the end ground's origin sits 11 past the ground's end.
    EXPECT_NEAR(g->endGround->transform().position().x, 14 + L + 11, 0.01f);
    EXPECT_FALSE(g->LayBlock()) << "no endless blocks on a fixed ground";
  }
  Modules::levelRun = 1;
  Modules::runEndless = false;
}

TEST_F(GauntletTest, TheBotWinsWithoutDying) {
  // No --level: the launcher only installs the report and the bot, the scene comes by name.
  EXPECT_EQ(PrepareRun(0, false, true), "");
  ASSERT_TRUE(LoadGauntlet());
  EXPECT_FALSE(engine().FindObjectsOfType<Autopilot>().empty()) << "the bot did not join the scene";
  RunUntilQuitOr(200);
  vp::Json r = Report();
  std::printf("gauntlet: %s\n", r.dump().c_str());
  EXPECT_TRUE(engine().quitRequested()) << "the end screen never came up: " << r.dump();
  EXPECT_EQ(r["outcome"], "Victory") << r.dump();
  EXPECT_EQ(r["deaths"], 0) << r.dump();
  EXPECT_GE(r["progress"].get<double>(), 100.0) << r.dump();
}

}  // namespace
