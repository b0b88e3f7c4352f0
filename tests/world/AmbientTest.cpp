// Ambient actors in a small monkey world: the bird's and the durian spawner's chances by level
// (exact thresholds, and a seeded frequency check of the draw), the bird flying in with its box
// or rock and leaving, the durian dropped ahead and removed behind, and the small helpers.
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "tests/run/RunFixture.h"
#include "tests/world/WorldFixture.h"
#include "world/AmbientComponents.h"
#include "world/ColiderCheck.h"
#include "world/ColliderDetect.h"
#include "world/ItemComponents.h"
#include "world/ObstacleComponents.h"
#include "world/ambient/AutoDuriandown.h"
#include "world/ambient/DisableMe.h"
#include "world/ambient/DisableObject.h"
#include "world/ambient/Elephants.h"
#include "world/ambient/ObjectRandom.h"

namespace {

// Adds to the run fixture what ambient actors need: asset roots, registered component types, a
// clean bird_out flag and a ready-made bird. The tests mostly call an actor's steps directly and
// then let time pass, so its own random timers stay out of the way.
class AmbientTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    vp::Paths::SetAssetRoots(
        {std::string(VP_TEST_FIXTURES) + "/../run/fixtures", VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
    // The flag is static because registration belongs to the process, not to one test. Fixtures
    // derived from this one run the same SetUp and share the flag.
    static bool registered = false;
    if (!registered) {
      worldtest::RegisterEngineAndRunComponents();
      RegisterObstacleComponents();
      RegisterItemComponents();
      RegisterAmbientComponents();
      registered = true;
    }
    // bird_out is shared between the bird and whatever ends its visit, and it outlives a test. It
    // is cleared here and again in TearDown so that one test's departing bird cannot send off the
    // next.
    Modules::bird_out = false;
  }
  void TearDown() override {
    Modules::bird_out = false;
    RunFixture::TearDown();
  }

  // A bird with the two children the content gives it (art, then the carrier).
  ObjectRandom* Bird(OBJECTRANDOM_TYPE type) {
    vp::GameObject* go = engine().CreateGameObject("Bird");
    // Creation order matters: the tests find the carrier as children()[1], so the art has to come
    // first.
    engine().CreateGameObject("Art", &go->transform());
    engine().CreateGameObject("Carrier", &go->transform());
    auto* bird = go->AddComponent<ObjectRandom>();
    bird->Type = type;
    bird->box = vp::PrefabRef{"ItemBox"};
    bird->Rock = vp::PrefabRef{"AmbientRock"};
    bird->TimeRandom = {100, 100};  // tests call the steps themselves
    return bird;
  }
  // True only if there is at least one child and none is switched off. A false result therefore
  // means that some child is hidden or that there are none, not that all are hidden.
  bool ChildrenShown(vp::GameObject* go) {
    for (vp::Transform* c : go->transform().children())
      if (!c->gameObject()->activeSelf()) return false;
    return go->transform().childCount() > 0;
  }
};

// The percentages expected for one level, in the order they are drawn. An empty list means the
// actor gets no chance at that level.
struct ChanceCase {
  int level;
  std::vector<int> bird, durian;
};

// The bird's chance is level + 10, drawn once up to level 10, twice from 11 and three times from
// 21, where the middle draw gets 10 more. The durian's is level - 15, drawn twice from level 20
// and three times from 40. Level 30 gives the bird 40, 50, 40 and the durian 15, 15. The table has
// rows on both sides of each change.
TEST_F(AmbientTest, ChancesByLevel) {
  const std::vector<ChanceCase> cases = {
      {1, {11}, {}},
      {5, {15}, {}},
      {10, {20}, {}},
      {11, {21, 21}, {}},
      {15, {25, 25}, {}},
      {19, {29, 29}, {}},
      {20, {30, 30}, {5, 5}},
      {21, {31, 41, 31}, {6, 6}},
      {25, {35, 45, 35}, {10, 10}},
      {30, {40, 50, 40}, {15, 15}},
      {39, {49, 59, 49}, {24, 24}},
      {40, {50, 60, 50}, {25, 25, 25}},
      {45, {55, 65, 55}, {30, 30, 30}},
      {60, {70, 80, 70}, {45, 45, 45}},
  };
  for (const ChanceCase& c : cases) {
    EXPECT_EQ(ObjectRandom::ChanceThresholds(c.level), c.bird) << "bird, level " << c.level;
    EXPECT_EQ(AutoDuriandown::ChanceThresholds(c.level), c.durian) << "durian, level " << c.level;
  }
}

TEST_F(AmbientTest, ADrawSucceedsAsOftenAsItsThresholdUnderASeed) {
  // A fixed seed makes the counts below the same on every run, so the tolerance cannot fail now
  // and then by bad luck.
  vp::Random::Seed(11);
  for (int threshold : {0, 10, 15, 40, 50, 100}) {
    int hits = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) hits += ObjectRandom::Chance(threshold) ? 1 : 0;
    // At a threshold of 50 the spread of the measured rate over 20000 draws is about 0.35 points,
    // so one point of tolerance is nearly three times that. Thresholds 0 and 100 cover both ends
    // of the range.
    EXPECT_NEAR(100.0 * hits / draws, threshold, 1.0) << "threshold " << threshold;
  }
}

TEST_F(AmbientTest, BirdWithABoxFliesInAlongTheMonkeyAndLeavesWhenTheBoxIsTaken) {
  Build(10);
  ObjectRandom* bird = Bird(OBJECTRANDOM_TYPE::Bird_Box);
  bird->speedAdd = 1;
  Begin();
  EXPECT_FALSE(ChildrenShown(bird->gameObject())) << "hidden until it flies in";

  // The same call is made with the gate closed and then open, so the flag alone explains the
  // difference.
  page->canCreateObjectrandom = false;
  bird->SetTranformActive();
  EXPECT_FALSE(bird->isActive()) << "not before the run has started";
  page->canCreateObjectrandom = true;
  bird->SetTranformActive();
  ASSERT_TRUE(bird->isActive());
  EXPECT_TRUE(ChildrenShown(bird->gameObject()));
  vp::Transform* carrier = bird->transform().children()[1];
  ASSERT_EQ(carrier->childCount(), 1);
  EXPECT_EQ(carrier->children()[0]->gameObject()->name(), "ItemBox");
  // The bird starts 4 units behind the monkey and has to overtake it.
  EXPECT_NEAR(bird->transform().position().x, monkey->transform().position().x - 4, 0.01f);
  float y = bird->transform().position().y;
  // The height is one of three fixed values. They are whole numbers, which a float holds exactly,
  // so comparing with == works here.
  EXPECT_TRUE(y == -2 || y == -1 || y == 0) << y;

  // It gains on the monkey by speedAdd each second.
  float gap = bird->transform().position().x - monkey->transform().position().x;
  Seconds(1);
  // The gap is measured relative to the monkey because both are moving; the bird's own travel
  // would include the running speed.
  float gained = bird->transform().position().x - monkey->transform().position().x - gap;
  EXPECT_NEAR(gained, 1, 0.2f);

  // Setting the flag stands in for the monkey picking up the box.
  Modules::bird_out = true;  // the box was taken
  vp::Vec2 from = bird->transform().position();
  Seconds(3.1);
  EXPECT_FALSE(bird->isActive());
  // The way out is 10 units right and 10 up from where the bird was when the flag was set, and no
  // longer follows the monkey.
  EXPECT_NEAR(bird->transform().position().x, from.x + 10, 0.05f);
  EXPECT_NEAR(bird->transform().position().y, from.y + 10, 0.05f);
  EXPECT_FALSE(ChildrenShown(bird->gameObject()));
}

TEST_F(AmbientTest, BirdDropsItsRockSevenUnitsAheadThenFliesOff) {
  Build(0);
  ObjectRandom* bird = Bird(OBJECTRANDOM_TYPE::Bird_Rock);
  // From 4 behind to 7 ahead is 11 units. At 4 units per second that takes about 2.75 s, inside
  // the 5 s limit below.
  bird->speedAdd = 4;
  Begin();
  page->canCreateObjectrandom = true;
  bird->SetTranformActive();
  ASSERT_TRUE(bird->isActive());
  vp::GameObject* rock = bird->rockCopy();
  ASSERT_NE(rock, nullptr);
  auto* rockBody = rock->GetComponent<vp::Rigidbody2D>();
  ASSERT_NE(rockBody, nullptr);
  // While carried, the rock is kinematic, so gravity cannot pull it off the bird. It becomes
  // dynamic on release, which is what makes it fall.
  EXPECT_EQ(rockBody->bodyType(), vp::RigidbodyType2D::Kinematic);

  ASSERT_TRUE(StepUntil([&] { return Modules::bird_out; }, 5));
  float ahead = bird->transform().position().x - monkey->transform().position().x;
  EXPECT_GE(ahead, 7);
  // The gap grows a little each step, so the drop comes slightly past 7 rather than exactly on it.
  EXPECT_LT(ahead, 7.2f) << "dropped as soon as it was 7 ahead";
  EXPECT_EQ(rock->transform().parent(), nullptr) << "the rock is let go";
  EXPECT_EQ(rockBody->bodyType(), vp::RigidbodyType2D::Dynamic);
  float rockY = rock->transform().position().y;
  Seconds(0.3);
  EXPECT_LT(rock->transform().position().y, rockY) << "and falls";
  Seconds(3);
  EXPECT_FALSE(bird->isActive());
}

TEST_F(AmbientTest, BirdStaysAwayWhileTheMonkeyIsDeadAndLostRockSendsItOff) {
  Build(0);
  ObjectRandom* bird = Bird(OBJECTRANDOM_TYPE::Bird_Rock);
  Begin();
  page->canCreateObjectrandom = true;
  // The run has started, so only the monkey's state can hold the bird back here. The same call
  // succeeds once the state is Run again.
  monkey->playerStates = PlayerStates::Dead;
  bird->SetTranformActive();
  EXPECT_FALSE(bird->isActive());

  monkey->playerStates = PlayerStates::Run;
  bird->SetTranformActive();
  ASSERT_TRUE(bird->isActive());
  engine().Destroy(bird->rockCopy());
  // The steps let the destruction take effect and give the bird a chance to notice that its rock
  // is gone.
  Step(2);
  EXPECT_TRUE(Modules::bird_out) << "a rock destroyed on the way counts as dropped";
}

TEST_F(AmbientTest, BirdChancesRunOnRealTimeAtLevelThirty) {
  Modules::levelRun = 95;  // every chance succeeds: 105, 115, 105
  Build(0);
  ObjectRandom* bird = Bird(OBJECTRANDOM_TYPE::Bird_Box);
  // Equal ends turn a random range into a fixed delay. The first chance comes at 0.2 s and the
  // next two 0.5 s apart, at 0.7 and 1.2 s.
  bird->TimeRandom = {0.2f, 0.2f};
  bird->TimeDistance = {0.5f, 0.5f};
  Begin();
  page->canCreateObjectrandom = true;
  vp::Time::SetTimeScale(0);  // the delays ignore the time scale
  Seconds(0.3);
  EXPECT_TRUE(bird->isActive());
  vp::Transform* carrier = bird->transform().children()[1];
  EXPECT_EQ(carrier->childCount(), 1);
  // This brings the total to 1.4 s, past the third chance at 1.2 s. Boxes from later chances are
  // added to the carrier beside the first one, hence three children.
  Seconds(1.1);
  EXPECT_EQ(carrier->childCount(), 3) << "two more chances, each bringing a box";
  // The time scale is global, so it is put back for later tests. Checks above this line should
  // stay EXPECT, since a failing ASSERT would return before reaching it.
  vp::Time::SetTimeScale(1);
}

// Supplies a durian spawner whose own delay is 100 s, longer than these tests run, so drops happen
// only when a test asks for one.
class DurianTest : public AmbientTest {
 protected:
  AutoDuriandown* Spawner() {
    vp::GameObject* go = engine().CreateGameObject("Durians");
    auto* s = go->AddComponent<AutoDuriandown>();
    s->objCreate = vp::PrefabRef{"AmbientDurian"};
    s->TimeRandom = {100, 100};
    return s;
  }
};

TEST_F(DurianTest, BelowLevelTwentyTheSpawnerHidesForGood) {
  // Level 19 is the last one with an empty list of durian chances.
  Modules::levelRun = 19;
  Build(0);
  AutoDuriandown* s = Spawner();
  Begin();
  page->canCreateObjectrandom = true;
  s->SetRandomTime();
  // With no chance to wait for, SetRandomTime switches off the spawner's whole object, even though
  // the run has started.
  EXPECT_FALSE(s->gameObject()->activeSelf());
  EXPECT_FALSE(s->isActive());
}

TEST_F(DurianTest, NothingBeforeTheRunStarts) {
  Modules::levelRun = 99;
  Build(0);
  AutoDuriandown* s = Spawner();
  Begin();
  page->canCreateObjectrandom = false;
  s->SetRandomTime();
  // Unlike a level that is too low, a run that has not started leaves the object switched on.
  EXPECT_TRUE(s->gameObject()->activeSelf());
  EXPECT_FALSE(s->isActive());
}

TEST_F(DurianTest, DropsAheadOfTheMonkeyAndGoesOnceTwentyUnitsAway) {
  Modules::levelRun = 45;
  Build(3);
  AutoDuriandown* s = Spawner();
  Begin();
  // Calls the drop itself, so no chance is drawn and the result does not depend on the random
  // numbers.
  s->SetTranformActive();
  ASSERT_TRUE(s->isActive());
  vp::GameObject* durian = s->created();
  ASSERT_NE(durian, nullptr);
  EXPECT_EQ(durian->transform().parent(), &s->transform());
  // The drop point is 15 units ahead of the monkey: 3 + 15 = 18.
  EXPECT_NEAR(durian->transform().localPosition().x, 18, 0.05f);
  // The handle turns empty when the object is destroyed, so it can still be tested afterwards. The
  // raw pointer must not be used once the durian is gone.
  vp::Handle<vp::GameObject> h(durian);

  // The monkey runs on; once it is more than 20 units past, the durian goes.
  // Held high above the run so it cannot block or hit the monkey.
  durian->GetComponent<vp::Rigidbody2D>()->SetBodyType(vp::RigidbodyType2D::Static);
  durian->transform().SetLocalPosition({18, 10});
  // The monkey has to run from 3 to just beyond 18 + 20 = 38, and 15 s is the limit for that.
  bool gone = StepUntil([&] { return !s->isActive(); }, 15);
  ASSERT_TRUE(gone) << "monkey at " << monkey->transform().position().x << " durian at "
                    << (h ? h->transform().position().x : -1);
  // The spawner turns inactive first; one more step lets the destruction of the durian finish.
  Step();
  EXPECT_FALSE(h);
  EXPECT_GT(monkey->transform().position().x - 18, 20 - 0.2f);
}

TEST_F(AmbientTest, DecorationTriggerPlaysOnceWhenTheMonkeyEnters) {
  Build(0);
  vp::GameObject* deco = engine().CreateGameObject("Deco");
  deco->AddComponent<vp::BoxCollider2D>()->SetSize({1, 1});
  vp::GameObject* art = engine().CreateGameObject("Art", &deco->transform());
  auto* ske = art->AddComponent<vp::SkeletonAnimation>();
  ske->skeletonDataName = "TestMonkey";
  auto* check = deco->AddComponent<ColiderCheck>();
  check->AniName = "run";
  check->skeAnimation = ske;
  Begin();
  EXPECT_FALSE(art->activeSelf());

  vp::GameObject* other = engine().CreateGameObject("Other");
  auto* otherCollider = other->AddComponent<vp::BoxCollider2D>();
  // The callback is called directly, so the colliders need not overlap. This object carries no
  // Player tag, while the monkey is given one just before its turn.
  check->OnTriggerEnter2D(*otherCollider);
  EXPECT_FALSE(art->activeSelf()) << "only the player wakes it";
  monkeyGo->SetTag("Player");
  check->OnTriggerEnter2D(*collider);
  EXPECT_TRUE(art->activeSelf());
  ASSERT_NE(ske->state(), nullptr);
  ASSERT_NE(ske->state()->current(), nullptr);
  // An entry that does not loop is what makes the animation play once.
  EXPECT_FALSE(ske->state()->current()->loop);
}

// Counts the contacts its object receives.
class ContactCounter : public vp::Component {
 public:
  // Counting instead of setting a flag lets the test see that each contact arrives exactly once.
  void OnTriggerEnter2D(vp::Collider2D&) override { ++triggers; }
  void OnCollisionEnter2D(const vp::Collision2D&) override { ++collisions; }
  int triggers = 0, collisions = 0;
};

TEST_F(AmbientTest, ChildCollidersForwardContactsToTheParentAndHidersHide) {
  Build(0);
  vp::GameObject* parent = engine().CreateGameObject("Enemy");
  auto* counter = parent->AddComponent<ContactCounter>();
  vp::GameObject* child = engine().CreateGameObject("Hitbox", &parent->transform());
  auto* childCollider = child->AddComponent<vp::BoxCollider2D>();
  childCollider->SetSize({1, 1});
  auto* detect = child->AddComponent<ColliderDetect>();
  vp::GameObject* lone = engine().CreateGameObject("Lone");
  auto* loneDetect = lone->AddComponent<ColliderDetect>();
  auto* hideMe = child->AddComponent<DisableMe>();
  auto* hideOther = lone->AddComponent<DisableObject>();
  hideOther->obj = parent;
  Begin();

  detect->OnTriggerEnter2D(*collider);
  // Filled in by hand with the two fields that name the other object, since no physics contact
  // takes place.
  vp::Collision2D hit;
  hit.collider = collider;
  hit.gameObject = monkeyGo;
  detect->OnCollisionEnter2D(hit);
  // Repeated on purpose: each contact is passed on, even when it is the same one again.
  detect->OnCollisionEnter2D(hit);
  EXPECT_EQ(counter->triggers, 1);
  EXPECT_EQ(counter->collisions, 2);
  loneDetect->OnTriggerEnter2D(*collider);  // no parent: nothing happens

  // The method is looked up by this text, so the spelling has to match the name the component
  // answers to.
  child->SendMessage("DiasableMeNow");
  EXPECT_FALSE(child->activeSelf());
  // DisableMe hides the object it sits on and leaves the parent alone. DisableObject, used below,
  // hides the object it points to instead.
  EXPECT_TRUE(parent->activeSelf());
  (void)hideMe;
  hideOther->DisableObj();
  EXPECT_FALSE(parent->activeSelf());
}

class ElephantTest : public AmbientTest {
 protected:
  // The elephant on a parent placed at x, with an earth and a water effect pair and a mask.
  Elephants* Elephant(float x) {
    vp::GameObject* root = engine().CreateGameObject("ElephantRoot");
    // The root carries the x position, so the elephant's own local y shows just how far it has
    // sunk or risen.
    root->transform().SetPosition({x, 0});
    vp::GameObject* go = engine().CreateGameObject("Elephant", &root->transform());
    auto* e = go->AddComponent<Elephants>();
    auto effect = [&](const char* name, float dx) {
      vp::GameObject* fx = engine().CreateGameObject(name, &go->transform());
      fx->transform().SetLocalPosition({dx, 0});
      // The effects are hidden templates. What a stomp shows is a copy, which Copies recognises by
      // its name.
      fx->SetActive(false);
      return fx;
    };
    e->ef_EarthTop = effect("EarthTop", 1);
    e->ef_EarthBot = effect("EarthBot", -1);
    e->ef_WaterTop = effect("WaterTop", 2);
    e->ef_WaterBot = effect("WaterBot", -2);
    // The mask is left switched on, so finding it off after the start proves that the elephant hid
    // it.
    maskGo = engine().CreateGameObject("Mask", &go->transform());
    e->mask = maskGo;
    return e;
  }
  // Counts the active copies of an effect among the root objects of the loaded scenes. The
  // template is a child and lacks the "(Clone)" suffix, so it is not counted. Objects already
  // being destroyed are left out, although a scene may still list them.
  int Copies(const std::string& name) {
    int n = 0;
    for (vp::Scene* sc : engine().loadedScenes())
      for (vp::GameObject* g : sc->rootObjects())
        if (g->name() == name + "(Clone)" && g->activeSelf() && !g->isDestroying()) ++n;
    return n;
  }
  // Set by Elephant(); with two elephants it holds the mask of the later one.
  vp::GameObject* maskGo = nullptr;
};

TEST_F(ElephantTest, SinksIntoWaterAndRisesOnGroundWithTheMatchingEffects) {
  Build(0);
  Elephants* e = Elephant(1);
  vp::GameObject* water = engine().CreateGameObject("River");
  water->SetTag("Water");
  auto* waterCollider = water->AddComponent<vp::BoxCollider2D>();
  ground->SetTag("Ground");
  Begin(false);  // the monkey stands beside it
  Seconds(0.6);
  EXPECT_FALSE(maskGo->activeSelf());
  // On ground the elephant rests at -0.8 and in water at -1.2. It moves between the two over time,
  // so each check waits 0.6 s first.
  EXPECT_NEAR(e->transform().localPosition().y, -0.8f, 0.01f);

  e->OnTriggerEnter2D(*waterCollider);
  Seconds(0.6);
  EXPECT_TRUE(e->inWater());
  EXPECT_TRUE(maskGo->activeSelf());
  EXPECT_NEAR(e->transform().localPosition().y, -1.2f, 0.01f);
  // The argument 1 picks the lower effect of the pair in use. Which pair that is depends on the
  // surface last touched.
  e->CreateEffect(1);
  EXPECT_EQ(Copies("WaterBot"), 1) << "the water pair is current";
  EXPECT_EQ(Copies("EarthBot"), 0);

  // Ground is noticed through the stay callback, so the elephant rises again without a new enter
  // contact.
  e->OnTriggerStay2D(*ground->GetComponent<vp::BoxCollider2D>());
  Seconds(0.6);
  EXPECT_FALSE(e->inWater());
  EXPECT_NEAR(e->transform().localPosition().y, -0.8f, 0.01f);
}

TEST_F(ElephantTest, StompEffectsOnlyNearTheMonkeyAndGoneAfterASecond) {
  Build(0);
  // The monkey is at 0 and the limit is 3 units, so the two elephants stand half a unit to either
  // side of it.
  Elephants* near = Elephant(2.5f);
  Elephants* far = Elephant(3.5f);
  Begin();
  near->OnAnimationEvent("smoke_top");
  far->OnAnimationEvent("smoke_top");
  far->OnAnimationEvent("smoke_bot");
  EXPECT_EQ(Copies("EarthTop"), 1) << "only the elephant within 3 units stomps up dust";
  EXPECT_EQ(Copies("EarthBot"), 0);
  near->OnAnimationEvent("smoke_bot");
  // An event with another name creates nothing: the count below stays at one.
  near->OnAnimationEvent("other");
  EXPECT_EQ(Copies("EarthBot"), 1);
  // Copies are removed after one second; the extra tenth allows for the last step.
  Seconds(1.1);
  EXPECT_EQ(Copies("EarthTop") + Copies("EarthBot"), 0);
}

TEST_F(ElephantTest, ShakesTheCameraAtMostOnceEveryFiveSecondsAfterTheRunStarts) {
  Build(0);
  vp::GameObject* camGo = engine().CreateGameObject("Main Camera");
  camGo->AddComponent<vp::Camera>();
  Elephants* e = Elephant(10);
  Begin();
  // The shake runs as a tween on the camera's transform, so a running tween there means the camera
  // is shaking.
  auto shaking = [&] { return vp::Tweens::IsTweening(&camGo->transform()); };

  page->canCreateObjectrandom = false;
  e->OnBecameVisible();
  EXPECT_FALSE(shaking()) << "not before the run";

  page->canCreateObjectrandom = true;
  // This succeeds straight after the refused call, so a refusal does not start the five-second
  // wait.
  e->OnBecameVisible();
  EXPECT_TRUE(shaking());
  Seconds(0.6);
  EXPECT_FALSE(shaking()) << "a half-second shake";
  EXPECT_NEAR(camGo->transform().rotation(), 0, 0.01f) << "and it fades back to rest";

  Seconds(3);
  e->OnBecameVisible();
  // The first shake was 0.6 + 3 = 3.6 s ago. The next wait brings that to 5.1 s, just past the
  // limit.
  EXPECT_FALSE(shaking()) << "within 5 s of the last";
  Seconds(1.5);
  e->OnBecameVisible();
  EXPECT_TRUE(shaking());
}

TEST_F(AmbientTest, AmbientPrefabsBuildWithTheirParts) {
  Build(0);
  Begin();
  for (const char* name :
       {"AmbientBird", "AmbientRock", "AmbientDurian", "AmbientDurianSpawner", "AmbientElephant"}) {
    std::vector<std::string> problems;
    // Resolve gathers problems in the content as text, so a failure can name the first one.
    // Instantiate then shows that the prefab can really be built.
    vp::SceneLoader::Resolve(nlohmann::json{{"prefab", name}}, name, &problems);
    EXPECT_TRUE(problems.empty()) << name << ": " << (problems.empty() ? "" : problems[0]);
    EXPECT_NE(vp::Instantiate(vp::PrefabRef{name}), nullptr) << name;
  }
  vp::GameObject* bird = vp::Instantiate(vp::PrefabRef{"AmbientBird"});
  auto* ride = bird->GetComponent<ObjectRandom>();
  ASSERT_NE(ride, nullptr);
  EXPECT_EQ(ride->curMoves.size(), 3u);
  // The bird expects its children in this order, as in the hand-built one above.
  EXPECT_EQ(bird->transform().childCount(), 2) << "art, then the carrier of the box or rock";
  vp::GameObject* rock = vp::Instantiate(vp::PrefabRef{"AmbientRock"});
  ASSERT_NE(rock->GetComponent<vp::Rigidbody2D>(), nullptr);
  // The prefab itself has to start kinematic, or the rock would fall before the bird lets go.
  EXPECT_EQ(rock->GetComponent<vp::Rigidbody2D>()->bodyType(), vp::RigidbodyType2D::Kinematic);
  vp::GameObject* elephant = vp::Instantiate(vp::PrefabRef{"AmbientElephant"});
  auto* e = elephant->GetComponentInChildren<Elephants>();
  ASSERT_NE(e, nullptr);
  // All five links have to be set in the prefab, as the elephant uses them for its effects and for
  // hiding the part under water.
  EXPECT_TRUE(e->ef_EarthTop && e->ef_EarthBot && e->ef_WaterTop && e->ef_WaterBot && e->mask);
}

}  // namespace
