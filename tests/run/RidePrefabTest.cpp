// The ride objects on the monkey as the game builds them (the monkey and ride prefabs): a board
// or a mount holds the monkey up while its body collider is off, and the monkey still stands on
// the ground by its own ground test.
#include <algorithm>
#include <string>

#include "platform/core/SceneLoader.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/skeleton/BoneFollower.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "run/RunComponents.h"
#include "tests/run/RunFixture.h"
#include "world/Sparepart.h"

namespace {

class RidePrefabTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    vp::SceneLoader::ClearCache();
    static bool registered = false;
    if (!registered) {
      vp::RegisterPhysicsComponents();
      vp::RegisterRenderComponents();
      vp::RegisterSkeletonComponents();
      RegisterRunComponents();
      RegisterSparepartComponents();
      registered = true;
    }
  }
  // The monkey prefab standing on a long ground box, its rides attached as the monkey prefab's
  // children would be.
  void BuildFromPrefabs() {
    engine().BeginConstruction();
    Box("Ground", {90, -0.5f}, {220, 1})->SetTag("Ground");
    monkeyGo = vp::Instantiate(vp::PrefabRef{"Monkey"}, vp::Vec2{0, 0.05f});
    ASSERT_NE(monkeyGo, nullptr);
    monkey = monkeyGo->GetComponent<PlayerController>();
    body = monkeyGo->GetComponent<vp::Rigidbody2D>();
    auto ride = [&](const char* prefab) {
      vp::GameObject* go = vp::Instantiate(vp::PrefabRef{prefab}, &monkeyGo->transform());
      go->SetActive(false);
      return vp::Handle<vp::GameObject>(go);
    };
    monkey->skateboard = ride("RideSkateboard");
    monkey->Rhino = ride("RideRhino");
    monkey->Boar = ride("RideBoar");
    AddDataManager();
    engine().EndConstruction();
    Step();
    monkey->playerStates = PlayerStates::Run;
  }
};

TEST_F(RidePrefabTest, BoardsAndMountsCarryTheMonkeyOnTheGround) {
  struct Case {
    const char* ride;
    void (*start)(PlayerController&);
    float lift;  // how high the ride holds the monkey's feet
  };
  // Plain functions rather than member pointers: UBSan in GCC 12 misreads calls through those.
  for (const Case& c : {Case{"skateboard", [](PlayerController& p) { p.ChangeToSkateboard(); }, 0.1f},
                        Case{"rhino", [](PlayerController& p) { p.ChangeToRhino(); }, 0.9f},
                        Case{"boar", [](PlayerController& p) { p.ChangeToBoar(); }, 0.75f}}) {
    SCOPED_TRACE(c.ride);
    TearDown();
    SetUp();
    BuildFromPrefabs();
    Seconds(0.5);
    ASSERT_TRUE(monkey->isGrounded());
    c.start(*monkey);
    Seconds(0.5);  // settle on the ride
    float x = monkey->transform().position().x;
    int grounded = 0;
    for (int i = 0; i < 100; ++i) {
      Step();
      grounded += monkey->isGrounded() ? 1 : 0;
    }
    EXPECT_EQ(grounded, 100) << "the ground test reaches the ground from the ride";
    EXPECT_EQ(monkey->playerStates, PlayerStates::Run);
    EXPECT_GT(monkey->transform().position().x - x, 4) << "and it runs on";
    EXPECT_GT(monkey->transform().position().y, c.lift) << "held up, not sunk into the ground";
    EXPECT_LT(monkey->transform().position().y, c.lift + 0.2f);
  }
}

TEST_F(RidePrefabTest, OnThePogoTheMonkeysSkeletonRidesThePegs) {
  BuildFromPrefabs();
  Seconds(0.5);
  vp::GameObject* art = monkeyGo->transform().Find("Art")->gameObject();
  auto* follower = art->GetComponent<vp::BoneFollower>();
  ASSERT_NE(follower, nullptr);
  EXPECT_FALSE(follower->enabled()) << "off the pogo the skeleton stays where the monkey is";
  monkey->ChangeToPogo();
  ASSERT_TRUE(follower->enabled());
  ASSERT_TRUE(follower->Follow()) << "the pogo's skeleton has the bone";
  vp::GameObject* pogoArt = monkey->Pogo->transform().Find("Art")->gameObject();
  // The pegs bob with the bounce: the skeleton follows them up and down.
  float lowest = 100, highest = -100;
  for (int i = 0; i < 150; ++i) {
    Step();
    float dy = art->transform().position().y - pogoArt->transform().position().y;
    lowest = std::min(lowest, dy);
    highest = std::max(highest, dy);
  }
  EXPECT_GT(highest - lowest, 0.05f);
  monkey->CancelPogo(false, true);
  EXPECT_FALSE(follower->enabled());
  EXPECT_EQ(art->transform().localPosition(), vp::Vec2(0, 0));
}

}  // namespace

namespace {

TEST_F(RidePrefabTest, TheMagnetsAreaDoesNotTakeTheMonkeyIntoADeadlyArea) {
  engine().BeginConstruction();
  Box("Ground", {90, -0.5f}, {220, 1})->SetTag("Ground");
  // A deadly area under the ground, in reach of the magnet's area but not of the monkey.
  vp::GameObject* pit = Box("Pit", {6, -2.2f}, {4, 2}, "Default");
  pit->GetComponent<vp::BoxCollider2D>()->SetIsTrigger(true);
  pit->SetTag("Dead");
  monkeyGo = vp::Instantiate(vp::PrefabRef{"Monkey"}, vp::Vec2{0, 0.05f});
  monkey = monkeyGo->GetComponent<PlayerController>();
  monkey->magnet = vp::Instantiate(vp::PrefabRef{"RideMagnet"}, &monkeyGo->transform());
  monkey->magnet->SetActive(false);
  AddDataManager();
  engine().EndConstruction();
  Step();
  monkey->playerStates = PlayerStates::Run;
  monkey->magnetTime = 10;
  monkey->UsingMagnet();
  Seconds(2.5);  // past the pit
  EXPECT_GT(monkey->transform().position().x, 9);
  EXPECT_NE(monkey->playerStates, PlayerStates::Dead);
}

}  // namespace
