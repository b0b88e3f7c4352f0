// Cost of one animated skeleton per frame: advance the track, pose, world transforms, quads.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"

namespace {

// Loaded on the first call and shared by later ones. A failed load is kept too, as null, so
// callers check the result.
std::shared_ptr<const vp::SkeletonData> Walker() {
  static auto data = vp::SkeletonData::Load("DemoWalker");
  return data;
}

// Each step of the loop needs the one before it: Update moves the track time, Apply poses the
// bones, UpdateWorldTransform combines them with their parents, and ComputeQuads reads the result.
void BM_SkeletonFrame(benchmark::State& st, const char* animation) {
  auto data = Walker();
  if (!data) {
    st.SkipWithError("DemoWalker did not load");
    return;
  }
  vp::Skeleton skeleton(data);
  vp::AnimationState state(data);
  int steps = 0;
  // A handler is attached so that event delivery is part of the measured cost.
  state.event = [&](const vp::TrackEntry&, const vp::Event&) { ++steps; };
  state.SetAnimation(animation, true);
  // Lives outside the loop so that its memory can be reused from frame to frame.
  std::vector<vp::SkeletonQuad> quads;
  for (auto _ : st) {
    state.Update(1.0f / 60.0f);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    skeleton.ComputeQuads(quads);
    benchmark::DoNotOptimize(quads.data());
  }
  st.counters["bones"] = static_cast<double>(skeleton.bones().size());
  st.counters["quads"] = static_cast<double>(quads.size());
  // Uses the count, so the compiler cannot treat the handler's work as dead.
  benchmark::DoNotOptimize(steps);
}
BENCHMARK_CAPTURE(BM_SkeletonFrame, walk, "walk");
BENCHMARK_CAPTURE(BM_SkeletonFrame, jump, "jump");

// A generated rig of exactly 20 bones, every bone and slot keyed (rotate and translate on
// bezier curves, a colour timeline on every slot): heavier than any content skeleton.
std::shared_ptr<const vp::SkeletonData> Rig20() {
  // Starts with the root, b0; the loop adds b1 to b19. The parent of bone i is i / 2, so it comes
  // earlier in the list, and the longest chain is 19, 9, 4, 2, 1, 0.
  std::string bones = R"({"name":"b0"})", slots, skin, timelines, colors;
  for (int i = 1; i < 20; ++i) {
    std::string n = "b" + std::to_string(i), p = "b" + std::to_string(i / 2);
    bones += R"(,{"name":")" + n + R"(","parent":")" + p + R"(","x":0.3,"y":0.1,"rotation":)" +
             std::to_string(i * 7) + "}";
  }
  for (int i = 0; i < 20; ++i) {
    // c is the comma before every entry but the first, which keeps the joined lists valid JSON.
    std::string n = "b" + std::to_string(i), c = i ? "," : "";
    slots += c + R"({"name":")" + n + R"(","bone":")" + n + R"(","attachment":"r"})";
    skin += c + "\"" + n + R"(":{"r":{"region":"demo/hand","width":0.2,"height":0.4}})";
    // Rotation goes from 0 to 30 degrees and back within one second, while the translation runs
    // across the whole second, so both interpolate as the animation loops.
    timelines +=
        c + "\"" + n +
        R"(":{"rotate":[{"time":0,"angle":0,"curve":[0.4,0,0.6,1]},{"time":0.5,"angle":30,"curve":[0.4,0,0.6,1]},{"time":1,"angle":0}],)" +
        R"("translate":[{"time":0,"curve":[0.2,0.1,0.8,0.9]},{"time":1,"x":0.1,"y":0.2}]})";
    colors += c + "\"" + n + R"(":{"color":[{"time":0,"color":"ffffffff"},{"time":1,"color":"ff000080"}]})";
  }
  std::string text = R"({"bones":[)" + bones + R"(],"slots":[)" + slots + R"(],"skins":{"default":{)" + skin +
                     R"(}},"animations":{"wave":{"bones":{)" + timelines + R"(},"slots":{)" + colors + "}}}}";
  // Parsed once, from the text of the first call; later calls rebuild the strings but return the
  // same data.
  static auto data = vp::SkeletonData::Parse(text, "rig20");
  return data;
}

void BM_SkeletonFrame20(benchmark::State& st) {
  auto data = Rig20();
  if (!data) {
    st.SkipWithError("the generated rig did not parse");
    return;
  }
  vp::Skeleton skeleton(data);
  vp::AnimationState state(data);
  state.SetAnimation("wave", true);
  std::vector<vp::SkeletonQuad> quads;
  for (auto _ : st) {
    state.Update(1.0f / 60.0f);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    skeleton.ComputeQuads(quads);
    benchmark::DoNotOptimize(quads.data());
  }
  st.counters["bones"] = static_cast<double>(skeleton.bones().size());
  st.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(BM_SkeletonFrame20);

// Many actors sharing one SkeletonData, as a level full of them would.
void BM_SkeletonCrowd(benchmark::State& st) {
  auto data = Walker();
  if (!data) {
    st.SkipWithError("DemoWalker did not load");
    return;
  }
  const int n = static_cast<int>(st.range(0));
  std::vector<vp::Skeleton> skeletons;
  std::vector<vp::AnimationState> states;
  // Reserving up front keeps the vectors from reallocating and moving their elements while they
  // fill.
  skeletons.reserve(n);
  states.reserve(n);
  for (int i = 0; i < n; ++i) {
    skeletons.emplace_back(data);
    states.emplace_back(data);
    states.back().SetAnimation(i % 2 ? "walk" : "idle", true);
    // Starts each actor 0.037 s after the previous one, so actor 10 begins at 0.37 s and the crowd
    // does not move in step.
    states.back().Update(0.037f * i);
  }
  std::vector<vp::SkeletonQuad> quads;
  for (auto _ : st) {
    for (int i = 0; i < n; ++i) {
      states[i].Update(1.0f / 60.0f);
      states[i].Apply(skeletons[i]);
      skeletons[i].UpdateWorldTransform();
      // One buffer serves every actor, since its quads are finished with before the next actor
      // starts.
      skeletons[i].ComputeQuads(quads);
      benchmark::DoNotOptimize(quads.data());
    }
  }
  // Counts actors rather than frames, so the reported rate is per skeleton.
  st.SetItemsProcessed(st.iterations() * n);
}
BENCHMARK(BM_SkeletonCrowd)->Arg(50);

void BM_SkeletonLoadParse(benchmark::State& st) {
  // The text is read once, outside the loop, so only parsing is timed.
  auto file = vp::Resources::LoadText("Skeletons/DemoWalker");
  if (!file) {
    st.SkipWithError("DemoWalker not found");
    return;
  }
  for (auto _ : st) benchmark::DoNotOptimize(vp::SkeletonData::Parse(*file, "DemoWalker"));
}
BENCHMARK(BM_SkeletonLoadParse);

}  // namespace

BENCHMARK_MAIN();
