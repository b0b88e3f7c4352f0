// The kinds sheet (Scenes/KindsSheet on Levels/KindsSheet): it builds without an error, lays
// every obstacle, enemy and pick-up kind, and every actor's skeleton is awake on it, so the
// screenshots of scripts/kinds_sheet.sh show each kind as it looks in play.
#include <set>
#include <string>
#include <vector>

#include "../play/PlayFixture.h"
#include "platform/core/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "run/AnimationControl.h"
#include "world/BackgroundComponents.h"
#include "world/Enemy.h"
#include "world/EnemyComponents.h"
#include "world/Item.h"
#include "world/ItemComponents.h"
#include "world/Obstacle.h"
#include "world/ObstacleComponents.h"
#include "world/Sparepart.h"

namespace {

class KindsSheetTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    static bool registered = false;
    if (!registered) {
      RegisterItemComponents();
      RegisterObstacleComponents();
      RegisterEnemyComponents();
      RegisterSparepartComponents();
      RegisterBackgroundComponents();
      registered = true;
    }
    previous_ = vp::Log::SetSink([this](vp::LogLevel level, std::string_view text) {
      if (level == vp::LogLevel::Error) errors_.emplace_back(text);
    });
  }
  void TearDown() override {
    vp::Log::SetSink(previous_);
    PlayFixture::TearDown();
  }

  std::vector<std::string> errors_;
  vp::Log::Sink previous_;
};

TEST_F(KindsSheetTest, BuildsCleanWithEveryKindAwake) {
  for (int level : {1, 6, 5}) {  // one level of each background set
    SCOPED_TRACE("level " + std::to_string(level));
    Modules::levelRun = level;
    errors_.clear();
    ASSERT_NE(engine().LoadSceneNow("KindsSheet"), nullptr);
    for (int i = 0; i < 5; ++i) engine().Step(0.02);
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

    // Skeletons sleep out of the monkey's reach; on the sheet every actor's must be drawn.
    int actors = 0;
    for (AnimationControl* a : engine().FindObjectsOfType<AnimationControl>(true)) {
      if (a->isPlayer || !a->gameObject()->activeInHierarchy()) continue;
      ++actors;
      EXPECT_TRUE(a->skeletonOn()) << a->gameObject()->name() << " sleeps at x "
                                   << a->transform().position().x;
    }
    EXPECT_GT(actors, 20);
  }
  Modules::levelRun = 1;
}

}  // namespace
