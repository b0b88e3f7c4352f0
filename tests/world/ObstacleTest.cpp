// Obstacles on the small monkey world: each kind built from its prefab, touched as the physics
// would touch it, with the monkey in the states that change the outcome.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../run/RunFixture.h"
#include "WorldFixture.h"
#include "platform/audio/Audio.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/tween/TweenComponents.h"
#include "platform/ui/UIComponents.h"
#include "run/RunComponents.h"
#include "world/Obstacle.h"
#include "world/ObstacleComponents.h"

namespace {

// What the monkey is doing when it meets the obstacle.
enum class Mode { Plain, Shield, Surf, Rhino, Skateboard, WaterBounce };

// The switch has no default, so a compiler can warn when a new Mode lacks a label. The last return
// only serves a value outside the enum.
const char* ModeName(Mode m) {
  switch (m) {
    case Mode::Plain:
      return "plain";
    case Mode::Shield:
      return "shield";
    case Mode::Surf:
      return "surf";
    case Mode::Rhino:
      return "rhino";
    case Mode::Skateboard:
      return "skateboard";
    case Mode::WaterBounce:
      return "water bounce";
  }
  return "?";
}

// A test usually calls World, then Place and sets fields on the obstacle, then Start, then
// SetMode, and last makes the contact. The contact either comes from stepping the physics or is
// handed straight to the obstacle through Contact or Touch. Table tests call TearDown and SetUp by
// hand for each row, so that a death, a ride or a mission count from one row cannot leak into the
// next.
class ObstacleTest : public RunFixture {
 protected:
  // Runs again for each row of the table tests, so everything called here must bear being repeated
  // within one test.
  void SetUp() override {
    RunFixture::SetUp();
    worldtest::UseRunFixtureAssets();
    worldtest::RegisterEngineAndRunComponents();
    RegisterObstacleComponents();
  }

  // The monkey world with the page counting every mission the obstacles report.
  void World(float x = 0) {
    Build(x);
    monkeyGo->SetTag("Player");
    AddDataManager();
  }
  // The mission page is filled after Begin and the two steps, so counting starts from zero
  // whatever happened while the world settled. Place obstacles before this call if their actors
  // should be awake for the contact.
  void Start(bool run = true) {
    Begin(run);
    // A physics step, so the actors near the monkey switch their skeletons on.
    Step(2);
    std::vector<MissionInfo> all;
    // Stops one short of the count, so the last enum value gets no running mission. The two arrays
    // below still have a slot for it, so indexing them by mission type stays in range.
    for (int i = 0; i + 1 < kMissionTypeCount; ++i)
      all.emplace_back(static_cast<MISSION_TYPE>(i), 1000, MISSON_STATE::Running,
                       std::vector<MissionReward>{});
    page->missionOnGame = all;
    page->missionDones.assign(kMissionTypeCount, false);
    page->missionNumber.assign(kMissionTypeCount, 0);
  }

  // Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. When
  // the prefab or its component is missing, the failure is recorded and null is returned.
  Obstacle* Place(const std::string& prefab, vp::Vec2 at) {
    vp::GameObject* go = vp::Instantiate(vp::PrefabRef{prefab}, at);
    EXPECT_NE(go, nullptr) << prefab;
    if (!go) return nullptr;
    auto* o = go->GetComponent<Obstacle>();
    EXPECT_NE(o, nullptr) << prefab;
    return o;
  }

  // Only the shield goes through a method of the monkey; the other modes just set the state or
  // flag that goes with them, so no ride object is built. Nothing here undoes a mode. Callers use
  // it after Start.
  void SetMode(Mode m) {
    switch (m) {
      case Mode::Plain:
        break;
      case Mode::Shield:
        monkey->UsingProtect(false, false, 30);
        break;
      case Mode::Surf:
        monkey->playerStates = PlayerStates::Surf;
        break;
      case Mode::Rhino:
        monkey->usingRhino = true;
        break;
      case Mode::Skateboard:
        monkey->usingSkateboard = true;
        break;
      case Mode::WaterBounce:
        Modules::waterBounce = true;
        break;
    }
  }

  // A solid contact as the physics hands it to the obstacle: `normal` points from the monkey
  // into the obstacle ((1, 0): the monkey ran into its left face; (0, -1): from above).
  vp::Collision2D Contact(Obstacle* o, vp::Vec2 normal) const {
    // Seen from the obstacle: collider, rigidbody and gameObject belong to the monkey, and
    // otherCollider is the obstacle's own. The normal alone says which side was hit, so the monkey
    // may stand far away unless the handler also looks at positions.
    vp::Collision2D c;
    c.collider = collider;
    c.otherCollider = o->GetComponent<vp::Collider2D>();
    c.rigidbody = body;
    c.gameObject = monkeyGo;
    c.contacts.push_back({monkeyGo->transform().position(), normal, 0});
    return c;
  }
  // Calls the handler directly, so neither distance, layers nor a disabled collider can prevent
  // the touch.
  void Touch(Obstacle* o) { o->OnTriggerEnter2D(*collider); }

  // False as soon as one collider on the object or its children is off, which the tests read as
  // smashed. An obstacle without colliders counts as on.
  static bool CollidersOn(Obstacle* o) {
    for (auto* c : o->gameObject()->GetComponentsInChildren<vp::Collider2D>(true))
      if (!c->enabled()) return false;
    return true;
  }
  // The text for a missing animator differs from the animation names the tests expect, so a failed
  // comparison shows that cause in its message.
  static std::string Anim(Obstacle* o) { return o->animator() ? o->animator()->current() : "(no animator)"; }
  bool Dead() const { return monkey->playerStates == PlayerStates::Dead; }
};

// --- bounces ---

TEST_F(ObstacleTest, SpringTouchedFromTheSideDoesNothingThenBouncesOnceFromAbove) {
  // Starts the monkey 3 units left of the mushroom, so it has to run into its side.
  World(-2);
  // The mushroom's origin is its base, 1.5 under its top. The game's monkey has its origin at
  // its feet, this fixture's at its middle, 0.9 up: the mushroom floats 0.9 up too, so the
  // height between the two origins is the game's (level with it from the side, 1.5 on top).
  Obstacle* spring = Place("ObstacleSprings", {1, 0.9f});
  Start();
  ASSERT_TRUE(StepUntil([&] { return monkey->transform().position().x > -0.4f; }, 2));
  Seconds(0.3);  // pressed against the mushroom's side
  EXPECT_LT(monkey->transform().position().x, 0) << "the mushroom is solid";
  EXPECT_FALSE(spring->wasEnable());
  EXPECT_EQ(MissionCount(MISSION_TYPE::JumpOn_Mushroom), 0);
  EXPECT_LT(vy(), 1) << "no bounce from the side";

  // On top: the stay step sees the monkey more than 0.5 above the origin.
  monkeyGo->transform().SetPosition({1, 3.4f});
  // The height of 3.4 is 0.1 above the resting place: base 0.9, plus 1.5 to the mushroom's top,
  // plus 0.9 from the monkey's feet to its middle, gives 3.3. The speed is cleared so that the
  // monkey simply drops that last bit.
  body->SetVelocity({0, 0});
  ASSERT_TRUE(StepUntil([&] { return spring->wasEnable(); }, 2));
  // The tolerance is wide because the bounce happens inside a physics step, and gravity may have
  // taken some speed before it is read.
  EXPECT_NEAR(vy(), spring->cutRate, 1.0f);
  EXPECT_EQ(MissionCount(MISSION_TYPE::JumpOn_Mushroom), 1);
  EXPECT_EQ(Anim(spring), "animation");

  // Landing on it again: nothing more.
  ASSERT_TRUE(StepUntil([&] { return vy() < 0; }, 3));
  // The monkey is put back only once it is falling, so the first bounce is over. From 0.1 above
  // the top, the 0.6 s below is enough for another landing, and the count must still be 1.
  monkeyGo->transform().SetPosition({1, 3.4f});
  body->SetVelocity({0, 0});
  Seconds(0.6);
  EXPECT_EQ(MissionCount(MISSION_TYPE::JumpOn_Mushroom), 1);
}

TEST_F(ObstacleTest, BounceSpeedByKindAndStateIncludingTheDownMultipliers) {
  struct Case {
    const char* prefab;
    PlayerStates state;
    float factor;
    MISSION_TYPE mission;
  };
  // Landing in the Down state multiplies the obstacle's cutRate. With a cutRate of 10, a spring or
  // pad would give 13 and the turtle 11, while the Jump state gives the plain 10.
  const Case cases[] = {
      {"ObstacleSprings", PlayerStates::Jump, 1.0f, MISSION_TYPE::JumpOn_Mushroom},
      {"ObstacleSprings", PlayerStates::Down, 1.3f, MISSION_TYPE::JumpOn_Mushroom},
      {"ObstacleJumpPad", PlayerStates::Jump, 1.0f, MISSION_TYPE::JumpOn_Pad},
      {"ObstacleJumpPad", PlayerStates::Down, 1.3f, MISSION_TYPE::JumpOn_Pad},
      {"ObstacleTurtle", PlayerStates::Jump, 1.0f, MISSION_TYPE::JumpOn_Turle},
      {"ObstacleTurtle", PlayerStates::Down, 1.1f, MISSION_TYPE::JumpOn_Turle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefab) + (c.state == PlayerStates::Down ? " Down" : " Jump"));
    TearDown();
    SetUp();
    World();
    Obstacle* o = Place(c.prefab, {10, 0});
    Start();
    // Puts the monkey 2.5 over the obstacle's origin, so its height agrees with the normal that
    // says it came from above.
    monkeyGo->transform().SetPosition({10, 2.5f});
    monkey->playerStates = c.state;
    o->OnCollisionEnter2D(Contact(o, {0, -1}));
    // No step runs between the contact and this line, so gravity has not acted and the tolerance
    // can be tight.
    EXPECT_NEAR(vy(), o->cutRate * c.factor, 1e-3f);
    EXPECT_EQ(MissionCount(c.mission), 1);
  }
}

TEST_F(ObstacleTest, TurtleBouncesOnEveryLandingAndCountsEachWhileSpringsAndPadsActOnce) {
  for (const char* prefab : {"ObstacleTurtle", "ObstacleSprings", "ObstacleJumpPad"}) {
    SCOPED_TRACE(prefab);
    TearDown();
    SetUp();
    World();
    Obstacle* o = Place(prefab, {10, 0});
    Start();
    int bounces = 0;
    for (int i = 0; i < 3; ++i) {
      // Each pass starts again above the obstacle, moving down at 3 in the Jump state. An upward
      // speed after the contact can then only come from this pass's bounce, not from the one
      // before.
      monkeyGo->transform().SetPosition({10, 2.5f});
      body->SetVelocity({0, -3});
      monkey->playerStates = PlayerStates::Jump;
      o->OnCollisionEnter2D(Contact(o, {0, -1}));
      if (vy() > 0) ++bounces;
      Step();
    }
    bool turtle = o->obstacleType == ObstacleType::Turtle;
    EXPECT_EQ(bounces, turtle ? 3 : 1);
    int counted = MissionCount(turtle                                     ? MISSION_TYPE::JumpOn_Turle
                               : o->obstacleType == ObstacleType::Springs ? MISSION_TYPE::JumpOn_Mushroom
                                                                          : MISSION_TYPE::JumpOn_Pad);
    // The bounce and the count must go together: three of each for the turtle, and one of each for
    // the spring and the pad, which ignore later landings.
    EXPECT_EQ(counted, turtle ? 3 : 1);
  }
}

TEST_F(ObstacleTest, HippoPlaysAndCountsButLeavesTheMonkeysMotion) {
  World();
  Obstacle* hippo = Place("ObstacleHippo", {3, 0});
  Start();
  // Gives the monkey a known speed to compare with. No step follows, so a vertical speed still at
  // exactly -2 shows that the contact itself left it alone.
  body->SetVelocity({5, -2});
  hippo->OnCollisionEnter2D(Contact(hippo, {0, -1}));
  EXPECT_EQ(Anim(hippo), "binhayvao");
  EXPECT_EQ(MissionCount(MISSION_TYPE::JumpOn_Hippo), 1);
  EXPECT_FLOAT_EQ(vy(), -2);
}

// --- smash or die ---

TEST_F(ObstacleTest, RockRunIntoByTheMonkeyKillsOrIsSmashedByMode) {
  struct Case {
    Mode mode;
    bool dies;
  };
  const Case cases[] = {
      {Mode::Plain, true}, {Mode::Shield, false}, {Mode::Surf, false}, {Mode::Rhino, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ModeName(c.mode));
    TearDown();
    SetUp();
    World();
    Obstacle* rock = Place("ObstacleRock", {2.5f, 0});
    // The handle is taken while the rock is alive and is used later to see the object go inactive.
    // The rock is hidden then, not destroyed.
    vp::Handle<vp::GameObject> rockGo(rock->gameObject());
    Start();
    SetMode(c.mode);
    // The monkey runs into it through the physics.
    bool met = StepUntil([&] { return Dead() || !CollidersOn(rock); }, 2);
    // The wait ends on either outcome, a dead monkey or a rock with a collider off, so this only
    // proves that they met. The checks below decide which outcome it was.
    ASSERT_TRUE(met);
    EXPECT_EQ(Dead(), c.dies);
    if (c.dies) {
      EXPECT_TRUE(CollidersOn(rock));
      EXPECT_EQ(MissionCount(MISSION_TYPE::Destroy_Rock), 0);
      continue;
    }
    EXPECT_EQ(Anim(rock), "explode");
    EXPECT_EQ(MissionCount(MISSION_TYPE::Destroy_Rock), 1);
    // Hidden when the animation has played; the monkey runs on through.
    ASSERT_TRUE(StepUntil([&] { return !rockGo->activeSelf(); }, 3));
    // Measured once the rock is hidden. Covering more than 1 unit in the next 0.5 s needs over 2
    // units a second, so a monkey still held up there would fail.
    float x = monkey->transform().position().x;
    Seconds(0.5);
    EXPECT_GT(monkey->transform().position().x, x + 1);
  }
}

TEST_F(ObstacleTest, HardKindsByContactSideAndRide) {
  struct Case {
    const char* prefab;
    vp::Vec2 normal;
    Mode mode;
    bool dies;
    bool smashed;
  };
  // Death and smashing are separate columns because a contact can cause neither, as when a monkey
  // on foot runs into the cliff. The side matters as much as the ride: the rhino breaks the cliff
  // head-on but not from above, and the column kills only a head-on runner.
  const Case cases[] = {
      {"ObstacleCliff", {1, 0}, Mode::Plain, false, false},  // head-on: neither kills nor breaks
      {"ObstacleCliff", {1, 0}, Mode::Rhino, false, true},
      {"ObstacleCliff", {0, -1}, Mode::Rhino, false, false},  // from above: nothing
      {"ObstacleStoneColumn", {1, 0}, Mode::Plain, true, false},
      {"ObstacleStoneColumn", {0, -1}, Mode::Plain, false, false},
      {"ObstacleStoneColumn", {1, 0}, Mode::Skateboard, false, true},
      {"ObstacleRock", {1, 0}, Mode::Shield, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefab) + " " + ModeName(c.mode) + (c.normal.x > 0 ? " head-on" : " above"));
    TearDown();
    SetUp();
    World();
    Obstacle* o = Place(c.prefab, {6, 0});
    Start();
    SetMode(c.mode);
    o->OnCollisionEnter2D(Contact(o, c.normal));
    EXPECT_EQ(Dead(), c.dies);
    // Read straight after the contact, so the colliders must go off in the handler itself and not
    // when the animation ends.
    EXPECT_EQ(!CollidersOn(o), c.smashed);
  }
}

TEST_F(ObstacleTest, HazardsAgainstShieldAndSurf) {
  struct Case {
    const char* prefab;
    Mode mode;
    bool dies;
    const char* anim;  // what the obstacle plays ("" for nothing)
    bool smashed;
  };
  // The shield does not work alike on all hazards: it saves the monkey from fire and trap, kills
  // the tree monster, and does not help at the door. Surfing passes the tree monster without
  // killing it, so its colliders stay on.
  const Case cases[] = {
      {"ObstacleFire", Mode::Plain, true, "", false},
      {"ObstacleFire", Mode::Shield, false, "", false},
      {"ObstacleFire", Mode::Surf, false, "", false},
      {"ObstacleTrap", Mode::Plain, true, "kep", false},
      {"ObstacleTrap", Mode::Shield, false, "idle", false},
      {"ObstacleTrap", Mode::Surf, false, "idle", false},
      {"ObstacleTreeMonster", Mode::Plain, true, "tan cong", false},
      {"ObstacleTreeMonster", Mode::Surf, false, "idle", false},
      {"ObstacleTreeMonster", Mode::Shield, false, "chet", true},
      {"ObstacleDoor", Mode::Shield, true, "", false},
      {"ObstacleDoor", Mode::Rhino, false, "", false},  // the rhino takes the hit in Dead
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefab) + " " + ModeName(c.mode));
    TearDown();
    SetUp();
    World();
    Obstacle* o = Place(c.prefab, {3, 0});
    Start();
    SetMode(c.mode);
    // Starts a known animation first, so a row that expects "idle" proves that the touch played
    // nothing.
    if (o->animator()) o->animator()->Play("idle", true, 1);
    Touch(o);
    EXPECT_EQ(Dead(), c.dies);
    // An empty name skips this check, so those rows say nothing about what the obstacle plays.
    if (*c.anim) {
      EXPECT_EQ(Anim(o), c.anim);
    }
    EXPECT_EQ(!CollidersOn(o), c.smashed);
  }
}

TEST_F(ObstacleTest, FireTurnsIntoATriggerOnceItHasBurnedTheMonkey) {
  World();
  Obstacle* fire = Place("ObstacleFire", {3, 0});
  Start();
  auto* c = fire->GetComponent<vp::Collider2D>();
  // The prefab already starts as a trigger. The flag is cleared next, so the last check can only
  // pass if the touch set it again.
  ASSERT_TRUE(c->isTrigger());
  c->SetIsTrigger(false);  // a level may give it a solid body
  Touch(fire);
  EXPECT_TRUE(Dead());
  EXPECT_TRUE(c->isTrigger());
}

TEST_F(ObstacleTest, DeathCauseReachesTheMonkeyByTypeName) {
  const std::pair<const char*, const char*> cases[] = {
      {"ObstacleRock", "Rock"}, {"ObstacleStoneColumn", "StoneColumn"},
      {"ObstacleFire", "Fire"}, {"ObstacleDoor", "Door"},
      {"ObstacleTrap", "Trap"}, {"ObstacleTreeMonster", "TreeMonster"}};
  std::filesystem::path trace = std::filesystem::temp_directory_path() / "vp-obstacle-trace.jsonl";
  for (const auto& [prefab, type] : cases) {
    SCOPED_TRACE(prefab);
    TearDown();
    SetUp();
    World();
    Obstacle* o = Place(prefab, {3, 0});
    Start();
    // Opened after Start, so events from settling the world stay out of the trace, and closed
    // before the reading so that the lines are written out.
    ASSERT_TRUE(vp::Trace::Open(trace.string()));
    Touch(o);
    vp::Trace::Close();
    std::ifstream in(trace);
    bool death = false, contact = false;
    for (std::string line; std::getline(in, line);) {
      vp::Json j = vp::Json::parse(line);
      // Each later death event overwrites the flag, so the last one in the trace decides. The
      // cause must be the type name, "Rock", and not the prefab name "ObstacleRock".
      if (j["event"] == "death") death = j["type"] == type;
      // A contact line may come without a kind, so a default is used, and contacts of other kinds
      // leave the flag alone.
      if (j["event"] == "contact" && j.value("kind", "") == type) contact = j["what"] == "killed";
    }
    EXPECT_TRUE(death);
    EXPECT_TRUE(contact);
  }
  std::filesystem::remove(trace);
}

// --- slowdowns ---

TEST_F(ObstacleTest, WoodBoxSlowsForItsTimeCountsBothMissionsAndActsOnce) {
  World();
  Obstacle* box = Place("ObstacleWoodBox", {3, 0.6f});
  // The kind has its own mission, and missionType adds a second one. A different mission is chosen
  // here so that the two counts can be told apart.
  box->missionType = MISSION_TYPE::SlowBy_Bush;
  Start();
  Touch(box);
  EXPECT_FLOAT_EQ(monkey->cutRateValue(), box->cutRate);
  EXPECT_EQ(MissionCount(MISSION_TYPE::SlowBy_WoodBox), 1);
  EXPECT_EQ(MissionCount(MISSION_TYPE::SlowBy_Bush), 1);
  EXPECT_FALSE(CollidersOn(box));
  EXPECT_EQ(Anim(box), "explode");
  // The colliders are already off, but this call goes round the physics. The count therefore stays
  // at 1 through the obstacle's own one-shot rule.
  Touch(box);
  EXPECT_EQ(MissionCount(MISSION_TYPE::SlowBy_WoodBox), 1) << "one-shot";
  // Brackets the end of the slowdown by 0.1 s on each side. With an inTime of 3, the rate must
  // still hold at 2.9 s and be gone at 3.1 s.
  Seconds(box->inTime - 0.1);
  EXPECT_FLOAT_EQ(monkey->cutRateValue(), box->cutRate);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(monkey->cutRateValue(), 0);
}

TEST_F(ObstacleTest, SlowdownsByKindAndShield) {
  struct Case {
    const char* prefab;
    bool shield;
    bool slowed;
    const char* anim;
    MISSION_TYPE mission;
    bool oneShot;
  };
  // The shield removes only the slowdown; the animation and the mission count come either way. The
  // bush acts once, so a second touch leaves its count at 1, while the spiderweb counts both
  // touches.
  const Case cases[] = {
      {"ObstacleBush", false, true, "vacham", MISSION_TYPE::SlowBy_Bush, true},
      {"ObstacleBush", true, false, "vacham", MISSION_TYPE::SlowBy_Bush, true},
      {"ObstacleSpiderweb", false, true, "animation", MISSION_TYPE::SlowBy_Spiderweb, false},
      {"ObstacleSpiderweb", true, false, "animation", MISSION_TYPE::SlowBy_Spiderweb, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefab) + (c.shield ? " shield" : ""));
    TearDown();
    SetUp();
    World();
    Obstacle* o = Place(c.prefab, {3, 0});
    Start();
    if (c.shield) SetMode(Mode::Shield);
    Touch(o);
    // Compared with zero and not by sign, because only the presence of a slowdown matters here.
    EXPECT_EQ(monkey->cutRateValue() != 0, c.slowed);
    EXPECT_EQ(Anim(o), c.anim);
    EXPECT_EQ(MissionCount(c.mission), 1);
    Touch(o);
    EXPECT_EQ(MissionCount(c.mission), c.oneShot ? 1 : 2);
  }
}

TEST_F(ObstacleTest, ShieldBubbleAloneShakesABushAndCountsIt) {
  World();
  Obstacle* bush = Place("ObstacleBush", {8, 0});
  vp::GameObject* bubble = Box("Bubble", {20, 5}, {1, 1}, "Player");
  // The tag tells the bush what touched it. The box stands far from the bush, so the only contact
  // is the direct call below, and the monkey's own collider takes no part.
  bubble->SetTag("Protect");
  Start();
  SetMode(Mode::Shield);
  bush->OnTriggerEnter2D(*bubble->GetComponent<vp::Collider2D>());
  EXPECT_EQ(Anim(bush), "vacham");
  EXPECT_EQ(MissionCount(MISSION_TYPE::SlowBy_Bush), 1);
  EXPECT_FLOAT_EQ(monkey->cutRateValue(), 0) << "the protected monkey ignores the slowdown";
  EXPECT_TRUE(bush->wasEnable());
}

TEST_F(ObstacleTest, WavePassingPlaysTheLookButLeavesObstaclesSolidAndUncounted) {
  const std::pair<const char*, const char*> cases[] = {{"ObstacleRock", "explode"},
                                                       {"ObstacleWoodBox", "explode"},
                                                       {"ObstacleBush", "vacham"},
                                                       {"ObstacleSpiderweb", "animation"}};
  for (const auto& [prefab, anim] : cases) {
    SCOPED_TRACE(prefab);
    TearDown();
    SetUp();
    World();
    Obstacle* o = Place(prefab, {6, 0.6f});
    // Gives every prefab in the table the same extra mission, so a single check shows whether the
    // wave was counted.
    o->missionType = MISSION_TYPE::Destroy_Rock;
    vp::GameObject* wave = Box("Wave", {20, 5}, {1, 1}, "Enemy");
    wave->SetTag("Wave");
    Start();
    o->OnTriggerEnter2D(*wave->GetComponent<vp::Collider2D>());
    EXPECT_EQ(Anim(o), anim);
    // The wave plays the same animation as a real hit, yet the colliders stay on and the one-shot
    // is not used up, so the obstacle can still act on the monkey afterwards.
    EXPECT_TRUE(CollidersOn(o));
    EXPECT_EQ(MissionCount(MISSION_TYPE::Destroy_Rock), 0);
    EXPECT_FALSE(o->wasEnable());
    EXPECT_FALSE(Dead());
  }
}

// --- water, bridges, switches, chestnuts, vines ---

TEST_F(ObstacleTest, RiverByRideAndWaterBounce) {
  struct Case {
    Mode mode;
    bool dies;
    bool splash;
    float vy;  // NAN: not checked
  };
  // The skateboard crosses without a splash, the rhino splashes and lives, and the water bounce
  // throws the monkey up 5 faster than a jump. Only the plain monkey drowns.
  const Case cases[] = {
      {Mode::Skateboard, false, false, NAN},
      {Mode::Rhino, false, true, NAN},
      {Mode::WaterBounce, false, true, kJumpSpeed + 5},
      {Mode::Plain, true, true, NAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ModeName(c.mode));
    TearDown();
    SetUp();
    World();
    Obstacle* river = Place("ObstacleRiver", {3, -1});
    river->fxShattered = vp::PrefabRef{"DemoCrate"};
    // Shorter than the 1.1 s wait below, so that one wait covers both the removal of the splash
    // and the river turning solid again.
    river->timeDestroy = 0.5f;
    Start();
    SetMode(c.mode);
    river->OnCollisionEnter2D(Contact(river, {0, -1}));
    EXPECT_EQ(Dead(), c.dies);
    EXPECT_EQ(engine().Find("DemoCrate") != nullptr, c.splash);
    // NAN is not equal even to itself, so an unchecked speed has to be found with isnan.
    if (!std::isnan(c.vy)) {
      EXPECT_NEAR(vy(), c.vy, 1e-3f);
    }
    auto* water = river->GetComponent<vp::Collider2D>();
    EXPECT_EQ(water->isTrigger(), c.dies) << "the drowning monkey sinks through";
    Seconds(1.1);
    EXPECT_FALSE(water->isTrigger()) << "solid again a second later";
    EXPECT_EQ(engine().Find("DemoCrate"), nullptr) << "the splash is removed after its time";
    EXPECT_FALSE(river->wasEnable()) << "the river acts on every contact";
  }
}

TEST_F(ObstacleTest, RiverSmashedByARideStillDrownsTheMonkeyAndSplashesWhereItIs) {
  World();
  Obstacle* river = Place("ObstacleRiver", {3, -1});
  river->fxShattered = vp::PrefabRef{"DemoCrate"};
  river->timeDestroy = 0;
  Start();
  // Moves the monkey away from the river's x of 3, so a splash at 4.5 proves that its x comes from
  // the monkey. Its height does not: the monkey is at 0.9 and the splash at -3.3.
  monkeyGo->transform().SetPosition({4.5f, 0.9f});
  // Called directly, without a contact. For a river it drowns the monkey and opens the water for a
  // second, where smashing a rock switches its colliders off.
  river->Explode();
  EXPECT_TRUE(Dead());
  vp::GameObject* fx = engine().Find("DemoCrate");
  ASSERT_NE(fx, nullptr);
  EXPECT_NEAR(fx->transform().position().x, 4.5f, 1e-4f);
  EXPECT_NEAR(fx->transform().position().y, -3.3f, 1e-4f);
  auto* water = river->GetComponent<vp::Collider2D>();
  EXPECT_TRUE(water->isTrigger());
  EXPECT_TRUE(water->enabled()) << "a river keeps its collider";
  Seconds(1.1);
  EXPECT_FALSE(water->isTrigger());
}

TEST_F(ObstacleTest, BridgeFallsAwayOnlyWhenStoodOn) {
  World();
  Obstacle* bridge = Place("ObstacleBridgeCollapsed", {8, 0});
  // The bridge is destroyed during the test, so its object is followed by a handle, which then
  // reads as false. The raw pointer must not be used after that.
  vp::Handle<vp::GameObject> go(bridge->gameObject());
  Start();
  // The side contact comes first, to show that it does not use up the one-shot before the real
  // landing.
  bridge->OnCollisionEnter2D(Contact(bridge, {1, 0}));
  EXPECT_FALSE(bridge->wasEnable()) << "a side contact does nothing";
  bridge->OnCollisionEnter2D(Contact(bridge, {0, -1}));
  EXPECT_TRUE(bridge->wasEnable());
  // Two moments are checked after the landing: at 0.9 s the bridge still exists but has dropped
  // from 0 to below -5, and at 1.6 s, just past its 1.5 s life, it is gone.
  Seconds(0.9);
  ASSERT_TRUE(go);
  EXPECT_LT(go->transform().position().y, -5);
  Seconds(0.7);
  EXPECT_FALSE(go) << "destroyed 1.5 s after the contact";
}

TEST_F(ObstacleTest, BridgeOverAGapGivesWayUnderTheRunningMonkey) {
  // Ground ends at x = 3; the bridge spans the gap beyond it, its deck level with the ground.
  Build(0, -20, 3);
  monkeyGo->SetTag("Player");
  AddDataManager();
  Obstacle* bridge = Place("ObstacleBridgeCollapsed", {4.25f, 0});
  vp::Handle<vp::GameObject> go(bridge->gameObject());
  Start();
  ASSERT_TRUE(StepUntil([&] { return bridge->wasEnable(); }, 2)) << "stood on through the physics";
  // The monkey started at 0, so this shows that the bridge gave way at the gap and not during the
  // settling steps.
  EXPECT_GT(monkey->transform().position().x, 2.5f);
  // Waits for the bridge to be gone before checking the fall, so the drop below -1 is measured
  // with no deck in the way.
  ASSERT_TRUE(StepUntil([&] { return !go; }, 2));
  EXPECT_TRUE(StepUntil([&] { return monkey->transform().position().y < -1; }, 2))
      << "nothing left to stand on";
}

TEST_F(ObstacleTest, SwitchShattersAndRemovesItselfAfterItsDelay) {
  World();
  Obstacle* sw = Place("ObstacleSwitch", {8, 0});
  sw->fxShattered = vp::PrefabRef{"DemoCrate"};
  sw->timeDestroy = 0;
  // The two delays are separate: m_timeDestroy removes the switch itself, and timeDestroy removes
  // the effect. With 0.5 here, the switch must still be there at 0.4 s and be gone at 0.6 s.
  sw->m_timeDestroy = 0.5f;
  vp::Handle<vp::GameObject> go(sw->gameObject());
  Start();
  Touch(sw);
  vp::GameObject* fx = engine().Find("DemoCrate");
  ASSERT_NE(fx, nullptr);
  EXPECT_NEAR(fx->transform().position().x, 8, 1e-4f);
  Seconds(0.4);
  EXPECT_TRUE(go);
  Seconds(0.2);
  EXPECT_FALSE(go);
  EXPECT_NE(engine().Find("DemoCrate"), nullptr) << "timeDestroy 0 keeps the effect";
}

TEST_F(ObstacleTest, ChestnutBurstsAfterItsDelayEvenWhilePaused) {
  World();
  Obstacle* nut = Place("ObstacleChestnut", {6, 0.5f});
  nut->timeDestroy = 0.5f;
  vp::Handle<vp::GameObject> go(nut->gameObject());
  Start();
  nut->OnCollisionEnter2D(Contact(nut, {1, 0}));
  // Stops scaled time right after the contact. The burst still comes between 0.4 and 0.6 s, so the
  // 0.5 s delay must run on unscaled time.
  vp::Time::SetTimeScale(0);
  Seconds(0.4);
  EXPECT_NE(Anim(nut), "explode");
  Seconds(0.2);
  EXPECT_EQ(Anim(nut), "explode");
  EXPECT_EQ(MissionCount(MISSION_TYPE::Destroy_Chestnut), 1);
  // Time runs again before the wait for the burst to end, so this test pins only the start of the
  // burst during a pause, not its end.
  vp::Time::SetTimeScale(1);
  ASSERT_TRUE(StepUntil([&] { return !go; }, 2)) << "destroyed when the burst has played";
}

TEST_F(ObstacleTest, VinesAreGrabbedOnFootAndIgnoredOnRidesAndSurf) {
  const std::pair<Mode, bool> cases[] = {
      {Mode::Plain, true}, {Mode::Rhino, false}, {Mode::Surf, false}, {Mode::Skateboard, false}};
  for (const auto& [mode, grabbed] : cases) {
    SCOPED_TRACE(ModeName(mode));
    TearDown();
    SetUp();
    World();
    Obstacle* vine = Place("ObstacleVines", {4, 4});
    Start();
    SetMode(mode);
    vine->OnCollisionEnter2D(Contact(vine, {1, 0}));
    // The obstacle's flag, its animation and the monkey's vine state must all agree. An ignored
    // vine also stays unused, so it can still be grabbed later.
    EXPECT_EQ(vine->wasEnable(), grabbed);
    EXPECT_EQ(Anim(vine) == "rotate", grabbed);
    EXPECT_EQ(monkey->usingVines, grabbed);
    if (grabbed) {
      EXPECT_EQ(monkey->lastVines.Get(), vine->GetComponent<vp::Rigidbody2D>())
          << "swings on the vine's own body";
    }
  }
}

TEST_F(ObstacleTest, NothingReactsWhileTheMonkeyIsDead) {
  World();
  Obstacle* spring = Place("ObstacleSprings", {10, 0});
  Obstacle* box = Place("ObstacleWoodBox", {12, 0.6f});
  Obstacle* rock = Place("ObstacleRock", {14, 0});
  Start();
  // The monkey is killed by a direct call, so no obstacle here is involved in the death or has
  // used its one-shot.
  monkey->Dead("Test");
  ASSERT_TRUE(Dead());
  monkeyGo->transform().SetPosition({10, 2.5f});
  spring->OnCollisionEnter2D(Contact(spring, {0, -1}));
  Touch(box);
  // The shield is set on a dead monkey on purpose. It would let a living one smash the rock, so
  // colliders that stay on show that death overrules the mode.
  SetMode(Mode::Shield);
  Touch(rock);
  EXPECT_FALSE(spring->wasEnable());
  EXPECT_FALSE(box->wasEnable());
  EXPECT_TRUE(CollidersOn(box));
  EXPECT_TRUE(CollidersOn(rock));
  // Counts do not go below zero, so a sum of 0 means that neither mission was counted.
  EXPECT_EQ(MissionCount(MISSION_TYPE::JumpOn_Mushroom) + MissionCount(MISSION_TYPE::SlowBy_WoodBox), 0);
}

}  // namespace
