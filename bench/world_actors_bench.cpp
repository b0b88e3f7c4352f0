// Frame cost (engine update + one physics step, headless) of a level with N placed actors:
// obstacles, enemies and items from their real prefabs, one every 3 m along the ground, the
// monkey standing at the start. Far actors have their skeletons switched off by distance and
// enemies wait until the monkey comes near; streamed:1 also runs the play scene's WorldStreamer
// over them, as a level does, so actors far from the monkey are switched off as a whole.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "run/PlayerController.h"
#include "run/WorldStreamer.h"

namespace {

constexpr float kSpacing = 3;  // metres between actors
constexpr float kGroundPiece = 50;
constexpr double kFrame = 0.02;  // one fixed physics step per frame

struct Kind {
  const char* prefab;
  float y;  // where it is placed (items float at the monkey's middle)
};
// A mix close to a level's: a third each of obstacles, enemies and items.
constexpr Kind kKinds[] = {
    {"ObstacleRock", 0},    {"ItemBanana", 0.9f},      {"EnemySpider", 0},   {"ObstacleWoodBox", 0},
    {"ItemBanana", 0.9f},   {"EnemyNative", 0},        {"ObstacleFire", 0},  {"ItemMagnet", 0.9f},
    {"EnemyFrog", 0},       {"ObstacleBush", 0},       {"ItemBanana", 0.9f}, {"EnemyRollingStone", 0},
    {"ObstacleSprings", 0}, {"ItemBananaBunch", 0.9f}, {"EnemyMole", 0},     {"ObstacleStoneColumn", 0},
    {"ItemX2Banana", 0.9f}, {"EnemySpider", 0},
};

class Level {
 public:
  explicit Level(int actors, bool streamed) : game_("actors") {
    vp::Engine& e = vp::Engine::Get();
    e.BeginConstruction();
    monkey_ = vp::Instantiate(vp::PrefabRef{"Monkey"}, vp::Vec2{0, 0.05f});
    // The ground belongs to the level too, as a level file's pieces do.
    vp::GameObject* level = e.CreateGameObject("Level");
    float length = 20 + actors * kSpacing + 20;
    for (float x = -20; x < length; x += kGroundPiece) {
      vp::GameObject* g = e.CreateGameObject("Ground");
      g->transform().SetParent(&level->transform(), false);
      g->SetLayer(vp::Layers::NameToLayer("Ground"));
      g->SetTag("Ground");
      g->transform().SetPosition({x + kGroundPiece / 2, -0.5f});
      g->AddComponent<vp::BoxCollider2D>()->SetSize({kGroundPiece, 1});
    }
    for (int i = 0; i < actors; ++i) {
      const Kind& k = kKinds[static_cast<size_t>(i) % std::size(kKinds)];
      if (vp::Instantiate(vp::PrefabRef{k.prefab}, vp::Vec2{20 + i * kSpacing, k.y}, 0, &level->transform()))
        ++placed_;
    }
    if (streamed) {
      // Its default margins are the play scene's.
      auto* streamer = e.CreateGameObject("GroundController")->AddComponent<WorldStreamer>();
      streamer->Track(level);
    }
    e.EndConstruction();
    e.Step(kFrame);
    // Standing at the start: the near actors wake and act, the far ones wait.
    if (PlayerController* p = PlayerController::Instance) p->playerStates = PlayerStates::Idle;
    for (int i = 0; i < 100; ++i) e.Step(kFrame);
  }
  bool ok() const { return monkey_ != nullptr && PlayerController::Instance != nullptr; }
  int placed() const { return placed_; }

 private:
  BenchGame game_;  // first: it outlives what the constructor builds
  vp::GameObject* monkey_ = nullptr;
  int placed_ = 0;
};

void BM_LevelFrame(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)), state.range(1) != 0);
  if (!level.ok()) {
    state.SkipWithError("the monkey prefab did not load");
    return;
  }
  vp::Engine& e = vp::Engine::Get();
  for (auto _ : state) e.Step(kFrame);
  state.counters["actors"] = level.placed();
  state.counters["objects"] = static_cast<double>(e.objectCount());
  state.counters["components"] = static_cast<double>(e.FindObjectsOfType<vp::Component>(true).size());
}
BENCHMARK(BM_LevelFrame)
    ->ArgsProduct({{100, 500, 2000}, {0, 1}})
    ->ArgNames({"actors", "streamed"})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
