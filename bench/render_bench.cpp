// One 1280x720 frame on SDL's software renderer: 300 sprites, 20 skeletons and a HUD drawn by
// the engine's render layer, against the same pictures drawn with plain SDL calls from
// positions worked out beforehand. The ratio of the two is the layer's overhead.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SkeletonRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextCache.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace vp {
namespace {

// One prepared copy call. src is in texture pixels and dst in screen pixels; angle is in degrees
// clockwise, as SDL takes it. The texture pointer is borrowed and not released here.
struct RawSprite {
  SDL_Texture* tex;
  SDL_Rect src;
  SDL_FRect dst;
  double angle;
};
// A plain triangle list for one texture: three vertices per triangle, no index array, texture
// coordinates as fractions of the whole texture.
struct RawGeometry {
  SDL_Texture* tex;
  std::vector<SDL_Vertex> v;
};

// Holds one scene and two ways to draw it. The constructor builds the objects, steps the engine
// and then records the raw lists from the settled state. Neither draw method steps the engine, so
// the recorded positions keep matching the poses.
class Frame {
 public:
  Frame() {
    Log::SetQuiet(true);
    rs = scope->System<RenderSystem>();
    rs->SetResolution(1280, 720);
    SDL_FreeSurface(rs->RenderToSurface());  // makes the offscreen software target
    // Read only after RenderToSurface, which creates the target this renderer belongs to.
    renderer = rs->renderer();
    auto* cam = scope->CreateGameObject("cam")->AddComponent<Camera>();
    cam->transform().SetPosition({0, 0});
    const char* names[] = {"demo/coin", "demo/banana", "demo/crate", "demo/tree", "demo/ground"};
    uint32_t seed = 7;
    // Linear congruential generator: the 32-bit product wraps and the division scales it to the
    // range 0 to 1. The fixed seed gives the same scene on every run, so timings stay comparable.
    auto rnd = [&seed] { return (seed = seed * 1664525u + 1013904223u) / 4294967296.0f; };
    for (int i = 0; i < 300; ++i) {
      auto* sr = scope->CreateGameObject("s")->AddComponent<SpriteRenderer>();
      sr->sprite = SpriteRef(names[i % 5]);
      // Braces evaluate left to right, so x takes the first number and y the second. The ranges
      // are -8.5 to 8.5 and -4.5 to 4.5 around the camera at the origin.
      sr->transform().SetPosition({rnd() * 17 - 8.5f, rnd() * 9 - 4.5f});
      // Turns 100 of the 300 sprites. The extra random number is drawn only for these, so changing
      // the condition also moves the sprites created afterwards.
      if (i % 3 == 0) sr->transform().SetLocalRotation(rnd() * 360);
      sr->transform().SetLocalScale({0.5f, 0.5f});
      // Four orders against five pictures: each order gets 75 sprites and contains all five
      // textures, so sorting by order does not group by texture.
      sr->sortingOrder = i % 4;
    }
    for (int i = 0; i < 20; ++i) {
      auto* go = scope->CreateGameObject("walker");
      // Walkers stand 0.85 apart from x = -8 to 8.15, in three rows at y = -3, -2 and -1.
      go->transform().SetPosition({-8 + 0.85f * i, -3.0f + static_cast<float>(i % 3)});
      auto* anim = go->AddComponent<SkeletonAnimation>();
      anim->skeletonDataName = "DemoWalker";
      anim->animationName = "walk";
      go->AddComponent<SkeletonRenderer>()->sortingLayer = "Characters";
    }
    BuildHud();
    scope->StepFrames(2);  // awake, start, pose
    // Has to come last, because it copies the poses and HUD rectangles that the two frames
    // produced.
    BuildRaw();
  }

  void BuildHud() {
    auto* canvas = scope->CreateGameObject("hud")->AddComponent<Canvas>();
    auto add = [&](Vec2 aMin, Vec2 pos, Vec2 size) {
      auto* go = scope->CreateGameObject("e", &canvas->transform());
      auto* rt = go->AddComponent<RectTransform>();
      // Both anchors and the pivot share one point, so an element is placed relative to that
      // corner or edge of the canvas.
      rt->anchorMin = rt->anchorMax = rt->pivot = aMin;
      rt->anchoredPosition = pos;
      rt->sizeDelta = size;
      return go;
    };
    const char* sprites[] = {"ui/button", "ui/panel", "ui/bar_bg", "ui/icon_bg", "ui/star", "ui/button"};
    Vec2 corners[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 1}, {0.5f, 0}};
    for (int i = 0; i < 6; ++i) {
      // Offsets point inwards from a corner: {1, 1} gives -40, -40. The two middle entries have x
      // = 0.5, which is not above 0.5, so they move 40 to the right.
      Vec2 dir{corners[i].x > 0.5f ? -40.0f : 40.0f, corners[i].y > 0.5f ? -40.0f : 40.0f};
      auto* img = add(corners[i], dir, {300, 110})->AddComponent<Image>();
      img->sprite = SpriteRef(sprites[i]);
      // The text gets the same rectangle as its picture and is created after it.
      auto* t = add(corners[i], dir, {300, 110})->AddComponent<Text>();
      t->text = i % 2 ? "x123" : "1,234m";
      t->fontSize = 56;
      t->outlineWidth = 5;
    }
    auto* bar = add({0, 0}, {40, 200}, {500, 40})->AddComponent<Image>();
    bar->sprite = SpriteRef("ui/bar_fill");
    bar->type = ImageType::Filled;
    bar->fillAmount = 0.6f;
    auto* ring = add({1, 1}, {-40, -200}, {160, 160})->AddComponent<Image>();
    ring->sprite = SpriteRef("ui/timer_ring");
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->fillOrigin = FillOrigin::RadialTop;
    ring->fillAmount = 0.7f;
  }

  // The same pictures as plain SDL calls: copies for sprites and HUD pictures, one geometry
  // call per skeleton part and per filled HUD shape.
  void BuildRaw() {
    ViewTransform view = Camera::main()->view();
    // Order is kept within each of the three lists. Between the lists DrawRaw decides: sprites,
    // then geometry, then texts.
    for (Renderer2D* r : rs->SortedRenderers()) {
      if (auto* sr = dynamic_cast<SpriteRenderer*>(r)) {
        const Sprite* s = sr->sprite.get();
        // The 0.5 repeats the local scale set in the constructor, and the two must change
        // together. A drawSize of 2 at 100 pixels per unit becomes 100 pixels.
        Vec2 size = sr->drawSize() * 0.5f * view.pixelsPerUnit;
        Vec2 c = view.ToPixels(sr->transform().position());
        // The transform position is the picture's centre, so half the size is taken off to get the
        // top left corner. The rotation changes sign because SDL turns clockwise on a y-down
        // screen.
        sprites.push_back({s->texture->Get(renderer),
                           {int(s->rect.x), int(s->rect.y), int(s->rect.w), int(s->rect.h)},
                           {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y},
                           -double(sr->transform().rotation())});
      } else if (auto* sk = dynamic_cast<SkeletonRenderer*>(r)) {
        std::vector<SkeletonQuad> quads;
        sk->GetComponent<SkeletonAnimation>()->ComputeWorldQuads(quads);
        for (auto& q : quads) {
          auto s = RenderAssets::LoadSprite(std::string(q.region));
          float tw = float(s->texture->width()), th = float(s->texture->height());
          float u0 = s->rect.x / tw, u1 = (s->rect.x + s->rect.w) / tw;
          // Texture rows run downwards, so the bottom edge has the larger v. A region at y = 64,
          // 32 high, in a texture 256 high gives vt = 0.25 and vb = 0.375.
          float vb = (s->rect.y + s->rect.h) / th, vt = s->rect.y / th;
          Vec2 uv[4] = {{u0, vb}, {u1, vb}, {u1, vt}, {u0, vt}};
          RawGeometry g{s->texture->Get(renderer), {}};
          // Splits the quad along the diagonal from corner 0 to corner 2. Shared corners are
          // repeated because DrawRaw passes no indices.
          for (int i : {0, 1, 2, 0, 2, 3}) {
            Vec2 p = view.ToPixels(q.corners[i]);
            g.v.push_back({{p.x, p.y}, ToSDLColor(q.color), {uv[i].x, uv[i].y}});
          }
          geometry.push_back(std::move(g));
        }
      } else if (auto* canvas = dynamic_cast<Canvas*>(r)) {
        float k = canvas->scaleFactor();
        for (Graphic* g : canvas->GraphicsInOrder()) {
          Rect cr = g->GetComponent<RectTransform>()->canvasRect();
          // Canvas y runs up from the bottom and SDL's runs down, so the top edge is measured from
          // the frame height of 720. With k = 1, y = 570 and h = 110 the top lands at 40.
          SDL_FRect dst{cr.x * k, 720 - (cr.y + cr.h) * k, cr.w * k, cr.h * k};
          if (auto* img = dynamic_cast<Image*>(g)) {
            const Sprite* s = img->sprite.get();
            if (img->type == ImageType::Simple) {
              sprites.push_back({s->texture->Get(renderer),
                                 {int(s->rect.x), int(s->rect.y), int(s->rect.w), int(s->rect.h)},
                                 dst,
                                 0});
            } else {
              RawGeometry geo{s->texture->Get(renderer), {}};
              float tw = float(s->texture->width()), th = float(s->texture->height());
              // Each point q lies in a unit square with y up and sets both the position and the
              // texture coordinate, so a partial fill cuts the picture instead of squeezing it. At
              // q = (0.6, 0) both are 60% across on the bottom edge.
              for (Vec2 q : FillTriangles(img->fillMethod, img->fillOrigin, img->fillAmount, true))
                geo.v.push_back(
                    {{dst.x + q.x * dst.w, dst.y + (1 - q.y) * dst.h},
                     {255, 255, 255, 255},
                     {(s->rect.x + q.x * s->rect.w) / tw, (s->rect.y + (1 - q.y) * s->rect.h) / th}});
              geometry.push_back(std::move(geo));
            }
          } else if (auto* t = dynamic_cast<Text*>(g)) {
            // Adding 0.5 before the cast rounds to the nearest pixel: size 56 at k = 2/3 is 37.33
            // and gives 37.
            int px = int(t->fontSize * k + 0.5f);
            auto raster = TextCache::Get(t->font.At(px), t->text, int(dst.w), int(t->outlineWidth * k + 0.5f),
                                         TextLineAlign::Center);
            SDL_Texture* outline = raster->outline->Get(renderer);
            SDL_Texture* fill = raster->fill->Get(renderer);
            // The colour is state of the texture itself. DrawRaw sets none and draws with whatever
            // was set last.
            SDL_SetTextureColorMod(outline, 60, 30, 10);
            SDL_FRect o{dst.x, dst.y, float(raster->outline->width()), float(raster->outline->height())};
            // The outline raster extends outlinePx beyond the letters, so the fill is shifted by
            // that much to sit inside it.
            SDL_FRect f{dst.x + raster->outlinePx, dst.y + raster->outlinePx, float(raster->width),
                        float(raster->height)};
            // Outline first, so that the letters are drawn over it.
            texts.push_back({outline, o});
            texts.push_back({fill, f});
          }
        }
      }
    }
  }

  void DrawRaw() {
    SDL_SetRenderDrawColor(renderer, 250, 200, 115, 255);
    SDL_RenderClear(renderer);
    // The null centre makes SDL turn each picture about the middle of dst, matching the centre
    // used in BuildRaw.
    for (auto& s : sprites)
      SDL_RenderCopyExF(renderer, s.tex, &s.src, &s.dst, s.angle, nullptr, SDL_FLIP_NONE);
    for (auto& g : geometry) SDL_RenderGeometry(renderer, g.tex, g.v.data(), int(g.v.size()), nullptr, 0);
    for (auto& t : texts) SDL_RenderCopyF(renderer, t.first, nullptr, &t.second);
    // SDL may queue draw calls; the flush makes the work happen inside the timed iteration.
    // DrawOurs flushes for the same reason.
    SDL_RenderFlush(renderer);
  }

  DrawStats DrawOurs() {
    DrawStats st = rs->DrawFrame(renderer, {1280, 720});
    SDL_RenderFlush(renderer);
    return st;
  }

  // Declared first, so the engine exists before the members below and outlives them; rs and
  // renderer are borrowed from it.
  EngineScope scope;
  RenderSystem* rs = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<RawSprite> sprites;
  std::vector<RawGeometry> geometry;
  std::vector<std::pair<SDL_Texture*, SDL_FRect>> texts;
};

// The first caller pays for building the scene, before its timed loop starts. The object is never
// deleted, so the engine is not torn down at exit.
Frame& TheFrame() {
  static Frame* f = new Frame();  // shared so both runs draw the very same pictures
  return *f;
}

void BM_EngineFrame(benchmark::State& state) {
  Frame& f = TheFrame();
  DrawStats st;
  // Keeps the statistics of the last frame only, which the counters then report.
  for (auto _ : state) st = f.DrawOurs();
  state.counters["quads"] = st.quads;
  state.counters["drawCalls"] = st.drawCalls;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_RawSdlFrame(benchmark::State& state) {
  Frame& f = TheFrame();
  for (auto _ : state) f.DrawRaw();
  // Draw calls in one raw frame; the clear and the flush are not counted.
  state.counters["calls"] = double(f.sprites.size() + f.geometry.size() + f.texts.size());
}
BENCHMARK(BM_RawSdlFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

// Start-up loading of everything the demo shows: both atlases, both background pictures and
// the two faces at the HUD's sizes, from a cold cache (the files are in the OS cache).
void BM_LoadDemoAssets(benchmark::State& state) {
  Log::SetQuiet(true);
  for (auto _ : state) {
    // Clearing inside the loop makes each iteration start cold, and its cost is part of the
    // result.
    RenderAssets::ClearCache();
    TextCache::Clear();
    benchmark::DoNotOptimize(RenderAssets::LoadAtlas("demo"));
    benchmark::DoNotOptimize(RenderAssets::LoadAtlas("ui"));
    benchmark::DoNotOptimize(RenderAssets::LoadTexture("Textures/jungle_far"));
    benchmark::DoNotOptimize(RenderAssets::LoadTexture("Textures/jungle_near"));
    // Four sizes of two faces: eight font loads per iteration.
    for (int px : {23, 29, 40, 61})
      for (const char* f : {"DejaVuSans-Bold", "DejaVuSans"})
        benchmark::DoNotOptimize(RenderAssets::LoadFont(f, px));
  }
}
BENCHMARK(BM_LoadDemoAssets)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vp

BENCHMARK_MAIN();
