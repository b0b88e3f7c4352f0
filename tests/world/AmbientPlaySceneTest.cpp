// The ambient actors and the object pool as the play scene places them: the bird comes into view
// with its load, the durian falls ahead of the monkey onto the ground, the elephant stands on the
// ground, and the pool's copies wait hidden and survive a second load of the scene.
#include <cmath>

#include "../play/PlayFixture.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "world/AmbientComponents.h"
#include "world/CSCObjectPool.h"
#include "world/EnemyComponents.h"
#include "world/Item.h"
#include "world/ItemComponents.h"
#include "world/Obstacle.h"
#include "world/ObstacleComponents.h"
#include "world/Sparepart.h"
#include "world/ambient/AutoDuriandown.h"
#include "world/ambient/Elephants.h"
#include "world/ambient/ObjectRandom.h"

namespace {

class AmbientPlaySceneTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    RegisterItemComponents();
    RegisterObstacleComponents();
    RegisterEnemyComponents();
    RegisterSparepartComponents();
    RegisterAmbientComponents();
  }

  // A level-30 run by the bot, past its first frames.
  void Start() {
    ASSERT_TRUE(StartRun(30, false, true));
    // The bot starts the run from the level information panel.
    for (int i = 0; i < 10 * 60 && !(PagePlay::Instance && PagePlay::Instance->canCreateObjectrandom); ++i)
      engine().Step(kFrame);
    ASSERT_TRUE(PagePlay::Instance && PagePlay::Instance->canCreateObjectrandom) << "the run is on";
    ASSERT_NE(PlayerController::Instance, nullptr);
  }

  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) engine().Step(kFrame);
  }

  template <class T>
  T* One() {
    auto all = engine().FindObjectsOfType<T>(true);
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? nullptr : all.front();
  }

  static vp::Vec2 MonkeyAt() { return PlayerController::Instance->transform().position(); }

  // Inside the main camera's view (the camera's height is twice its size; 16:9).
  static bool InView(vp::Vec2 p) {
    vp::Camera* cam = vp::Camera::main();
    if (!cam) return false;
    vp::Vec2 c = cam->transform().position();
    float h = cam->orthographicSize;
    return std::fabs(p.x - c.x) < h * 16 / 9 && std::fabs(p.y - c.y) < h;
  }

  static bool TouchesTag(const vp::GameObject* go, const char* tag) {
    for (vp::Collider2D* c : go->GetComponents<vp::Collider2D>())
      for (vp::Collider2D* other : vp::Engine::Get().FindObjectsOfType<vp::Collider2D>())
        if (other->gameObject()->CompareTag(tag) && c->IsTouching(*other)) return true;
    return false;
  }
};

TEST_F(AmbientPlaySceneTest, TheBirdFliesIntoViewWithEitherLoad) {
  for (OBJECTRANDOM_TYPE type : {OBJECTRANDOM_TYPE::Bird_Box, OBJECTRANDOM_TYPE::Bird_Rock}) {
    SCOPED_TRACE(vpEnumName(type));
    TearDown();
    SetUp();
    Start();
    ObjectRandom* bird = One<ObjectRandom>();
    ASSERT_NE(bird, nullptr);
    ASSERT_FALSE(bird->isActive()) << "no bird before its first chance";
    bird->Type = type;
    bird->SetTranformActive();
    ASSERT_TRUE(bird->isActive());
    if (type == OBJECTRANDOM_TYPE::Bird_Box) {
      Item* box = bird->gameObject()->GetComponentInChildren<Item>();
      ASSERT_NE(box, nullptr) << "the box hangs under the bird";
      EXPECT_EQ(box->itemType, ItemType::BOX);
      Seconds(3);
      EXPECT_TRUE(InView(bird->transform().position())) << "flies along, in view";
      EXPECT_GT(bird->transform().position().x, MonkeyAt().x - 4);
    } else {
      vp::Handle<vp::GameObject> rock(bird->rockCopy());
      ASSERT_TRUE(rock);
      EXPECT_NE(rock->GetComponent<Obstacle>(), nullptr);
      // Overtaking takes 11 s at its 1 unit/s over the monkey; start it just short of the 7.
      bird->transform().SetPosition({MonkeyAt().x + 6.8f, bird->transform().position().y});
      Seconds(0.5);
      ASSERT_TRUE(rock);
      EXPECT_EQ(bird->rockCopy(), nullptr) << "let go";
      EXPECT_EQ(rock->transform().parent(), nullptr) << "dropped free of the bird";
      Seconds(1);
      ASSERT_TRUE(rock);
      EXPECT_TRUE(InView(rock->transform().position()));
      EXPECT_TRUE(TouchesTag(rock.Get(), "Ground")) << "lands in the monkey's way";
      EXPECT_TRUE(Modules::bird_out) << "the bird leaves";
    }
  }
}

TEST_F(AmbientPlaySceneTest, TheDurianFallsAheadOntoTheGround) {
  Start();
  AutoDuriandown* spawner = One<AutoDuriandown>();
  ASSERT_NE(spawner, nullptr);
  float monkeyX = MonkeyAt().x;
  spawner->SetTranformActive();
  vp::Handle<vp::GameObject> durian(spawner->created());
  ASSERT_TRUE(durian);
  vp::Vec2 at = durian->transform().position();
  EXPECT_NEAR(at.x, monkeyX + 15, 0.01f);
  EXPECT_GT(at.y, 5) << "drops from above";
  EXPECT_FALSE(InView(at)) << "comes in from out of view";
  Seconds(1.2);  // before the monkey gets there
  ASSERT_TRUE(durian);
  EXPECT_TRUE(TouchesTag(durian.Get(), "Ground")) << "lands on the ground";
  EXPECT_NEAR(durian->transform().position().y, 0.5f, 0.1f);
}

TEST_F(AmbientPlaySceneTest, TheElephantStandsOnTheGroundOutOfTheFirstView) {
  ASSERT_TRUE(StartRun(30, false, true));
  engine().Step(kFrame);
  Elephants* elephant = One<Elephants>();
  ASSERT_NE(elephant, nullptr);
  // Not seen while the level information shows: its shake is for the run.
  EXPECT_FALSE(InView(elephant->transform().position() + vp::Vec2{-1.3f, 0}));
  Seconds(1);
  EXPECT_TRUE(TouchesTag(elephant->gameObject(), "Ground")) << "its feet on the ground";
  EXPECT_FALSE(elephant->inWater());
  EXPECT_NEAR(elephant->transform().position().y - 0.96f, 0, 0.15f)
      << "the picture's foot on the running line";
}

TEST_F(AmbientPlaySceneTest, ThePoolWaitsHiddenAndOutlivesASecondLoad) {
  ASSERT_TRUE(StartRun(30, false, true));
  engine().Step(kFrame);
  CSCObjectPool* pool = CSCObjectPool::Instance;
  ASSERT_NE(pool, nullptr);
  vp::Handle<CSCObjectPool> first(pool);
  size_t copies = pool->transform().childCount();
  EXPECT_GT(copies, 0u) << "the initial list is filled";
  EXPECT_EQ(pool->GetActiveBulletsCount(), 0) << "every copy waits hidden";
  ASSERT_NE(engine().LoadSceneNow("Play"), nullptr);
  engine().Step(kFrame);
  EXPECT_TRUE(first) << "the pool survives the load";
  EXPECT_EQ(CSCObjectPool::Instance, first.Get());
  EXPECT_EQ(engine().FindObjectsOfType<CSCObjectPool>(true).size(), 1u) << "the scene's second pool goes";
  EXPECT_EQ(first->transform().childCount(), copies) << "and fills nothing more";
}

}  // namespace
