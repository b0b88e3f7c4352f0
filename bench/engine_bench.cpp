// One engine frame of a scene of N objects, each with a component whose Update does nothing.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"

namespace {
class Empty : public vp::Component {
 public:
  // A compiler barrier: the otherwise empty body counts as touching memory, so the call is not
  // optimised away.
  void Update() override { benchmark::ClobberMemory(); }
};

void BM_FrameWithObjects(benchmark::State& state) {
  vp::EngineScope scope;
  for (int i = 0; i < state.range(0); ++i) vp::Engine::Get().CreateGameObject("o")->AddComponent<Empty>();
  // Keeps any first-frame work out of the timed loop.
  vp::Engine::Get().Step(1.0 / 60);
  for (auto _ : state) vp::Engine::Get().Step(1.0 / 60);
  // Counts objects, not frames, so the rate reads as objects per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithObjects)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroy(benchmark::State& state) {
  vp::EngineScope scope;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) vp::Engine::Get().Destroy(vp::Engine::Get().CreateGameObject("o"));
    vp::Engine::Get().Step(1.0 / 60);
  }
}
BENCHMARK(BM_CreateAndDestroy)->Unit(benchmark::kMicrosecond);

// Tearing down an engine whose one object carries N components (searched by type once, so the
// per-type lists are live): should grow with N, not N squared.
void BM_TeardownManyComponents(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scope = std::make_unique<vp::EngineScope>();
    vp::GameObject* go = vp::Engine::Get().CreateGameObject("heavy");
    for (int i = 0; i < state.range(0); ++i) go->AddComponent<Empty>();
    benchmark::DoNotOptimize(vp::Engine::Get().FindObjectsOfType<Empty>().size());
    state.ResumeTiming();
    scope.reset();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TeardownManyComponents)
    ->Arg(800)
    ->Arg(3200)
    ->Arg(12800)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// Building a chain of objects D deep from one node: should grow with D, not D squared.
void BM_BuildNestedChain(benchmark::State& state) {
  vp::EngineScope scope;
  vp::Json node = {{"name", "leaf"}};
  for (int i = 0; i < state.range(0); ++i)
    node = vp::Json{{"name", "n"}, {"children", vp::Json::array({node})}};
  for (auto _ : state) {
    vp::GameObject* top = vp::SceneLoader::BuildObject(node, nullptr, "bench");
    vp::Engine::Get().DestroyImmediate(top);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildNestedChain)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond)->Complexity();
}  // namespace

BENCHMARK_MAIN();
