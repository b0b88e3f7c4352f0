// Pick-ups and the level's areas met on every ride, on the monkey as the game builds it (the
// monkey prefab with its ride children): a ride switches the monkey's own collider off or adds
// colliders of its own, and items, deadly areas and the level end must still meet the monkey once.
#include <string>
#include <vector>

#include "core/Modules.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/tween/TweenComponents.h"
#include "run/RunComponents.h"
#include "tests/run/RunFixture.h"
#include "world/Item.h"
#include "world/ItemComponents.h"
#include "world/Sparepart.h"

namespace {

struct RideCase {
  const char* name;
  void (*start)(PlayerController&);
  bool (*riding)(const PlayerController&);
};

// Plain functions rather than member pointers: UBSan in GCC 12 misreads calls through those.
const RideCase kRides[] = {
    {"none", [](PlayerController&) {}, [](const PlayerController&) { return true; }},
    {"rhino", [](PlayerController& p) { p.ChangeToRhino(); },
     [](const PlayerController& p) { return p.usingRhino; }},
    {"boar", [](PlayerController& p) { p.ChangeToBoar(); },
     [](const PlayerController& p) { return p.usingBoar; }},
    {"skateboard", [](PlayerController& p) { p.ChangeToSkateboard(); },
     [](const PlayerController& p) { return p.usingSkateboard; }},
    {"carpet", [](PlayerController& p) { p.ChangeToFlyingCarpet(); },
     [](const PlayerController& p) { return p.usingFlyingCarpet; }},
    {"bird", [](PlayerController& p) { p.ChangeToBird(); },
     [](const PlayerController& p) { return p.usingBird; }},
    {"jetpack", [](PlayerController& p) { p.ChangeToJetPack(); },
     [](const PlayerController& p) { return p.usingJetpack; }},
    {"pogo", [](PlayerController& p) { p.ChangeToPogo(); },
     [](const PlayerController& p) { return p.usingPogo; }},
    {"parachute", [](PlayerController& p) { p.ChangeToParachute(); },
     [](const PlayerController& p) { return p.usingParachute; }},
};

class RidePickupTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    vp::SceneLoader::ClearCache();
    static bool registered = false;
    if (!registered) {
      vp::RegisterPhysicsComponents();
      vp::RegisterRenderComponents();
      vp::RegisterSkeletonComponents();
      vp::RegisterTweenComponents();
      RegisterRunComponents();
      RegisterSparepartComponents();
      RegisterItemComponents();
      registered = true;
    }
  }

  // The monkey prefab running on a long ground box, the page and the data manager.
  void BuildFromPrefab() {
    engine().BeginConstruction();
    Box("Ground", {90, -0.5f}, {220, 1})->SetTag("Ground");
    monkeyGo = vp::Instantiate(vp::PrefabRef{"Monkey"}, vp::Vec2{0, 0.05f});
    ASSERT_NE(monkeyGo, nullptr);
    monkey = monkeyGo->GetComponent<PlayerController>();
    body = monkeyGo->GetComponent<vp::Rigidbody2D>();
    page = engine().CreateGameObject("Page")->AddComponent<PagePlay>();
    AddDataManager();
    engine().EndConstruction();
    Step();
    monkey->playerStates = PlayerStates::Run;
    Seconds(0.3);  // stand on the ground
  }

  // Starts `ride` and lets it settle on the monkey.
  void Mount(const RideCase& ride) {
    ride.start(*monkey);
    Step(5);
    ASSERT_TRUE(ride.riding(*monkey)) << "the ride is on";
  }

  // Where the monkey's middle will be about `ahead` seconds from now, at its present velocity
  // (the jetpack climbs away, the pogo bounces).
  vp::Vec2 InPath(float ahead) const {
    vp::Vec2 at = monkey->transform().position();
    vp::Vec2 v = body->velocity();
    return {at.x + std::max(v.x, 4.0f) * ahead, at.y + 0.7f + v.y * ahead};
  }

  Item* Place(const char* prefab, vp::Vec2 at) {
    vp::GameObject* go = vp::Instantiate(vp::PrefabRef{prefab}, at);
    EXPECT_NE(go, nullptr) << prefab;
    return go ? go->GetComponent<Item>() : nullptr;
  }

  // A trigger area tagged `tag`, tall enough that no ride flies over it.
  void Area(const char* tag, float x) {
    vp::GameObject* go = Box(tag, {x, 3}, {0.5f, 8}, "Default");
    go->GetComponent<vp::BoxCollider2D>()->SetIsTrigger(true);
    go->SetTag(tag);
  }
};

TEST_F(RidePickupTest, EveryRideTakesABananaAndAPowerUpOnce) {
  for (const RideCase& ride : kRides) {
    SCOPED_TRACE(ride.name);
    TearDown();
    SetUp();
    BuildFromPrefab();
    Mount(ride);
    page->missionOnGame = {MissionInfo(MISSION_TYPE::CollectBanana, 10, MISSON_STATE::Running, {}),
                           MissionInfo(MISSION_TYPE::Use_Magnet, 10, MISSON_STATE::Running, {})};
    page->missionDones.assign(kMissionTypeCount, false);
    page->missionNumber.assign(kMissionTypeCount, 0);
    // Close ahead, so that the bird's pick-up flight and the pogo's bounce still pass them.
    vp::Handle<Item> banana(Place("ItemBanana", InPath(0.08f)));
    vp::Handle<Item> magnet(Place("ItemMagnet", InPath(0.16f)));
    ASSERT_TRUE(banana && magnet);
    Seconds(0.6);
    EXPECT_TRUE(!banana || banana->wasEnable) << "banana taken";
    EXPECT_FALSE(magnet) << "magnet taken and removed";
    EXPECT_EQ(MissionCount(MISSION_TYPE::CollectBanana), 1);
    EXPECT_EQ(monkey->sBananaCountValue(), 1);
    EXPECT_EQ(MissionCount(MISSION_TYPE::Use_Magnet), 1) << "a ride's several colliders are one touch";
    EXPECT_TRUE(monkey->usingMagnet);
    EXPECT_TRUE(ride.riding(*monkey)) << "items leave the ride alone";
  }
}

TEST_F(RidePickupTest, TheMagnetsAreaPullsButDoesNotTake) {
  BuildFromPrefab();
  monkey->magnetTime = 10;
  monkey->UsingMagnet();
  Step();
  // Ahead and above, inside the area's 2.5 radius but out of the monkey's reach: pulled first,
  // taken only when it meets the monkey.
  vp::Handle<Item> item(Place("ItemProtect", InPath(0) + vp::Vec2{2.0f, 1.0f}));
  Step(3);
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->flowPlayer);
  EXPECT_FALSE(monkey->usingProtect);
  ASSERT_TRUE(StepUntil([&] { return !item; }, 3)) << "the pulled item reaches the monkey";
  EXPECT_TRUE(monkey->usingProtect);
}

TEST_F(RidePickupTest, TheLevelEndAndDeadlyAreasMeetEveryRide) {
  for (const char* tag : {"EndGame", "Dead"}) {
    for (const RideCase& ride : kRides) {
      SCOPED_TRACE(std::string(tag) + " on " + ride.name);
      TearDown();
      SetUp();
      BuildFromPrefab();
      Mount(ride);
      Area(tag, InPath(0.2f).x);
      Seconds(1);
      if (std::string(tag) == "EndGame") {
        EXPECT_TRUE(monkey->isCompleted);
      } else {
        // A ride that saves the monkey once is lost on the first step; the next one kills.
        EXPECT_EQ(monkey->playerStates, PlayerStates::Dead);
        EXPECT_FALSE(monkey->isCompleted);
      }
    }
  }
}

}  // namespace
