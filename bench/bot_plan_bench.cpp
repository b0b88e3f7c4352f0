// One frame of the autopilot's thinking (gather the world, set up, decide), headless, with the
// monkey running at endless speed towards a row of real obstacles and enemies: the closer the
// first one, the more plans the frame plays through. The world is frozen between iterations,
// so every iteration costs what one real frame of planning costs at that distance.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "bot/BotPlanner.h"
#include "bot/BotWorld.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/BoxCollider2D.h"
#include "run/PlayerController.h"

namespace {

constexpr double kFrame = 0.02;
constexpr float kRunSpeed = 9;  // endless starts here
constexpr float kSpacing = 14;  // metres between the things ahead: each takes its own jump
constexpr const char* kAhead[] = {"ObstacleRock", "EnemyNative", "ObstacleStoneColumn",
                                  "ObstacleFire", "EnemySpider", "ObstacleRock"};

class Run {
 public:
  explicit Run(float firstAt) : game_("bot") {
    vp::Engine& e = vp::Engine::Get();
    e.BeginConstruction();
    monkey_ = vp::Instantiate(vp::PrefabRef{"Monkey"}, vp::Vec2{0, 0.05f});
    vp::GameObject* ground = e.CreateGameObject("Ground");
    ground->SetLayer(vp::Layers::NameToLayer("Ground"));
    ground->SetTag("Ground");
    ground->transform().SetPosition({60, -0.5f});
    ground->AddComponent<vp::BoxCollider2D>()->SetSize({160, 1});
    float x = firstAt;
    for (const char* prefab : kAhead) {
      if (vp::Instantiate(vp::PrefabRef{prefab}, vp::Vec2{x, 0})) ++placed_;
      x += kSpacing;
    }
    e.EndConstruction();
    for (int i = 0; i < 30; ++i) e.Step(kFrame);  // settles on the ground
  }
  PlayerController* monkey() const { return monkey_ ? PlayerController::Instance.get() : nullptr; }
  int placed() const { return placed_; }

 private:
  BenchGame game_;  // first: it outlives what the constructor builds
  vp::GameObject* monkey_ = nullptr;
  int placed_ = 0;
};

void BM_BotPlanFrame(benchmark::State& state) {
  Run run(static_cast<float>(state.range(0)));
  PlayerController* pc = run.monkey();
  if (!pc || !pc->isGrounded()) {
    state.SkipWithError("the monkey did not load or does not stand on the ground");
    return;
  }
  pc->runSpeed = kRunSpeed;
  BotWorld world;
  BotPlanner planner;
  int acts = 0;
  for (auto _ : state) {
    world.Gather(*pc);
    planner.Setup(*pc, world, -1.5f);
    BotPlanner::Act act = planner.Decide();
    acts += act != BotPlanner::Act::None;
    benchmark::DoNotOptimize(act);
  }
  state.counters["placed"] = run.placed();
  state.counters["hazards"] = static_cast<double>(world.hazards.size());
  state.counters["acts"] = benchmark::Counter(acts, benchmark::Counter::kAvgIterations);
}
// First thing ahead at 30 m: nothing in reach (the plain run is safe); at 18 m: in the look
// ahead, waiting is still fine; at 7 m: the frame weighs the presses in earnest.
BENCHMARK(BM_BotPlanFrame)
    ->Arg(30)
    ->Arg(18)
    ->Arg(7)
    ->ArgName("firstAt")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
