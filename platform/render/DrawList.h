#pragma once
// Batches textured triangles into as few SDL_RenderGeometry calls as possible: consecutive
// geometry with the same texture goes out in one call. Positions are output pixels, origin
// top-left (SDL's convention). Geometry is clipped to the target size (SDL's software
// renderer gets large off-target triangles wrong). Without a renderer it only counts.
#include <SDL_render.h>

#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace vp {

struct DrawStats {
  int drawCalls = 0;
  int quads = 0;
  int triangles = 0;
  double pixels = 0;     // output pixels covered by what was drawn (overdraw counts again)
  int scaled = 0;        // copies and quads drawn at another size than their texture pixels
  int prescaled = 0;     // of those, copies served from a picture resampled once beforehand
  bool cleared = false;  // false when an opaque full-size picture made the clear unneeded
};

// World (y up) to output pixels (y down) for one camera.
struct ViewTransform {
  Vec2 center;  // world point at the middle of the output
  float pixelsPerUnit = 72;
  Vec2 size{1280, 720};  // output pixels
  Vec2 ToPixels(Vec2 w) const {
    return {(w.x - center.x) * pixelsPerUnit + size.x * 0.5f,
            size.y * 0.5f - (w.y - center.y) * pixelsPerUnit};
  }
  Vec2 ToWorld(Vec2 p) const {
    return {(p.x - size.x * 0.5f) / pixelsPerUnit + center.x,
            (size.y * 0.5f - p.y) / pixelsPerUnit + center.y};
  }
};

SDL_Color ToSDLColor(Color c);

// One SDL call the list made, as data: a clear (no texture, no vertices; `mod` is the colour),
// a copy (no vertices) or a geometry batch. Benchmarks
// replay these with bare SDL calls to see what the engine layer adds.
struct DrawCommand {
  SDL_Texture* texture = nullptr;
  SDL_Rect src{};
  SDL_FRect dst{};
  int flip = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Color mod{255, 255, 255, 255};
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

class DrawList {
 public:
  explicit DrawList(SDL_Renderer* renderer, Vec2 size = {1280, 720});
  ~DrawList();
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // Fills the target with `c` before the first thing drawn, except where opaque pictures as
  // tall as the target, drawn first, cover it.
  void ClearFirst(SDL_Color c);
  Vec2 size() const { return size_; }

  // Four corners and their texture coordinates (0..1), drawn as triangles 0-1-2 and 0-2-3.
  void Quad(Texture* tex, const Vec2 pos[4], const Vec2 uv[4], Color c);
  // An axis-aligned rectangle in output pixels showing `src` (texture pixels) of `tex`.
  void Rectangle(Texture* tex, Rect dst, Rect src, Color c);
  // A triangle list (count a multiple of 3).
  void Triangles(Texture* tex, const SDL_Vertex* v, int count);
  void Flush();
  // Appends every SDL call from now on to `out` (null stops).
  void Record(std::vector<DrawCommand>* out) { record_ = out; }
  // Flushes, and clears when nothing was drawn.
  void EndFrame();
  const DrawStats& stats() const { return stats_; }

 private:
  void Use(Texture* tex);
  // Appends a convex polygon (fan), clipped to the target; off-target ones are dropped.
  void AddPolygon(const SDL_Vertex* v, int n);
  void Emit(const SDL_Vertex* poly, int n);
  void Copy(Texture* tex, const Vec2 pos[4], const Vec2 uv[4], SDL_Color col);
  void ClearNow();
  SDL_Renderer* renderer_;
  Vec2 size_;
  bool software_ = false;
  bool pendingClear_ = false;
  std::vector<std::pair<int, int>> covered_;  // columns covered by opaque copies while the clear waits
  std::vector<DrawCommand>* record_ = nullptr;
  SDL_Color clearColor_{};
  Texture* current_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  DrawStats stats_;
};

}  // namespace vp
