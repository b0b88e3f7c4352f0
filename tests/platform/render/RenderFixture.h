#pragma once
// A throw-away asset root with a tiny atlas of solid colours, made with SDL at test time:
//   fx/red, fx/green, fx/blue, fx/yellow (16x16 each) and fx/halves (left red, right blue).
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Paths.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/TextCache.h"

namespace vp::test {

inline void FillRect(SDL_Surface* s, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Rect rc{x, y, w, h};
  SDL_FillRect(s, &rc, SDL_MapRGBA(s->format, r, g, b, 255));
}

class RenderFixtureRoot {
 public:
  RenderFixtureRoot() {
    root = std::filesystem::temp_directory_path() / ("vp_render_fixture_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Atlases");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 96, 16, 32, SDL_PIXELFORMAT_RGBA32);
    FillRect(s, 0, 0, 16, 16, 255, 0, 0);
    FillRect(s, 16, 0, 16, 16, 0, 255, 0);
    FillRect(s, 32, 0, 16, 16, 0, 0, 255);
    FillRect(s, 48, 0, 16, 16, 255, 255, 0);
    FillRect(s, 64, 0, 16, 16, 255, 0, 0);
    FillRect(s, 80, 0, 16, 16, 0, 0, 255);
    IMG_SavePNG(s, (root / "Atlases" / "fx.png").string().c_str());
    SDL_FreeSurface(s);
    std::ofstream(root / "Atlases" / "fx.json")
        << R"({"version":1,"image":"fx.png","width":96,"height":16,"regions":{)"
        << R"("red":{"x":0,"y":0,"w":16,"h":16,"pivot":[0.5,0.5]},)"
        << R"("green":{"x":16,"y":0,"w":16,"h":16,"pivot":[0.5,0.5]},)"
        << R"("blue":{"x":32,"y":0,"w":16,"h":16,"pivot":[0.5,0]},)"
        << R"("yellow":{"x":48,"y":0,"w":16,"h":16,"pivot":[0.5,0.5]},)"
        << R"("halves":{"x":64,"y":0,"w":32,"h":16,"pivot":[0.5,0.5]}}})";
    saved = Paths::AssetRoots();
    // Fixture first; then the generated content (fonts) and the source assets.
    std::vector<std::filesystem::path> roots{root, VP_TEST_GEN_ASSETS, VP_TEST_ASSETS};
    Paths::SetAssetRoots(roots);
    RenderAssets::ClearCache();
    TextCache::Clear();
  }
  ~RenderFixtureRoot() {
    Paths::SetAssetRoots(saved);
    RenderAssets::ClearCache();
    TextCache::Clear();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::filesystem::path root;
  std::vector<std::filesystem::path> saved;
};

// Reads one pixel (RGBA32 surface).
inline SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
  auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
  Uint32 p = reinterpret_cast<Uint32*>(row)[x];
  SDL_Color c;
  SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// Distinct colours in a rectangle, counted on 4-bit-per-channel buckets.
inline int DistinctColours(SDL_Surface* s, SDL_Rect r) {
  std::vector<bool> seen(4096);
  int n = 0;
  for (int y = r.y; y < r.y + r.h && y < s->h; ++y)
    for (int x = r.x; x < r.x + r.w && x < s->w; ++x) {
      SDL_Color c = PixelAt(s, x, y);
      int k = (c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4);
      if (!seen[k]) seen[k] = true, ++n;
    }
  return n;
}

}  // namespace vp::test
