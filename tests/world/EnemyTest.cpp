// Enemies on the small monkey world, built from their real prefabs: the spider's drop, the mole's
// early kill, the rolling stone's sides, the wave's approach, the gorilla's chase and hiding,
// the leapers, smashing with the shield or a ride, and the trace of each contact.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "../run/RunFixture.h"
#include "WorldFixture.h"
#include "platform/audio/Audio.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Trace.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/tween/TweenComponents.h"
#include "platform/ui/UIComponents.h"
#include "run/RunComponents.h"
#include "world/BotController.h"
#include "world/Enemy.h"
#include "world/EnemyComponents.h"
#include "world/enemies/EnemyKind.h"

namespace {

// World builds the ground and the monkey, Place adds an enemy from its prefab, and Begin starts
// the run. Begin(false) leaves the monkey out of its Run state, for tests that place it by hand. A
// test that tries several cases calls TearDown and SetUp for each, so no body, flag or mission
// count carries over.
class EnemyTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    worldtest::UseRunFixtureAssets();
    worldtest::RegisterEngineAndRunComponents();
    RegisterEnemyComponents();
  }
  void TearDown() override {
    // The trace is a process-wide stream into this test's folder, so it is closed before the base
    // fixture ends and cannot stay open into the next test.
    vp::Trace::Close();
    RunFixture::TearDown();
  }

  void World(float x = 0) {
    Build(x);
    monkeyGo->SetTag("Player");
  }

  // The checks are EXPECT because gtest's ASSERT can only be used in functions returning void. A
  // missing prefab, or one with no Enemy on its root, records a failure naming the prefab and
  // gives null.
  Enemy* Place(const std::string& prefab, vp::Vec2 at) {
    vp::GameObject* go = vp::Instantiate(vp::PrefabRef{prefab}, at);
    EXPECT_NE(go, nullptr) << prefab;
    if (!go) return nullptr;
    Enemy* e = go->GetComponent<Enemy>();
    EXPECT_NE(e, nullptr) << prefab;
    return e;
  }

  // Open it before the contact under test, since earlier events are not recorded. The ASSERT
  // leaves only this helper; the calling test goes on.
  void OpenTrace() { ASSERT_TRUE(vp::Trace::Open((dir_ / "trace.jsonl").string())); }
  // Trace lines of `event`, read back after closing the stream.
  std::vector<vp::Json> TraceEvents(const std::string& event) {
    // Closing ends the recording, so call this after the run. The file stays in place, so a test
    // can call it again for another event, as the mole test does for contacts and then deaths.
    vp::Trace::Close();
    std::vector<vp::Json> out;
    std::ifstream in(dir_ / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
      // Parsing with exceptions off turns a malformed line into a discarded value, which is
      // skipped.
      vp::Json j = vp::Json::parse(line, nullptr, false);
      if (!j.is_discarded() && j.value("event", "") == event) out.push_back(j);
    }
    return out;
  }

  // Children are found by their order in the prefab: the spider's body is 0 and its silk 1, the
  // stone's front trigger is 1, the gorilla's picture is 0. Reordering a prefab's children breaks
  // the tests that use this.
  static vp::GameObject* ChildOf(Enemy* e, int i) {
    return e->transform().children().at(static_cast<size_t>(i))->gameObject();
  }
  // Inactive children count as well. An enemy with no colliders at all also gives true.
  static bool AllTriggers(Enemy* e) {
    for (vp::Collider2D* c : e->gameObject()->GetComponentsInChildren<vp::Collider2D>(true))
      if (!c->isTrigger()) return false;
    return true;
  }
  // Reads the state, so it is true whatever killed the monkey. Tests that care about the killer
  // look in the trace.
  bool Dead() const { return monkey->playerStates == PlayerStates::Dead; }
};

// --- content ---

struct KindCase {
  const char* prefab;
  EnemyType type;
  // Matched letter for letter against the names in the skeleton data.
  std::vector<const char*> animations;
};

TEST_F(EnemyTest, EveryPrefabIsItsKindOnTheEnemyLayerWithEveryAnimationItPlays) {
  const std::vector<KindCase> cases = {
      {"EnemySpider", EnemyType::Spider, {"idle"}},
      {"EnemyNative", EnemyType::Native, {"idle", "di chuyen", "tan cong", "chet"}},
      {"EnemyWave", EnemyType::Wave, {"idle"}},
      {"EnemyMole", EnemyType::Mole, {"idle", "appear", "jump", "upper", "down", "prepare"}},
      {"EnemyGorilla", EnemyType::Gorilla, {"idle", "di chuyen"}},
      {"EnemyRollingStone", EnemyType::RollingStone, {"idle", "explode"}},
      {"EnemyGorillaBack", EnemyType::GorillaBack, {"idle", "di chuyen"}},
      {"EnemyFish", EnemyType::Fish, {"idle", "tan cong"}},
      {"EnemyFrog", EnemyType::Frog, {"idle", "nhay"}},
      {"EnemyBird", EnemyType::Bird, {"idle"}},
  };
  World();
  const int enemyLayer = Layer("Enemy");
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.prefab);
    // Placed 100 units away and never stepped, since only the prefab's content is of interest
    // here.
    Enemy* e = Place(c.prefab, {100, 0});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->enemyType, c.type);
    EXPECT_EQ(e->gameObject()->layer(), enemyLayer);
    for (vp::Collider2D* col : e->gameObject()->GetComponentsInChildren<vp::Collider2D>(true))
      EXPECT_EQ(col->gameObject()->layer(), enemyLayer) << col->gameObject()->name();
    auto* skel = e->gameObject()->GetComponentInChildren<vp::SkeletonAnimation>(true);
    ASSERT_NE(skel, nullptr);
    auto data = vp::SkeletonData::Load(skel->skeletonDataName);
    ASSERT_NE(data, nullptr) << skel->skeletonDataName;
    for (const char* name : c.animations) {
      bool found = false;
      for (const auto& a : data->animations())
        if (a.name == name) found = a.duration > 0;
      EXPECT_TRUE(found) << name;
    }
  }
}

// --- spider ---

TEST_F(EnemyTest, SpiderDropsToItsDepthClimbsBackAndRepeatsWithTheSilkReachingIt) {
  World();
  Enemy* spider = Place("EnemySpider", {3, 4});
  spider->speedRun = 2;
  Begin(false);
  vp::GameObject* body = ChildOf(spider, 0);
  auto* silk = ChildOf(spider, 1)->GetComponent<vp::SpriteRenderer>();
  ASSERT_NE(silk, nullptr);
  std::vector<double> bottoms, tops;
  // Remembers which end was reached last, so each arrival is noted once and not on every frame
  // spent resting there.
  bool down = false;
  double worstSilk = 0;
  // At the slowest, the second bottom comes at 1.75 + 2.25 + 2.25 = 6.25 s, so the run has to last
  // longer than that.
  for (int i = 0; i < 800; ++i) {
    Step();
    double t = (i + 1) * kFrame;
    float y = body->transform().localPosition().y;
    EXPECT_GE(y, -2.0001f);
    EXPECT_LE(y, 0.0001f);
    if (!down && y <= -1.999f) {
      bottoms.push_back(t);
      down = true;
    } else if (down && y >= -0.001f) {
      tops.push_back(t);
      down = false;
    }
    // The drop is negative and the silk's length positive, so a silk of 1.5 on a body at -1.5 sums
    // to 0. The first 0.05 below the top is left out of the comparison.
    if (y < -0.05f) worstSilk = std::max(worstSilk, double(std::abs(silk->size.y + y)));
  }
  // Stops here if the spider did not complete a cycle, since the checks below index into both
  // lists.
  ASSERT_GE(bottoms.size(), 2u);
  ASSERT_GE(tops.size(), 1u);
  // Woken on the first frame: a 0.5 s delay, then 0.75-1.25 s down.
  EXPECT_GE(bottoms[0], 1.25 - 0.02);
  EXPECT_LE(bottoms[0], 1.75 + 0.02);
  // Every later leg: the rest of the 1 s pause (0.5 s), the 0.5 s delay, then 0.75-1.25 s.
  // The ends are seen a little early: the ease flattens out within the threshold.
  EXPECT_GE(tops[0] - bottoms[0], 1.75 - 0.05);
  EXPECT_LE(tops[0] - bottoms[0], 2.25 + 0.05);
  EXPECT_GE(bottoms[1] - tops[0], 1.75 - 0.05);
  EXPECT_LE(bottoms[1] - tops[0], 2.25 + 0.05);
  // The silk follows every 0.01 s: it may trail the body by one frame of its motion, no more.
  EXPECT_LT(worstSilk, 0.05);
}

// --- mole ---

TEST_F(EnemyTest, MoleKillsBeforeItsAppearEnds) {
  World();
  OpenTrace();
  Enemy* mole = Place("EnemyMole", {3, 0});
  mole->activeDistance = 1.6f;
  Begin();
  ASSERT_TRUE(StepUntil([&] { return Dead(); }, 2));
  // StepUntil returns on the frame of the death, so the animation read here is the one playing as
  // the monkey was caught.
  EXPECT_EQ(mole->animator->current(), "appear");
  EXPECT_TRUE(mole->isEnabled);
  auto contacts = TraceEvents("contact");
  bool seen = false;
  for (const auto& c : contacts)
    if (c.value("kind", "") == "Mole") seen = c.value("what", "") == "killed";
  EXPECT_TRUE(seen);
  bool deathByMole = false;
  for (const auto& d : TraceEvents("death")) deathByMole = deathByMole || d.value("type", "") == "Mole";
  EXPECT_TRUE(deathByMole);
}

// --- rolling stone ---

TEST_F(EnemyTest, RollingStoneFromAboveDoesNothingButItsTriggerKillsFromTheSide) {
  // The monkey's starting place decides what it meets: at y 3.2 it comes down on the stone, at y
  // 0.9 it runs into it. The last case switches the front trigger off so that the solid body is
  // reached.
  struct Case {
    const char* name;
    vp::Vec2 monkeyAt;
    bool shield;
    bool dies;
    bool stoneStillActive;
    bool withFront = true;  // the trigger on its front
  };
  const std::vector<Case> cases = {
      {"landing on top", {5.2f, 3.2f}, false, false, true},
      {"running into the front", {0, 0.9f}, false, true, false},
      {"running into the front shielded", {0, 0.9f}, true, false, false},
      {"head-on into the solid body", {0, 0.9f}, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    World();
    monkeyGo->transform().SetPosition(c.monkeyAt);
    Enemy* stone = Place("EnemyRollingStone", {6, 0});
    // A stone that stands still leaves the side of the contact to the monkey's starting place
    // alone.
    stone->speedRun = 0;
    stone->missionType = MISSION_TYPE::Kill_Koong;
    ChildOf(stone, 1)->SetActive(c.withFront);
    Begin();
    TrackMission(MISSION_TYPE::Kill_Koong);
    if (c.shield) monkey->usingProtect = true;
    // What the monkey meets: the top of the solid body, its front trigger, or the body head-on.
    vp::Collider2D* met = stone->GetComponent<vp::Collider2D>();
    if (c.monkeyAt.y < 2 && c.withFront) met = ChildOf(stone, 1)->GetComponent<vp::Collider2D>();
    bool touched = false;
    // The stone may be removed during the run (burst, or left behind): read it through a handle.
    vp::Handle<Enemy> alive(stone);
    vp::Handle<vp::Collider2D> metHandle(met);
    std::string lastAnimation;
    bool smashed = false, triggersWhenSmashed = false;
    for (int i = 0; i < 200; ++i) {
      Step();
      // Without this a case where the two never met would pass as "does nothing".
      touched = touched || (metHandle && collider->IsTouching(*metHandle));
      // Kept on every frame because the stone may be gone by the time the result is checked.
      if (alive && alive->animator) lastAnimation = alive->animator->current();
      // Taken on the first frame the stone is out of action, while its colliders can still be
      // read. The landing case expects this never to happen, so it also needs the stone to be
      // awake from the first step.
      if (alive && !smashed && (!alive->isEnabled || alive->wasEnable)) {
        smashed = true;
        triggersWhenSmashed = AllTriggers(alive.Get());
      }
    }
    EXPECT_TRUE(touched);
    EXPECT_EQ(Dead(), c.dies);
    EXPECT_EQ(!smashed, c.stoneStillActive);
    if (!c.stoneStillActive) {
      EXPECT_TRUE(triggersWhenSmashed);
    }
    // Credit comes only with the shield. A stone that kills, or bursts by itself, counts for
    // nothing.
    EXPECT_EQ(MissionCount(MISSION_TYPE::Kill_Koong), c.shield ? 1 : 0);
    // Only the solid head-on contact bursts the stone by itself.
    if (!c.withFront) {
      EXPECT_EQ(lastAnimation, "explode");
    }
  }
}

// --- wave ---

TEST_F(EnemyTest, WaveTeleportSetsTheApproachByGapAndType) {
  // From a gap of 11 the wave first covers 6 m in the given 2 s, so 6 / 2 = 3, then drops to its
  // type's creeping speed. From a gap of 3, types 2 and 3 creep at once, while type 1 holds at 0
  // until the time is up. Type -1 sets nothing.
  struct Case {
    int type;
    float gap;
    float now;    // speedAdd at once
    float later;  // after t
    bool pending;
  };
  const std::vector<Case> cases = {
      {2, 3, 0.25f, 0.25f, false}, {2, 11, 3, 0.25f, true}, {3, 3, 0.4f, 0.4f, false}, {3, 11, 3, 0.4f, true},
      {1, 3, 0, 0.1f, true},       {1, 11, 3, 0.1f, true},  {-1, 11, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " gap " + std::to_string(c.gap));
    TearDown();
    SetUp();
    World();
    vp::GameObject* cam = engine().CreateGameObject("Camera");
    cam->AddComponent<vp::Camera>();
    cam->transform().SetPosition({0, 0});
    Begin(false);
    Enemy* wave = Place("EnemyWave", {-c.gap, 0});
    Step();
    wave->WaveTeleport(c.type, 2);
    EXPECT_FLOAT_EQ(wave->speedAddValue(), c.now);
    EXPECT_EQ(wave->teleportPending(), c.pending);
    // Samples at 1.9 s and 2.05 s, either side of the 2 s switch, so a change that comes early or
    // late is caught.
    Seconds(1.9);
    EXPECT_FLOAT_EQ(wave->speedAddValue(), c.now);
    Seconds(0.15);
    EXPECT_FLOAT_EQ(wave->speedAddValue(), c.later);
    EXPECT_FALSE(wave->teleportPending());
  }
}

TEST_F(EnemyTest, WaveTeleportDrawsItsCatchUpTimeBetweenTwoAndThreeSeconds) {
  World();
  vp::GameObject* cam = engine().CreateGameObject("Camera");
  cam->AddComponent<vp::Camera>();
  Begin(false);
  Enemy* wave = Place("EnemyWave", {-11, 0});
  Step();
  // With no time given, the wave draws one. Its speed is 6 m over that time, so 2 s gives 3 and 3
  // s gives 2, which are the bounds below.
  wave->WaveTeleport(3);
  float c = wave->speedAddValue();
  ASSERT_GE(c, 2.0f - 1e-4f);
  ASSERT_LE(c, 3.0f + 1e-4f);
  double waited = 0;
  // The cap lies beyond the longest draw, so a switch that never comes fails the check on the
  // waiting time instead of hanging the test.
  while (wave->teleportPending() && waited < 4) {
    Step();
    waited += kFrame;
  }
  EXPECT_FLOAT_EQ(wave->speedAddValue(), 0.4f);
  EXPECT_NEAR(waited, 6 / c, 0.03);
}

TEST_F(EnemyTest, ThePrefabsWaveCatchesUpButStopsShortOfTheMonkey) {
  // Its stopping distance must exceed the two half widths, or each catch-up creeps into the
  // monkey before the approach is called off.
  World();
  vp::GameObject* cam = engine().CreateGameObject("Camera");
  cam->AddComponent<vp::Camera>();
  Enemy* wave = Place("EnemyWave", {-11, 0});
  Begin();
  Seconds(0.5);
  // A full gauge: 6 m in two to three seconds, then creeping on at 0.4 m/s until it is called off.
  wave->WaveTeleport(3);
  // Measured between centres. The catch-up takes about 6 of the 11 m, and creeping at 0.4 for the
  // remaining 27 s or more would cover over 10 m, so the wave would reach the monkey if the
  // approach were not called off.
  float closest = 100;
  for (double t = 0; t < 30; t += kFrame, Step()) {
    cam->transform().SetPosition({monkeyGo->transform().position().x, 0});  // the wave gauges by it
    closest = std::min(closest, monkeyGo->transform().position().x - wave->transform().position().x);
  }
  EXPECT_FALSE(Dead());
  EXPECT_LT(closest, 3.5f) << "it did come close";
}

TEST_F(EnemyTest, WaveWaitsForTheMonkeyToRunThenFollowsAndDriftsBackOnceItIsDead) {
  World();
  Begin(false);
  Enemy* wave = Place("EnemyWave", {-8, 0});
  auto* rb = wave->GetComponent<vp::Rigidbody2D>();
  Seconds(0.5);
  EXPECT_FLOAT_EQ(rb->velocity().x, 0);
  EXPECT_FLOAT_EQ(wave->transform().position().x, -8);
  EXPECT_FALSE(wave->isEnabled);
  // Set by hand to show that this state alone wakes the wave; half a second without it left the
  // wave standing at -8.
  monkey->playerStates = PlayerStates::Run;
  Seconds(0.5);
  EXPECT_TRUE(wave->isEnabled);
  EXPECT_NEAR(rb->velocity().x, monkey->runSpeed, 1e-4);
  monkey->Dead("");
  Seconds(0.1);
  // The wave no longer keeps the monkey's pace once it is dead, but backs away to the left at 1.
  EXPECT_FLOAT_EQ(rb->velocity().x, -1);
  EXPECT_FLOAT_EQ(rb->velocity().y, 0);
}

TEST_F(EnemyTest, WaveKillsWithItsNameButAShieldedMonkeyPassesAndTheWaveStays) {
  for (bool shield : {false, true}) {
    SCOPED_TRACE(shield ? "shielded" : "unprotected");
    TearDown();
    SetUp();
    World();
    OpenTrace();
    // Placed on the monkey's own starting point, so they overlap from the start.
    Enemy* wave = Place("EnemyWave", {0, 0});
    Begin();
    monkey->usingProtect = shield;
    Seconds(0.1);
    EXPECT_EQ(Dead(), !shield);
    // Whether it kills or is passed through, the wave is not used up by a contact as the other
    // kinds are.
    EXPECT_FALSE(wave->wasEnable);
    // The wave stays dangerous: its collider is still a live trigger on an unchanged body.
    EXPECT_TRUE(wave->GetComponent<vp::Collider2D>()->enabled());
    bool deathByWave = false;
    for (const auto& d : TraceEvents("death")) deathByWave = deathByWave || d.value("type", "") == "Wave";
    EXPECT_EQ(deathByWave, !shield);
  }
}

// --- gorilla ---

TEST_F(EnemyTest, GorillaAppearsOncePassedRunsOneFasterThenFourFasterAhead) {
  World();
  Enemy* g = Place("EnemyGorilla", {2, 0});
  g->activeDistance = 3;
  // disValue is positive while the monkey leads and negative once the gorilla does, so -3 removes
  // it when it is 3 ahead.
  g->deactiveDistance = -3;
  vp::GameObject* art = ChildOf(g, 0);
  auto* rb = g->GetComponent<vp::Rigidbody2D>();
  // Keep it off the monkey: this case is about its speeds, not the catch.
  g->gameObject()->GetComponentInChildren<vp::Collider2D>(true)->SetEnabled(false);
  // With its collider off nothing would hold it up, so gravity is switched off too.
  rb->SetGravityScale(0);
  Begin();
  ASSERT_TRUE(StepUntil([&] { return g->isEnabled; }, 3));
  EXPECT_GE(g->disValue(), 3.0f);
  EXPECT_TRUE(art->activeSelf());
  Step();
  EXPECT_NEAR(rb->velocity().x, monkey->runSpeed + 1, 1e-3);
  // Closing a lead of 3 at 1 faster takes a little over 3 s, within the 5 allowed. At 4 faster the
  // next 3 units take under a second.
  ASSERT_TRUE(StepUntil([&] { return g->disValue() < -0.1f; }, 5));
  Step();
  EXPECT_NEAR(rb->velocity().x, monkey->runSpeed + 4, 1e-3);
  // The gorilla is destroyed while the test waits, so it is watched through a handle and the raw
  // pointer is not used again.
  vp::Handle<vp::GameObject> h(g->gameObject());
  ASSERT_TRUE(StepUntil([&] { return !h; }, 3));
}

TEST_F(EnemyTest, WaitingGorillaIsHiddenAndLetsTheMonkeyByThenHidesASecondAfterItDies) {
  World();
  Enemy* g = Place("EnemyGorilla", {2, 0});
  // Far more than the monkey's lead in this test, so the gorilla never wakes even though the
  // monkey runs straight past its place at x 2.
  g->activeDistance = 30;
  vp::GameObject* art = ChildOf(g, 0);
  Begin();
  ASSERT_TRUE(StepUntil([&] { return monkeyGo->transform().position().x > 4; }, 2));
  EXPECT_FALSE(Dead());
  EXPECT_FALSE(art->activeSelf());
  EXPECT_FALSE(g->isEnabled);
  monkey->Dead("");
  Seconds(0.9);
  EXPECT_TRUE(g->gameObject()->activeSelf());
  // The death marks it as done straight away, but the object stays until the second is over: still
  // there at 0.9 s, hidden at 1.1 s.
  EXPECT_TRUE(g->wasEnable);
  Seconds(0.2);
  EXPECT_FALSE(g->gameObject()->activeSelf());
}

TEST_F(EnemyTest, GorillaCatchingTheMonkeyKillsItUnlessShielded) {
  for (bool shield : {false, true}) {
    SCOPED_TRACE(shield ? "shielded" : "unprotected");
    TearDown();
    SetUp();
    World();
    OpenTrace();
    Enemy* g = Place("EnemyGorilla", {0.5f, 0});
    g->activeDistance = 1;
    // Lets the gorilla get well ahead without being removed, so the wait below can end only with
    // the catch or the time limit.
    g->deactiveDistance = -20;
    g->missionType = MISSION_TYPE::Kill_Koong;
    Begin();
    TrackMission(MISSION_TYPE::Kill_Koong);
    if (shield) monkey->UsingProtect(false, false, 20);
    // wasEnable turns true on a kill and on a smash alike, so one wait serves both cases.
    ASSERT_TRUE(StepUntil([&] { return g->wasEnable; }, 6));
    EXPECT_EQ(Dead(), !shield);
    EXPECT_EQ(MissionCount(MISSION_TYPE::Kill_Koong), shield ? 1 : 0);
    bool deathByGorilla = false;
    for (const auto& d : TraceEvents("death"))
      deathByGorilla = deathByGorilla || d.value("type", "") == "Gorilla";
    EXPECT_EQ(deathByGorilla, !shield);
  }
}

// --- smashing, by kind and by what protects the monkey ---

struct SmashCase {
  const char* prefab;
  MISSION_TYPE mission;  // credited on a smash
  bool staysSolid;       // the wave and the fish keep their colliders
};

// Runs all 8 kinds against all 7 guards, 56 fresh worlds. The enemy stands at x 50, out of reach,
// and the contact handler is called directly, so the outcome depends on the guard and not on the
// physics.
TEST_F(EnemyTest, ShieldRidesAndSurfSmashEveryKindAndCreditItsMission) {
  const std::vector<SmashCase> kinds = {
      {"EnemySpider", MISSION_TYPE::Kill_Spider, false},
      {"EnemyNative", MISSION_TYPE::Kill_Native, false},
      {"EnemyMole", MISSION_TYPE::Kill_Mole, false},
      {"EnemyRollingStone", MISSION_TYPE::Kill_wolf, false},
      {"EnemyGorilla", MISSION_TYPE::Kill_wolf, false},
      {"EnemyFish", MISSION_TYPE::Kill_Fish, true},
      {"EnemyFrog", MISSION_TYPE::Kill_Frog, false},
      {"EnemyWave", MISSION_TYPE::None, true},
  };
  const std::vector<std::string> guards = {"none", "shield", "skateboard", "rhino", "boar", "carpet", "surf"};
  for (const SmashCase& k : kinds)
    for (const std::string& guard : guards) {
      SCOPED_TRACE(std::string(k.prefab) + " / " + guard);
      TearDown();
      SetUp();
      World();
      OpenTrace();
      Enemy* e = Place(k.prefab, {50, 0});
      e->missionType = MISSION_TYPE::Kill_wolf;  // used by the gorilla and the stone only
      Begin();
      // The wave credits no mission, so the one set on it is tracked instead and must stay at 0.
      TrackMission(k.mission == MISSION_TYPE::None ? MISSION_TYPE::Kill_wolf : k.mission);
      monkey->usingProtect = guard == "shield";
      monkey->usingSkateboard = guard == "skateboard";
      monkey->usingRhino = guard == "rhino";
      monkey->usingBoar = guard == "boar";
      monkey->usingFlyingCarpet = guard == "carpet";
      // Surfing is a player state, unlike the other guards, which are flags. At most one guard is
      // on in each case.
      if (guard == "surf") monkey->playerStates = PlayerStates::Surf;
      const bool smashes = guard != "none";
      e->PlayerThowHandle();
      EXPECT_EQ(Dead(), !smashes);
      // The contact uses the enemy up whether it kills or is smashed. The wave is the exception.
      EXPECT_EQ(e->wasEnable, e->enemyType != EnemyType::Wave);
      if (k.mission != MISSION_TYPE::None) {
        EXPECT_EQ(MissionCount(k.mission), smashes ? 1 : 0);
      } else {
        EXPECT_EQ(MissionCount(MISSION_TYPE::Kill_wolf), 0);
      }
      if (!k.staysSolid) {
        EXPECT_TRUE(AllTriggers(e));
        // Kinds without a body are passed over; where there is one, it must stop moving.
        if (auto* rb = e->GetComponent<vp::Rigidbody2D>()) {
          EXPECT_EQ(rb->bodyType(), vp::RigidbodyType2D::Static);
        }
      }
      auto contacts = TraceEvents("contact");
      ASSERT_FALSE(contacts.empty());
      // The last contact in the trace is the one made by the direct call above.
      EXPECT_EQ(contacts.back().value("kind", ""), std::string(vpEnumName(e->enemyType)));
      EXPECT_EQ(contacts.back().value("what", ""), smashes ? "smashed" : "killed");
    }
}

TEST_F(EnemyTest, ShieldedMonkeyRunsThroughANativeAtOnceCreditingItOnce) {
  World();
  Enemy* native = Place("EnemyNative", {5, 0});
  native->speedRun = -2;
  Begin();
  TrackMission(MISSION_TYPE::Kill_Native);
  // The shield comes from the monkey's own method here and the contact from the physics, unlike
  // the direct calls in the table of guards.
  monkey->UsingProtect(false, false, 10);
  ASSERT_TRUE(StepUntil([&] { return native->wasEnable; }, 2));
  EXPECT_TRUE(AllTriggers(native));
  EXPECT_EQ(native->animator->current(), "chet");
  // Running on until the monkey is 1 unit past shows that the native no longer blocks it, and that
  // overlapping it along the way adds no second credit.
  ASSERT_TRUE(StepUntil(
      [&] { return monkeyGo->transform().position().x > native->transform().position().x + 1; }, 2));
  EXPECT_FALSE(Dead());
  EXPECT_EQ(MissionCount(MISSION_TYPE::Kill_Native), 1);
}

TEST_F(EnemyTest, UnprotectedMonkeyMeetingANativeDiesAndTheNativeAttacks) {
  World();
  Enemy* native = Place("EnemyNative", {5, 0});
  native->speedRun = -2;
  Begin();
  ASSERT_TRUE(StepUntil([&] { return Dead(); }, 2));
  EXPECT_EQ(native->animator->current(), "tan cong");
}

// --- fish and frog ---

TEST_F(EnemyTest, FishAndFrogLeapOnceWhenTheMonkeyComesNear) {
  struct Case {
    const char* prefab;
    const char* animation;
    bool hidesSplash;
  };
  for (const Case& c : {Case{"EnemyFish", "tan cong", true}, Case{"EnemyFrog", "nhay", false}}) {
    SCOPED_TRACE(c.prefab);
    TearDown();
    SetUp();
    World();
    Enemy* e = Place(c.prefab, {8, 0.5f});
    // The monkey starts 8 away, outside this range, and is then moved to x 4.5, which is 3.5 away
    // and inside it.
    e->activeDistance = 4;
    e->vectorJump = {0, 6};
    auto* rb = e->GetComponent<vp::Rigidbody2D>();
    Begin(false);
    Seconds(0.3);
    EXPECT_FALSE(e->isFishActiveValue());
    // Kinematic while it waits, so gravity does not pull it off its place before the leap.
    EXPECT_EQ(rb->bodyType(), vp::RigidbodyType2D::Kinematic);
    monkeyGo->transform().SetPosition({4.5f, 0.9f});
    Step();
    EXPECT_TRUE(e->isFishActiveValue());
    EXPECT_EQ(rb->bodyType(), vp::RigidbodyType2D::Dynamic);
    // The first step switches the body to dynamic; the upward speed is read one step later.
    Step();
    EXPECT_GT(rb->velocity().y, 1.0f);
    EXPECT_EQ(e->animator->current(), c.animation);
    // A prefab with a single child has no splash to check.
    if (e->transform().childCount() > 1) {
      EXPECT_EQ(ChildOf(e, 1)->activeSelf(), !c.hidesSplash);
    }
  }
}

TEST_F(EnemyTest, FishContactDisablesItsCapsule) {
  World();
  Enemy* fish = Place("EnemyFish", {50, 0});
  Begin();
  monkey->usingProtect = true;
  // Calls the trigger handler itself with the monkey's collider, because switching the capsule off
  // is tied to this entry and not checked through PlayerThowHandle.
  fish->OnTriggerEnter2D(*collider);
  EXPECT_FALSE(fish->GetComponent<vp::CapsuleCollider2D>()->enabled());
  EXPECT_FALSE(Dead());
}

// --- removal and missing content ---

TEST_F(EnemyTest, WalkingAndWaitingKindsLeftBehindAreRemoved) {
  struct Case {
    const char* prefab;
    float behind;  // the monkey's lead over the enemy
    bool removed;
  };
  const std::vector<Case> cases = {
      {"EnemySpider", 9, true},       {"EnemySpider", 5, false},       {"EnemyNative", 9, true},
      {"EnemyNative", 5, false},      {"EnemyMole", 9, true},          {"EnemyMole", 5, false},
      {"EnemyRollingStone", 9, true}, {"EnemyRollingStone", 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefab) + " " + std::to_string(c.behind));
    TearDown();
    SetUp();
    World();
    Enemy* e = Place(c.prefab, {-c.behind, 3});
    // Both leads, 9 and 5, are inside the waking range of 12, so only the removal limit of 8
    // separates the cases. With speedRun 0 and a monkey that is not running, the lead stays as
    // placed.
    e->activeDistance = 12;
    e->deactiveDistance = 8;
    e->speedRun = 0;
    vp::Handle<vp::GameObject> h(e->gameObject());
    Begin(false);
    Step(3);
    EXPECT_EQ(!h, c.removed);
  }
}

TEST_F(EnemyTest, WaveCloseBehindTheMonkeyStopsCreeping) {
  World();
  vp::GameObject* cam = engine().CreateGameObject("Camera");
  cam->AddComponent<vp::Camera>();
  Begin(false);
  Enemy* wave = Place("EnemyWave", {-1.5f, 0});
  // The gap of 1.5 is below this distance. The teleport still sets the creeping speed at once, and
  // the next step finds the wave too close and puts it back to 0.
  wave->deactiveDistance = 2;
  Step();
  wave->WaveTeleport(3, 2);
  EXPECT_FLOAT_EQ(wave->speedAddValue(), 0.4f);
  Step();
  EXPECT_FLOAT_EQ(wave->speedAddValue(), 0);
}

TEST_F(EnemyTest, EnemiesWithoutTheirPiecesStillWakeAndHandleContacts) {
  // Goes through the ten kinds by number. The object has no colliders, body, animator or children,
  // so any use of a piece without a check shows up here.
  for (int k = 0; k < 10; ++k) {
    auto type = static_cast<EnemyType>(k);
    SCOPED_TRACE(std::string(vpEnumName(type)));
    TearDown();
    SetUp();
    World();
    vp::GameObject* go = engine().CreateGameObject("Bare");
    go->transform().SetPosition({1, 0.5f});
    Enemy* e = go->AddComponent<Enemy>();
    e->enemyType = type;
    e->activeDistance = 2;
    e->deactiveDistance = 50;
    vp::Handle<Enemy> h(e);
    Begin(false);
    Seconds(1);
    ASSERT_TRUE(h);
    monkey->usingProtect = true;
    e->PlayerThowHandle();
    // Gives delayed follow-ups of the contact time to run, since they too must cope with the lack
    // of pieces.
    Seconds(1);
    ASSERT_TRUE(h);
    EXPECT_FALSE(Dead());
    EXPECT_EQ(e->wasEnable, type != EnemyType::Wave);
  }
}

// --- the stand-alone runner ---

TEST_F(EnemyTest, BotControllerSetsGravityAndTestsTheGround) {
  World();
  vp::GameObject* go = engine().CreateGameObject("Bot");
  go->transform().SetPosition({3, 2});
  auto* bot = go->AddComponent<BotController>();
  bot->gravity = {0, -33};
  bot->groundedRadius = 0.3f;
  bot->whatIsGround = vp::LayerMask(1u << Layer("Ground"));
  Begin(false);
  EXPECT_FLOAT_EQ(vp::Physics2D::gravity().y, -33);
  EXPECT_FALSE(bot->isGrounded());
  EXPECT_TRUE(bot->isGroundedToRun());  // 2 above the ground, ray 3.3 long
  go->transform().SetPosition({3, 0.1f});
  // No frame is stepped between the move and the query, so the physics has to be told of the new
  // position first.
  vp::Physics2D::SyncTransforms();
  EXPECT_TRUE(bot->isGrounded());
  go->transform().SetPosition({3, 4});
  vp::Physics2D::SyncTransforms();
  // At height 4 the 3.3 long ray falls short of the ground, while from 2 it reached.
  EXPECT_FALSE(bot->isGroundedToRun());
}

// What the autopilot reads of each kind; a value outside the enum (bad data) is harmless.
TEST(EnemyKindTest, EachKindDescribesItsDanger) {
  const struct {
    EnemyType type;
    EnemyDanger danger;
    bool heavyRidesSmash;
    bool waits;
  } rows[] = {
      {EnemyType::Spider, EnemyDanger::Hanging, false, true},
      {EnemyType::Native, EnemyDanger::Charging, false, true},
      {EnemyType::Wave, EnemyDanger::Wave, false, true},
      {EnemyType::Mole, EnemyDanger::Burrowing, false, true},
      {EnemyType::Gorilla, EnemyDanger::Chasing, false, true},
      {EnemyType::RollingStone, EnemyDanger::Charging, true, true},
      {EnemyType::GorillaBack, EnemyDanger::None, false, false},
      {EnemyType::Fish, EnemyDanger::Leaping, false, false},
      {EnemyType::Frog, EnemyDanger::Leaping, false, false},
      {EnemyType::Bird, EnemyDanger::None, false, false},
      {static_cast<EnemyType>(99), EnemyDanger::None, false, false},
  };
  for (const auto& r : rows) {
    const EnemyKind& k = EnemyKind::For(r.type);
    // Traced as a number because 99 has no enum name.
    SCOPED_TRACE(static_cast<int>(r.type));
    EXPECT_EQ(k.Danger(), r.danger);
    EXPECT_EQ(k.HeavyRidesSmash(), r.heavyRidesSmash);
    EXPECT_EQ(k.WaitsForTheMonkey(), r.waits);
  }
}

}  // namespace
