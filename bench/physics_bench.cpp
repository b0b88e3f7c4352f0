// One physics step of a runner-like world, through our physics layer and through raw Box2D
// built the same way: a player running right at 7 units/s over 300 ground boxes (3,000 units),
// 200 trigger pick-ups along the way and 50 enemies walking left on the ground.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
using namespace vp;

constexpr int kGround = 300, kSensors = 200, kMovers = 50;
constexpr float kStep = 0.02f;
constexpr float kPlayerSpeed = 7, kMoverSpeed = -2;

// Boxes 10 wide centred at 5, 15, 25 and so on meet edge to edge from x = 0 to 3000. At height 1
// and centre -0.5 their tops lie at y = 0.
Vec2 GroundPos(int i) {
  return {i * 10.0f + 5, -0.5f};
}
// The pick-ups span y = 1 to 2, and a player 1.2 tall on the ground reaches into them, so running
// along is enough to trigger them. The last one sits at x = 2992.
Vec2 SensorPos(int i) {
  return {i * 15.0f + 7, 1.5f};
}
// With a height of 0.8 the enemies start 0.05 above the ground, as the player does, and drop onto
// it while the world settles.
Vec2 MoverPos(int i) {
  return {i * 60.0f + 30, 0.45f};
}
const Vec2 kGroundSize{10, 1}, kSensorSize{1, 1}, kMoverSize{0.8f, 0.8f}, kPlayerSize{0.6f, 1.2f};
const Vec2 kPlayerStart{2, 0.65f};

// What a game script on the player does with its contacts: count them.
class PickupCounter : public Component {
 public:
  int picked = 0, bumps = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++picked; }
  void OnCollisionEnter2D(const Collision2D&) override { ++bumps; }
};

// Builds the world from engine components. Shapes, positions and speeds have to match RawWorld, or
// the two timings no longer compare; change both together.
class LayerWorld {
 public:
  explicit LayerWorld(bool moving = true) : moving_(moving) {
    Log::SetQuiet(true);
    Engine& e = scope_.engine();
    for (int i = 0; i < kGround; ++i) Make("Ground", GroundPos(i), kGroundSize, nullptr, false);
    for (int i = 0; i < kSensors; ++i) Make("Banana", SensorPos(i), kSensorSize, nullptr, true);
    for (int i = 0; i < kMovers; ++i) {
      // The pointer is used up by Make before the next emplace_back, which may move the elements.
      auto* rb = &movers_.emplace_back();
      Make("Enemy", MoverPos(i), kMoverSize, rb, false);
    }
    if (!moving_)
      for (auto& m : movers_) m.rb->SetBodyType(RigidbodyType2D::Kinematic);
    Make("Monkey", kPlayerStart, kPlayerSize, &player_, false);
    player_.go->AddComponent<PickupCounter>();
    player_.rb->SetFreezeRotation(true);
    physics_ = e.System<PhysicsSystem>();
    // 100 steps of 0.02 s are 2 simulated seconds. The player already runs meanwhile, so timing
    // begins about 14 units past its start.
    for (int i = 0; i < 100; ++i) Step();  // let everything settle on the ground
  }
  void Step() {
    Rigidbody2D* p = player_.rb;
    // Only x is forced; y keeps what gravity and contacts made of it.
    p->SetVelocity({kPlayerSpeed, p->velocity().y});
    // Sends the player back 10 units before the ground ends, so a benchmark can run for as many
    // steps as it likes. A lap takes roughly 21,300 steps at 0.14 units each.
    if (p->position().x > 2990) p->SetPosition(kPlayerStart);
    for (auto& m : movers_) {
      if (!moving_) break;
      m.rb->SetVelocity({kMoverSpeed, m.rb->velocity().y});
      if (m.rb->position().x < 5) m.rb->SetPosition({2990, 0.45f});
    }
    // Steps the physics system directly instead of a whole engine frame, to set it against a bare
    // b2World step.
    physics_->FixedStep(kStep);
  }
  size_t pairs() const { return physics_->touchingPairCount(); }

 private:
  struct Made {
    GameObject* go = nullptr;
    Rigidbody2D* rb = nullptr;
  };
  void Make(const char* name, Vec2 pos, Vec2 size, Made* out, bool trigger) {
    GameObject* go = Engine::Get().CreateGameObject(name);
    go->transform().SetPosition(pos);
    // Without out the object gets a collider and no Rigidbody2D; ground and pick-ups are made this
    // way.
    Rigidbody2D* rb = out ? go->AddComponent<Rigidbody2D>() : nullptr;
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    if (out) *out = {go, rb};
  }
  // Declared first, so the engine exists before the members that point into it and goes after
  // them.
  EngineScope scope_;
  bool moving_;
  PhysicsSystem* physics_ = nullptr;
  Made player_;
  std::vector<Made> movers_;
};

class RawWorld {
 public:
  explicit RawWorld(bool moving = true) : world_(b2Vec2(0, -9.81f)), moving_(moving) {
    for (int i = 0; i < kGround; ++i) Make(GroundPos(i), kGroundSize, b2_staticBody, false);
    for (int i = 0; i < kSensors; ++i) Make(SensorPos(i), kSensorSize, b2_staticBody, true);
    for (int i = 0; i < kMovers; ++i)
      movers_.push_back(Make(MoverPos(i), kMoverSize, moving_ ? b2_dynamicBody : b2_kinematicBody, false));
    player_ = Make({kPlayerStart.x, kPlayerStart.y}, kPlayerSize, b2_dynamicBody, false);
    player_->SetFixedRotation(true);
    for (int i = 0; i < 100; ++i) Step();
  }
  void Step() {
    player_->SetLinearVelocity({kPlayerSpeed, player_->GetLinearVelocity().y});
    if (player_->GetPosition().x > 2990) player_->SetTransform({kPlayerStart.x, kPlayerStart.y}, 0);
    for (b2Body* m : movers_) {
      if (!moving_) break;
      m->SetLinearVelocity({kMoverSpeed, m->GetLinearVelocity().y});
      if (m->GetPosition().x < 5) m->SetTransform({2990, 0.45f}, m->GetAngle());
    }
    // 8 velocity and 3 position iterations; the cost of a step depends on both counts.
    world_.Step(kStep, 8, 3);
  }

 private:
  b2Body* Make(Vec2 pos, Vec2 size, b2BodyType type, bool sensor) {
    b2BodyDef def;
    def.type = type;
    def.position = {pos.x, pos.y};
    b2Body* b = world_.CreateBody(&def);
    b2PolygonShape box;
    // SetAsBox takes half extents, so a ground box 10 wide passes 5.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = 1;
    fd.friction = 0.4f;
    fd.isSensor = sensor;
    b->CreateFixture(&fd);
    // Density 1 would give an enemy 0.8 * 0.8 = 0.64 and the player 0.72. Only the mass is
    // replaced; centre and inertia stay as computed. This has to follow CreateFixture, which
    // recomputes the mass data.
    if (type == b2_dynamicBody) {
      b2MassData md;
      b->GetMassData(&md);
      md.mass = 1;  // our bodies default to mass 1 as well
      b->SetMassData(&md);
    }
    return b;
  }
  b2World world_;
  bool moving_;
  b2Body* player_ = nullptr;
  std::vector<b2Body*> movers_;
};

void BM_RunnerStep_Layer(benchmark::State& state) {
  // Building and settling happen before the timed loop and are not measured.
  LayerWorld w;
  for (auto _ : state) w.Step();
  // Read once after the loop: the pairs touching after the last step, not an average.
  state.counters["touching_pairs"] = static_cast<double>(w.pairs());
}
BENCHMARK(BM_RunnerStep_Layer)->Unit(benchmark::kMicrosecond);

void BM_RunnerStep_RawBox2D(benchmark::State& state) {
  RawWorld w;
  for (auto _ : state) w.Step();
}
BENCHMARK(BM_RunnerStep_RawBox2D)->Unit(benchmark::kMicrosecond);

// The same world with the enemies still waiting (kinematic, at rest): mostly the player moves.
void BM_QuietStep_Layer(benchmark::State& state) {
  LayerWorld w(false);
  for (auto _ : state) w.Step();
  state.counters["touching_pairs"] = static_cast<double>(w.pairs());
}
BENCHMARK(BM_QuietStep_Layer)->Unit(benchmark::kMicrosecond);

void BM_QuietStep_RawBox2D(benchmark::State& state) {
  RawWorld w(false);
  for (auto _ : state) w.Step();
}
BENCHMARK(BM_QuietStep_RawBox2D)->Unit(benchmark::kMicrosecond);

// The player's per-frame queries: two ground rays, one ray ahead and a circle overlap.
void BM_PlayerQueries_Layer(benchmark::State& state) {
  LayerWorld w;
  unsigned ground = 1u;  // every object of the bench is on Default
  float x = 100;
  for (auto _ : state) {
    // 0.14 is the player's way in one step, 7 * 0.02. Turning back past 2900 keeps even the
    // 25-unit ray ahead above the ground boxes. The world is not stepped here, so the queries
    // alone are timed.
    x = x > 2900 ? 100 : x + 0.14f;
    // From y = 0.3 the ground is 0.3 away, well within both downward rays. DoNotOptimize keeps the
    // unused results from being dropped.
    benchmark::DoNotOptimize(Physics2D::Raycast({x, 0.3f}, {0, -1}, 2.5f, ground));
    benchmark::DoNotOptimize(Physics2D::Raycast({x, 0.3f}, {0, -1}, 1.25f, ground));
    benchmark::DoNotOptimize(Physics2D::Raycast({x, 0.65f}, {1, 0}, 25, ground));
    benchmark::DoNotOptimize(Physics2D::OverlapCircle({x, 0.1f}, 0.2f, ground));
  }
}
BENCHMARK(BM_PlayerQueries_Layer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
