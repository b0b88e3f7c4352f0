// One engine frame of a scene of N objects, each with a component whose Update does nothing.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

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
    // Inside the timed loop, so the figure includes one frame besides the 100 create and destroy
    // pairs.
    vp::Engine::Get().Step(1.0 / 60);
  }
}
BENCHMARK(BM_CreateAndDestroy)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
