// The rides' and power-ups' contact handler on the small monkey world: the ride objects meet
// obstacles, enemies, ground and water as the physics would hand them over, with the credits
// that change the outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../run/RunFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "world/Enemy.h"
#include "world/Item.h"
#include "world/Obstacle.h"
#include "world/Sparepart.h"

namespace {

// Calls a Sparepart's contact handlers directly and reads the outcome from the monkey's flags,
// counters and state and from the object met. World builds the monkey with its inactive parts,
// then a test adds obstacles or enemies, calls Start, sets the level where it matters, mounts the
// ride and hands over a contact. The level is set before mounting and the jump count is read after
// it. Tests that loop over cases call TearDown and SetUp themselves, so each case starts from a
// new world.
class SparepartTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    // The monkey's test skeleton lives with the run tests.
    vp::Paths::SetAssetRoots(
        {std::string(VP_TEST_FIXTURES) + "/../run/fixtures", VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
  }

  // The monkey world with a ride object carrying a Sparepart for each ride and power-up.
  void World() {
    Build();
    monkeyGo->SetTag("Player");
    AddDataManager();
    monkey->skateboard = Part("Skateboard", ItemType::Skateboard);
    monkey->flyingCarpet = Part("FlyingCarpet", ItemType::FlyingCarpet);
    monkey->Rhino = Part("Rhino", ItemType::Rhino);
    monkey->Boar = Part("Boar", ItemType::Boar);
    monkey->magnet = Part("Magnet", ItemType::Magnet);
    monkey->protect = Part("Protect", ItemType::Protect);
  }
  // Called after the actors are added, so that they are in the world when the run begins; the test
  // that adds an enemy later calls Step before touching it.
  void Start() {
    Begin();
    Land();
  }

  // The part starts inactive and is left for the monkey's mounting calls to switch on. A contact
  // given to it before that must change nothing, which the last test checks.
  vp::GameObject* Part(const char* name, ItemType type) {
    vp::GameObject* go = engine().CreateGameObject(name, &monkeyGo->transform());
    go->AddComponent<Sparepart>()->itemType = type;
    go->SetActive(false);
    return go;
  }
  Sparepart* PartOf(const vp::Handle<vp::GameObject>& go) { return go->GetComponent<Sparepart>(); }

  // Actors far ahead, so that only the handler's calls touch them.
  Obstacle* AddObstacle(ObstacleType type, const char* tag = "Untagged") {
    vp::GameObject* go = Box("Obstacle", {150, 5}, {1, 1}, "Obstacle");
    go->SetTag(tag);
    auto* o = go->AddComponent<Obstacle>();
    o->obstacleType = type;
    return o;
  }
  Enemy* AddEnemy(EnemyType type) {
    vp::GameObject* go = Box("Enemy", {150, 5}, {1, 1}, "Enemy");
    // A kinematic body is not pulled down by gravity, so the enemy does not fall from its place.
    go->AddComponent<vp::Rigidbody2D>()->SetBodyType(vp::RigidbodyType2D::Kinematic);
    auto* e = go->AddComponent<Enemy>();
    e->enemyType = type;
    e->activeDistance = 1000;  // stays waiting unless the handler touches it
    return e;
  }
  static vp::Collider2D& ColliderOf(vp::Component* c) { return *c->GetComponent<vp::Collider2D>(); }
  // A smash is recognised by the obstacle's collider being switched off.
  static bool Smashed(const Obstacle* o) { return !o->GetComponent<vp::Collider2D>()->enabled(); }

  // A solid contact as the physics hands it over; the normal points towards the ride object.
  static vp::Collision2D Contact(vp::GameObject* other, vp::Vec2 normal) {
    vp::Collision2D c;
    c.gameObject = other;
    c.collider = other->GetComponent<vp::Collider2D>();
    c.contacts.push_back({other->transform().position(), normal, 0});
    return c;
  }
  static constexpr vp::Vec2 kFromRight{-1, 0};  // the object is ahead: the ride runs into its face
  // Points up from the object to the ride, as when the ride stands or lands on top of it.
  static constexpr vp::Vec2 kFromBelow{0, 1};

  // The count shows that a new jump began, the state that it is still going on. The tests read
  // jumpsBefore after mounting, so a jump made by mounting would not count.
  bool Hopped(int jumpsBefore) const {
    return monkey->jumpCount > jumpsBefore && monkey->playerStates == PlayerStates::Jump;
  }
  bool Dead() const { return monkey->playerStates == PlayerStates::Dead; }
};

// The level's one obstacle credit pays for the rock: the counter goes from 1 to 0, the board ends,
// and the monkey gets away with a hop.
TEST_F(SparepartTest, ABoardWithAnObstacleCreditSmashesARockAndHopsOff) {
  World();
  Obstacle* rock = AddObstacle(ObstacleType::Rock);
  Start();
  Modules::levelSkateboard() = 3;  // credits obstacle 1, enemy 0
  monkey->ChangeToSkateboard();
  int jumps = monkey->jumpCount;
  PartOf(monkey->skateboard)->OnTriggerEnter2D(ColliderOf(rock));
  EXPECT_TRUE(Smashed(rock));
  EXPECT_FLOAT_EQ(monkey->counterWObstacle, 0);
  EXPECT_FALSE(monkey->usingSkateboard);
  EXPECT_TRUE(Hopped(jumps));
  EXPECT_FALSE(Dead());
}

// Level 3 gives the board no enemy credit, so one contact does two things: it ends the ride
// without a hop and lets the spider act on the monkey, which dies.
TEST_F(SparepartTest, ABoardWithoutEnemyCreditLeavesTheMonkeyToTheSpider) {
  World();
  Enemy* spider = AddEnemy(EnemyType::Spider);
  Start();
  Modules::levelSkateboard() = 3;
  monkey->ChangeToSkateboard();
  int jumps = monkey->jumpCount;
  PartOf(monkey->skateboard)->OnTriggerEnter2D(ColliderOf(spider));
  EXPECT_FALSE(monkey->usingSkateboard);
  EXPECT_FALSE(Hopped(jumps)) << "ended without a hop";
  EXPECT_TRUE(spider->wasEnable);
  EXPECT_TRUE(Dead()) << "the spider met the unmounted monkey";
}

TEST_F(SparepartTest, ABoardWithoutObstacleCreditSmashesAWoodBoxButNotARock) {
  struct Case {
    ObstacleType type;
    bool boardGoesOn, smashed, dies;
  };
  for (const Case& c :
       {Case{ObstacleType::WoodBox, true, true, false}, Case{ObstacleType::Rock, false, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // gtest has already run SetUp once, so the first pass discards that world; the last one is
    // closed by gtest's own TearDown.
    TearDown();
    SetUp();
    World();
    Obstacle* o = AddObstacle(c.type, "Ground");
    Start();
    Modules::levelSkateboard() = 0;
    // Cleared by hand so that no earlier credit can pay for the obstacle.
    monkey->counterWObstacle = 0;
    monkey->ChangeToSkateboard();
    int jumps = monkey->jumpCount;
    PartOf(monkey->skateboard)->OnTriggerEnter2D(ColliderOf(o));
    EXPECT_EQ(monkey->usingSkateboard, c.boardGoesOn);
    EXPECT_EQ(Smashed(o), c.smashed);
    EXPECT_EQ(Dead(), c.dies);
    EXPECT_FALSE(Hopped(jumps));
  }
}

TEST_F(SparepartTest, ABoardRunningHeadOnIntoGroundHopsOffAndOnlyItsFaceCounts) {
  struct Case {
    vp::Vec2 normal;
    bool ends;
  };
  // The block and the contact point are the same in both rows and only the normal differs. Against
  // the board's front it ends the ride with a hop; from below it leaves the ride going.
  for (const Case& c : {Case{kFromRight, true}, Case{kFromBelow, false}}) {
    TearDown();
    SetUp();
    World();
    vp::GameObject* block = Box("Block", {150, 0}, {2, 4});
    block->SetTag("Ground");
    Start();
    monkey->ChangeToSkateboard();
    int jumps = monkey->jumpCount;
    PartOf(monkey->skateboard)->OnCollisionEnter2D(Contact(block, c.normal));
    EXPECT_EQ(!monkey->usingSkateboard, c.ends);
    EXPECT_EQ(Hopped(jumps), c.ends);
  }
}

// The same rock without credit that kills a monkey on the board only costs a monkey on the carpet
// its ride.
TEST_F(SparepartTest, ACarpetWithoutObstacleCreditSmashesARockAndEnds) {
  World();
  Obstacle* rock = AddObstacle(ObstacleType::Rock);
  Start();
  Modules::levelCarpet() = 0;
  monkey->counterWObstacle = 0;
  monkey->ChangeToFlyingCarpet();
  PartOf(monkey->flyingCarpet)->OnTriggerEnter2D(ColliderOf(rock));
  EXPECT_TRUE(Smashed(rock));
  EXPECT_FALSE(monkey->usingFlyingCarpet);
  EXPECT_FALSE(Dead());
}

// One native uses up both halves, 0.5 from the enemy counter and 0.5 from the obstacle counter, so
// together they pay for one smash and the carpet then ends.
TEST_F(SparepartTest, ACarpetSpendsHalfCreditsOnEnemies) {
  World();
  Enemy* first = AddEnemy(EnemyType::Native);
  Start();
  Modules::levelCarpet() = 5;  // 0.5 and 0.5
  monkey->ChangeToFlyingCarpet();
  PartOf(monkey->flyingCarpet)->OnTriggerEnter2D(ColliderOf(first));
  EXPECT_TRUE(first->wasEnable);
  EXPECT_FLOAT_EQ(monkey->counterWEnemy, 0);
  EXPECT_FLOAT_EQ(monkey->counterWObstacle, 0);
  EXPECT_FALSE(monkey->usingFlyingCarpet) << "the credit is used up";
  EXPECT_FALSE(Dead());
}

// The ride ends and the native is touched at both levels. Level 3 has a credit to pay with, so the
// monkey hops off; level 0 has none and the monkey dies.
TEST_F(SparepartTest, ARhinoWithEnemyCreditSmashesANativeAndHopsOffWithoutItDies) {
  for (int level : {3, 0}) {
    SCOPED_TRACE(level);
    TearDown();
    SetUp();
    World();
    Enemy* native = AddEnemy(EnemyType::Native);
    Start();
    Modules::levelRhino() = level;
    monkey->ChangeToRhino();
    int jumps = monkey->jumpCount;
    PartOf(monkey->Rhino)->OnTriggerEnter2D(ColliderOf(native));
    EXPECT_FALSE(monkey->usingRhino);
    EXPECT_TRUE(native->wasEnable);
    EXPECT_EQ(Hopped(jumps), level == 3);
    EXPECT_EQ(Dead(), level == 0) << "without credit the native meets the monkey";
  }
}

// Several enemies keep their colliders on a child (the spider's body, the mole's hit box): a
// contact with that child is a contact with the enemy.
TEST_F(SparepartTest, AnEnemyMetThroughAChildColliderCountsAsThatEnemy) {
  World();
  Enemy* native = AddEnemy(EnemyType::Native);
  // The Enemy component is on the parent, so the handler has to look above the collider's own
  // object to find it.
  vp::GameObject* hitBox = engine().CreateGameObject("HitBox", &native->transform());
  hitBox->AddComponent<vp::BoxCollider2D>()->SetSize({1, 1});
  hitBox->SetLayer(native->gameObject()->layer());
  Start();
  Modules::levelRhino() = 3;
  monkey->ChangeToRhino();
  int jumps = monkey->jumpCount;
  PartOf(monkey->Rhino)->OnTriggerEnter2D(*hitBox->GetComponent<vp::Collider2D>());
  EXPECT_TRUE(native->wasEnable);
  EXPECT_TRUE(Hopped(jumps));
  EXPECT_FALSE(Dead());
}

// Smashing here must take no credit, so the rhino's level and the obstacle counter are both set to
// 0. Sixteen worlds are built, eight obstacle types for each of the two parts.
TEST_F(SparepartTest, TheRhinoAndTheShieldSmashHardObstaclesAndPassBouncyOnes) {
  struct Case {
    ObstacleType type;
    bool smashed;
  };
  const Case cases[] = {
      {ObstacleType::Rock, true},     {ObstacleType::WoodBox, true},  {ObstacleType::Fire, true},
      {ObstacleType::Springs, false}, {ObstacleType::Vines, false},   {ObstacleType::BridgeCollapsed, false},
      {ObstacleType::Turtle, false},  {ObstacleType::JumpPad, false},
  };
  for (ItemType by : {ItemType::Rhino, ItemType::Protect}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "by " << static_cast<int>(by) << " type " << static_cast<int>(c.type));
      TearDown();
      SetUp();
      World();
      Obstacle* o = AddObstacle(c.type);
      Start();
      Modules::levelRhino() = 0;
      monkey->counterWObstacle = 0;
      Sparepart* part = nullptr;
      if (by == ItemType::Rhino) {
        monkey->ChangeToRhino();
        part = PartOf(monkey->Rhino);
      } else {
        monkey->UsingProtect(false, true, -1);
        part = PartOf(monkey->protect);
      }
      part->OnTriggerEnter2D(ColliderOf(o));
      EXPECT_EQ(Smashed(o), c.smashed);
      EXPECT_FALSE(Dead());
      if (by == ItemType::Rhino) {
        EXPECT_TRUE(monkey->usingRhino) << "at no cost";
      }
    }
  }
}

TEST_F(SparepartTest, RollingStonesAreSmashedAtNoCostOtherEnemiesAreLeftToTheShield) {
  World();
  Enemy* stone = AddEnemy(EnemyType::RollingStone);
  Enemy* native = AddEnemy(EnemyType::Native);
  Start();
  monkey->UsingProtect(false, true, -1);
  PartOf(monkey->protect)->OnTriggerEnter2D(ColliderOf(stone));
  PartOf(monkey->protect)->OnTriggerEnter2D(ColliderOf(native));
  EXPECT_TRUE(stone->wasEnable);
  EXPECT_FALSE(native->wasEnable) << "the native meets the monkey itself";

  // The shield is taken off so that the second stone is a matter for the boar alone.
  monkey->CancelProtect();
  Enemy* second = AddEnemy(EnemyType::RollingStone);
  // Gives the stone added after Start a frame in the world before it is touched.
  Step();
  Modules::levelRhino() = 0;
  monkey->ChangeToBoar();
  PartOf(monkey->Boar)->OnTriggerEnter2D(ColliderOf(second));
  EXPECT_TRUE(second->wasEnable);
  EXPECT_TRUE(monkey->usingBoar) << "a rolling stone costs the boar nothing";
  EXPECT_FALSE(Dead());
}

// Both conditions are needed, a normal from below and the Water tag. The third row keeps the
// object's name and layer as Water and changes just the tag, so the tag must be what decides.
TEST_F(SparepartTest, ABoarSteppingDownIntoWaterHopsOff) {
  struct Case {
    vp::Vec2 normal;
    const char* tag;
    bool ends;
  };
  for (const Case& c : {Case{kFromBelow, "Water", true}, Case{kFromRight, "Water", false},
                        Case{kFromBelow, "Ground", false}}) {
    SCOPED_TRACE(c.tag);
    TearDown();
    SetUp();
    World();
    vp::GameObject* water = Box("Water", {150, -1}, {4, 1}, "Water");
    water->SetTag(c.tag);
    Start();
    monkey->ChangeToBoar();
    int jumps = monkey->jumpCount;
    PartOf(monkey->Boar)->OnCollisionEnter2D(Contact(water, c.normal));
    EXPECT_EQ(!monkey->usingBoar, c.ends);
    EXPECT_EQ(Hopped(jumps), c.ends);
  }
}

TEST_F(SparepartTest, TheMagnetAreaPullsItemsOnly) {
  World();
  vp::GameObject* bananaGo = Box("Banana", {150, 3}, {0.5f, 0.5f}, "Item");
  bananaGo->GetComponent<vp::BoxCollider2D>()->SetIsTrigger(true);
  bananaGo->SetTag("Item");
  auto* banana = bananaGo->AddComponent<Item>();
  banana->itemType = ItemType::Banana;
  // Has the banana's layer, component and item type but not its tag, so matching those three is
  // not enough to be pulled.
  vp::GameObject* untaggedGo = Box("Loose", {150, 4}, {0.5f, 0.5f}, "Item");
  auto* untagged = untaggedGo->AddComponent<Item>();
  untagged->itemType = ItemType::Banana;
  Start();
  monkey->UsingMagnet();
  PartOf(monkey->magnet)->OnTriggerEnter2D(ColliderOf(banana));
  PartOf(monkey->magnet)->OnTriggerEnter2D(ColliderOf(untagged));
  EXPECT_TRUE(banana->flowPlayer);
  EXPECT_FALSE(untagged->flowPlayer) << "only colliders tagged \"Item\"";
}

TEST_F(SparepartTest, AHiddenOrInertPartDoesNothing) {
  World();
  Obstacle* rock = AddObstacle(ObstacleType::Rock);
  vp::GameObject* inert = Part("Inert", ItemType::Banana);
  Start();
  // Switched on so that its item type, Banana, is what makes it do nothing; the shield below has a
  // type that acts but is still inactive.
  inert->SetActive(true);
  inert->GetComponent<Sparepart>()->OnTriggerEnter2D(ColliderOf(rock));
  PartOf(monkey->protect)->OnTriggerEnter2D(ColliderOf(rock));  // the shield is not up
  EXPECT_FALSE(Smashed(rock));
  EXPECT_FALSE(Dead());
}

}  // namespace
