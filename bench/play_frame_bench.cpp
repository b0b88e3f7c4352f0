// One real play frame at 1280x720 on SDL's software renderer, from the real Play scene and
// prefabs with the autopilot playing: level 30 at its busiest screen of the first minute, and
// an endless run at 700 m. Each is drawn by the engine (the game's scene frozen, so every
// iteration draws the same picture) and, in the same run, replayed from the very SDL calls
// that frame made with nothing around them: the raw-SDL floor of the same draw list. A third
// floor is the reference frame of the design notes: a full-screen opaque background plus 200
// blended 64x64 sprites.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "core/PersistentManagers.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/RenderSystem.h"
#include "play/RunLauncher.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class PlayFrame {
 public:
  // Level `level` (0: endless). Endless stops at `metres`; a level at the time (within its
  // first `seconds`) whose frame had the most quads.
  PlayFrame(int level, double metres, double seconds) : game_(std::make_unique<BenchGame>("playframe")) {
    InstallPersistentManagers();
    std::string scene = PrepareRun(level, level == 0, true);
    vp::Engine& e = vp::Engine::Get();
    ok_ = !scene.empty() && e.LoadSceneNow(scene);
    if (!ok_) return;
    rs_ = e.System<vp::RenderSystem>();
    rs_->SetResolution(1280, 720);
    if (level == 0) {
      while (Metres() < metres && e.time().unscaledTime < 600) e.Step(kFrame);
    } else {
      // The busiest frame is found on a first pass (counting only), then reached again.
      long best = 0, bestFrame = 0;
      for (long f = 0; f < static_cast<long>(seconds / kFrame); ++f) {
        e.Step(kFrame);
        if (f % 6) continue;
        long quads = rs_->DrawFrame(nullptr, {1280, 720}).quads;
        if (quads > best) best = quads, bestFrame = f;
      }
      game_.reset();
      game_ = std::make_unique<BenchGame>("playframe");
      InstallPersistentManagers();
      PrepareRun(level, false, true);
      vp::Engine& again = vp::Engine::Get();
      again.LoadSceneNow(scene);
      rs_ = again.System<vp::RenderSystem>();
      rs_->SetResolution(1280, 720);
      for (long f = 0; f <= bestFrame; ++f) again.Step(kFrame);
    }
    metresAt_ = Metres();
    SDL_FreeSurface(rs_->RenderToSurface());  // makes the offscreen software target
    renderer_ = rs_->renderer();
    // Warm up the one-off work (uploads, resampled backgrounds) before recording.
    for (int i = 0; i < 2 * vp::Texture::kStableAsks; ++i) rs_->DrawFrame(renderer_, {1280, 720});
    rs_->RecordNextFrame(&commands_);
    stats_ = rs_->DrawFrame(renderer_, {1280, 720});
    SDL_RenderFlush(renderer_);
  }

  double Metres() const {
    vp::Json r = vp::Json::object();
    if (vp::Engine::Get().reportExtras) vp::Engine::Get().reportExtras(r);
    return r.value("metres", 0.0);
  }
  bool ok() const { return ok_; }
  void DrawEngine() {
    rs_->DrawFrame(renderer_, {1280, 720});
    SDL_RenderFlush(renderer_);
  }
  void DrawRaw() {
    for (const vp::DrawCommand& c : commands_) {
      if (!c.texture && c.vertices.empty()) {
        SDL_SetRenderDrawColor(renderer_, c.mod.r, c.mod.g, c.mod.b, 255);
        SDL_RenderClear(renderer_);
      } else if (c.vertices.empty()) {
        SDL_SetTextureBlendMode(c.texture, c.blend);
        SDL_SetTextureColorMod(c.texture, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(c.texture, c.mod.a);
        SDL_RenderCopyExF(renderer_, c.texture, &c.src, &c.dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(c.flip));
      } else {
        SDL_RenderGeometry(renderer_, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                           c.indices.data(), static_cast<int>(c.indices.size()));
      }
    }
    SDL_RenderFlush(renderer_);
  }
  void Counters(benchmark::State& state) const {
    state.counters["drawCalls"] = stats_.drawCalls;
    state.counters["quads"] = stats_.quads;
    state.counters["Mpixels"] = stats_.pixels / 1e6;
    state.counters["scaled"] = stats_.scaled;
    state.counters["prescaled"] = stats_.prescaled;
    state.counters["metres"] = metresAt_;
  }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  std::unique_ptr<BenchGame> game_;
  bool ok_ = false;
  vp::RenderSystem* rs_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<vp::DrawCommand> commands_;
  vp::DrawStats stats_;
  double metresAt_ = 0;
};

PlayFrame& Frame(int which) {
  // One frame at a time: the engine is a process-wide singleton. The last one is left for the
  // process to end (its SDL objects must not outlive SDL's own shutdown order).
  static PlayFrame* f = nullptr;
  static int current = -1;
  if (current != which) {
    delete f;
    f = which == 30 ? new PlayFrame(30, 0, 60) : new PlayFrame(0, 700, 0);
    current = which;
  }
  return *f;
}

void BM_PlayFrame(benchmark::State& state) {
  PlayFrame& f = Frame(static_cast<int>(state.range(0)));
  if (!f.ok()) return state.SkipWithError("the run did not load");
  for (auto _ : state) f.DrawEngine();
  f.Counters(state);
}

void BM_PlayFrameRawSdl(benchmark::State& state) {
  PlayFrame& f = Frame(static_cast<int>(state.range(0)));
  if (!f.ok()) return state.SkipWithError("the run did not load");
  for (auto _ : state) f.DrawRaw();
  f.Counters(state);
}

// Level 30 (arg 30), then endless at 700 m (arg 0); engine and raw interleaved per frame.
BENCHMARK(BM_PlayFrame)->Arg(30)->ArgName("level")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PlayFrameRawSdl)->Arg(30)->ArgName("level")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PlayFrame)->Arg(0)->ArgName("level")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_PlayFrameRawSdl)->Arg(0)->ArgName("level")->Unit(benchmark::kMillisecond)->MinTime(2);

// The design notes' floor: one opaque 1280x720 background and 200 blended 64x64 sprites, 1:1.
void BM_FloorBackgroundAnd200Sprites(benchmark::State& state) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_Surface* bg = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(bg, nullptr, SDL_MapRGBA(bg->format, 90, 140, 200, 255));
  SDL_Surface* sp = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      int dx = x - 32, dy = y - 32;
      Uint8 a = dx * dx + dy * dy < 900 ? 255 : (dx * dx + dy * dy < 1024 ? 128 : 0);
      static_cast<Uint32*>(sp->pixels)[y * sp->pitch / 4 + x] = SDL_MapRGBA(sp->format, 240, 200, 40, a);
    }
  SDL_Texture* bgt = SDL_CreateTextureFromSurface(r, bg);
  SDL_Texture* spt = SDL_CreateTextureFromSurface(r, sp);
  SDL_SetTextureBlendMode(bgt, SDL_BLENDMODE_NONE);
  SDL_SetTextureBlendMode(spt, SDL_BLENDMODE_BLEND);
  uint32_t seed = 3;
  std::vector<SDL_FRect> at;
  for (int i = 0; i < 200; ++i) {
    seed = seed * 1664525u + 1013904223u;
    at.push_back({float(seed % 1216), float((seed >> 12) % 656), 64, 64});
  }
  for (auto _ : state) {
    SDL_RenderCopy(r, bgt, nullptr, nullptr);
    for (const SDL_FRect& d : at) SDL_RenderCopyF(r, spt, nullptr, &d);
    SDL_RenderFlush(r);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(bg);
  SDL_FreeSurface(sp);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_FloorBackgroundAnd200Sprites)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
