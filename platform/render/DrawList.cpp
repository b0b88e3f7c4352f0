#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace vp {

namespace {
// SDL's software renderer misplaces texture coordinates of triangles that reach past the
// target, and can crash on very large ones; everything is clipped to the target here.
constexpr int kMaxClip = 12;

// Colour and texture coordinates are blended along with the position, so a cut edge still shows
// the right part of the picture.
SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto l = [t](float x, float y) { return x + (y - x) * t; };
  auto lc = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
  return {{l(a.position.x, b.position.x), l(a.position.y, b.position.y)},
          {lc(a.color.r, b.color.r), lc(a.color.g, b.color.g), lc(a.color.b, b.color.b),
           lc(a.color.a, b.color.a)},
          {l(a.tex_coord.x, b.tex_coord.x), l(a.tex_coord.y, b.tex_coord.y)}};
}

// One Sutherland-Hodgman pass against the edge where coordinate `axis` meets `limit`.
int ClipEdge(const SDL_Vertex* in, int n, SDL_Vertex* out, int axis, float limit, bool keepBelow) {
  auto coord = [axis](const SDL_Vertex& v) { return axis == 0 ? v.position.x : v.position.y; };
  auto inside = [&](const SDL_Vertex& v) { return keepBelow ? coord(v) <= limit : coord(v) >= limit; };
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const SDL_Vertex& a = in[i];
    const SDL_Vertex& b = in[(i + 1) % n];
    bool ia = inside(a), ib = inside(b);
    if (ia && m < kMaxClip) out[m++] = a;
    // The edge crosses the limit, so the two coordinates differ and the divisor is not zero. From
    // x = -10 to x = 30 with limit 0, t is 10 / 40 = 0.25.
    if (ia != ib && m < kMaxClip) out[m++] = Lerp(a, b, (limit - coord(a)) / (coord(b) - coord(a)));
  }
  return m;
}

// Clips a convex polygon to a rectangle; returns the vertex count (0 when nothing is left).
int ClipToRect(SDL_Vertex* poly, int n, float x0, float y0, float x1, float y1) {
  SDL_Vertex tmp[kMaxClip];
  // The passes alternate between the two buffers, and the fourth leaves its result in poly, where
  // the caller reads it. poly must have room for kMaxClip vertices, as clipping can add corners.
  n = ClipEdge(poly, n, tmp, 0, x0, false);
  n = ClipEdge(tmp, n, poly, 0, x1, true);
  n = ClipEdge(poly, n, tmp, 1, y0, false);
  n = ClipEdge(tmp, n, poly, 1, y1, true);
  return n < 3 ? 0 : n;
}

// The software renderer's triangle filler overflows on large triangles (it crashes on a
// full-screen quad of a 1024-pixel picture), so big pieces go out as cells of this size.
constexpr float kSoftwareCell = 256;

enum class Placement { Inside, Outside, Crossing };
// Judges by the bounding box alone. A polygon that only touches the target's border is Outside,
// and a slanted one reported as Crossing may still clip away to nothing.
Placement Place(const SDL_Vertex* v, int n, float w, float h) {
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (int i = 1; i < n; ++i) {
    x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
  }
  if (x1 <= 0 || y1 <= 0 || x0 >= w || y0 >= h) return Placement::Outside;
  if (x0 >= 0 && y0 >= 0 && x1 <= w && y1 <= h) return Placement::Inside;
  return Placement::Crossing;
}
}  // namespace

DrawList::~DrawList() {
  EndFrame();
}

void DrawList::EndFrame() {
  Flush();
  if (pendingClear_) ClearNow();
}

DrawList::DrawList(SDL_Renderer* renderer, Vec2 size) : renderer_(renderer), size_(size) {
  SDL_RendererInfo info{};
  // Without a renderer this stays false, and quads take the batch path.
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void DrawList::AddPolygon(const SDL_Vertex* v, int n) {
  SDL_Vertex poly[kMaxClip];
  switch (Place(v, n, size_.x, size_.y)) {
    case Placement::Outside:
      return;
    case Placement::Inside:
      std::copy(v, v + n, poly);
      break;
    case Placement::Crossing:
      // Clipping writes into its input, so it works on a copy and the caller's vertices stay as
      // they are.
      std::copy(v, v + n, poly);
      n = ClipToRect(poly, n, 0, 0, size_.x, size_.y);
      if (!n) return;
      break;
  }
  if (software_) {
    float x0 = poly[0].position.x, x1 = x0, y0 = poly[0].position.y, y1 = y0;
    for (int i = 1; i < n; ++i) {
      x0 = std::min(x0, poly[i].position.x), x1 = std::max(x1, poly[i].position.x);
      y0 = std::min(y0, poly[i].position.y), y1 = std::max(y1, poly[i].position.y);
    }
    // Cells start at the polygon's own top-left corner. A piece 600 wide and 100 high becomes one
    // row of cells 256, 256 and 88 wide.
    if (x1 - x0 > kSoftwareCell || y1 - y0 > kSoftwareCell) {
      for (float cy = y0; cy < y1; cy += kSoftwareCell)
        for (float cx = x0; cx < x1; cx += kSoftwareCell) {
          // Each cell needs a fresh copy, since clipping destroys it. A quad has at most 8 corners
          // after the target's four edges and 12 after the cell's, which is what kMaxClip holds.
          SDL_Vertex cell[kMaxClip];
          std::copy(poly, poly + n, cell);
          int m =
              ClipToRect(cell, n, cx, cy, std::min(x1, cx + kSoftwareCell), std::min(y1, cy + kSoftwareCell));
          if (m) Emit(cell, m);
        }
      return;
    }
  }
  Emit(poly, n);
}

void DrawList::Emit(const SDL_Vertex* poly, int n) {
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), poly, poly + n);
  for (int i = 1; i + 1 < n; ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
  stats_.triangles += n - 2;
  double area = 0;
  for (int i = 1; i + 1 < n; ++i) {
    const SDL_FPoint &a = poly[0].position, &b = poly[i].position, &c = poly[i + 1].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
  }
  stats_.pixels += area;
}

SDL_Color ToSDLColor(Color c) {
  // Adding 0.5 rounds to nearest, so 0.5 becomes 128.
  auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void DrawList::Use(Texture* tex) {
  if (tex != current_) {
    // Must come before the switch, because Flush draws the pending triangles with current_.
    Flush();
    current_ = tex;
  }
}

void DrawList::Quad(Texture* tex, const Vec2 pos[4], const Vec2 uv[4], Color c) {
  if (c.a <= 0) return;
  Use(tex);
  SDL_Color col = ToSDLColor(c);
  ++stats_.quads;
  // On the software renderer a plain copy beats the triangle filler many times over.
  if (software_ && renderer_ && pos[0].y == pos[1].y && pos[1].x == pos[2].x && pos[2].y == pos[3].y &&
      pos[3].x == pos[0].x && uv[0].y == uv[1].y && uv[1].x == uv[2].x && uv[0].x == uv[3].x) {
    Copy(tex, pos, uv, col);
    return;
  }
  if (tex) {
    // Drawn 1:1 when the on-screen edges are as long as the texture pixels they show.
    auto len = [](Vec2 a, Vec2 b, float sx, float sy) {
      return std::hypot((b.x - a.x) * sx, (b.y - a.y) * sy);
    };
    float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    if (std::fabs(len(pos[0], pos[1], 1, 1) - len(uv[0], uv[1], tw, th)) > 0.5f ||
        std::fabs(len(pos[1], pos[2], 1, 1) - len(uv[1], uv[2], tw, th)) > 0.5f)
      ++stats_.scaled;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{pos[i].x, pos[i].y}, col, {uv[i].x, uv[i].y}};
  AddPolygon(v, 4);
}

void DrawList::ClearFirst(SDL_Color c) {
  clearColor_ = c;
  pendingClear_ = true;
  covered_.clear();
}

void DrawList::ClearNow() {
  pendingClear_ = false;
  if (covered_.empty()) {
    stats_.cleared = true;
    if (record_) record_->push_back({nullptr, {}, {}, 0, SDL_BLENDMODE_NONE, clearColor_, {}, {}});
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, 255);
    SDL_RenderClear(renderer_);
    return;
  }
  // Opaque pictures as tall as the target were drawn first: only the columns they left are
  // filled (they do not overlap what was drawn, so the order does not matter).
  std::sort(covered_.begin(), covered_.end());
  int x = 0;
  const int width = static_cast<int>(size_.x), height = static_cast<int>(size_.y);
  auto fill = [&](int from, int to) {
    if (to <= from) return;
    stats_.cleared = true;
    if (!renderer_) return;
    SDL_Rect r{from, 0, to - from, height};
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  };
  for (auto [from, to] : covered_) {
    fill(x, std::min(from, width));
    x = std::max(x, to);
  }
  fill(x, width);
  covered_.clear();
}

void DrawList::Copy(Texture* tex, const Vec2 pos[4], const Vec2 uv[4], SDL_Color col) {
  // Edges snap to whole pixels the same way on both sides, so neighbours meet without a gap.
  float fx0 = std::min(pos[0].x, pos[2].x), fx1 = std::max(pos[0].x, pos[2].x);
  float fy0 = std::min(pos[0].y, pos[2].y), fy1 = std::max(pos[0].y, pos[2].y);
  float x0 = std::round(fx0), x1 = std::round(fx1), y0 = std::round(fy0), y1 = std::round(fy1);
  SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
  if (dst.x >= size_.x || dst.y >= size_.y || dst.x + dst.w <= 0 || dst.y + dst.h <= 0 || dst.w <= 0 ||
      dst.h <= 0)
    return;
  Flush();
  if (!tex) return;
  // The picture at its own size is asked for only when it is drawn from, so one drawn only
  // through resampled copies need not stay uploaded (see Texture::ReleaseIdle).
  SDL_Texture* t = nullptr;
  float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
  // Corner 0 is where uv[0] lands: work out which way the picture runs.
  float ul = uv[0].x, ur = uv[1].x, vb = uv[0].y, vt = uv[3].y;
  int flip = 0;
  if ((pos[1].x > pos[0].x) != (ur > ul)) flip |= SDL_FLIP_HORIZONTAL;
  if ((pos[3].y < pos[0].y) != (vt < vb)) flip |= SDL_FLIP_VERTICAL;
  float sx0 = std::min(ul, ur) * tw, sx1 = std::max(ul, ur) * tw, sy0 = std::min(vb, vt) * th,
        sy1 = std::max(vb, vt) * th;
  SDL_Rect src{static_cast<int>(std::lround(sx0)), static_cast<int>(std::lround(sy0)),
               static_cast<int>(std::lround(sx1 - sx0)), static_cast<int>(std::lround(sy1 - sy0))};
  if (src.w <= 0 || src.h <= 0) return;
  bool scaled = src.w != static_cast<int>(dst.w) || src.h != static_cast<int>(dst.h);
  if (scaled) {
    ++stats_.scaled;
    // A stretched copy costs the software renderer a scratch picture, a resampling pass and
    // a blend every frame: draw it 1:1 from a copy resampled once at this size. A scrolling
    // background's pieces change every frame, so for pictures drawn whole or in big pieces
    // the whole picture is resampled at the scale it is drawn at.
    if (software_) {
      float kx = (fx1 - fx0) / (sx1 - sx0), ky = (fy1 - fy0) / (sy1 - sy0);
      int vw = static_cast<int>(std::lround(tw * kx)), vh = static_cast<int>(std::lround(th * ky));
      constexpr double kMaxWholePixels = 2048.0 * 1024.0;
      bool big = 4.0 * src.w * src.h >= tw * th;
      // The source span is made exactly as long as the target span: a pixel's rounding is
      // taken from the picture's side, so pieces cut at a seam still meet without a gap.
      auto fit = [](float a, float k, int want, int limit, int& start, int& len) {
        len = std::min(want, limit);
        start = std::clamp(static_cast<int>(std::lround(a * k)), 0, limit - len);
      };
      SDL_Rect vs{};
      fit(sx0, static_cast<float>(vw) / tw, static_cast<int>(dst.w), vw, vs.x, vs.w);
      fit(sy0, static_cast<float>(vh) / th, static_cast<int>(dst.h), vh, vs.y, vs.h);
      // Only the rows the target shows are kept (a background taller than the window), in
      // bands of kBandRows so that a picture moving a little up or down keeps its copy.
      constexpr int kBandRows = 64;
      int top = 0, bottom = vs.h;
      if (!(flip & SDL_FLIP_VERTICAL)) {
        top = static_cast<int>(std::max(0.0f, -dst.y));
        bottom = std::min(vs.h, static_cast<int>(size_.y - dst.y));
        // Rows wholly transparent (a background's empty sky) are neither kept nor blended;
        // the margin covers the rows linear filtering bleeds into.
        float rowScale = static_cast<float>(vh) / th;
        int contentTop = static_cast<int>(std::floor((tex->contentTop() - 1) * rowScale)) - 2;
        int contentBottom = static_cast<int>(std::ceil((tex->contentBottom() + 1) * rowScale)) + 2;
        top = std::max(top, contentTop - vs.y);
        bottom = std::min(bottom, contentBottom - vs.y);
        if (bottom <= top) return;  // only empty rows on screen
      }
      SDL_Rect keep{0, 0, vw, vh};
      if (vs.w > 0 && vs.h > 0 && bottom > top) {
        keep.y = (vs.y + top) / kBandRows * kBandRows;
        keep.h = std::min(vh, (vs.y + bottom + kBandRows - 1) / kBandRows * kBandRows) - keep.y;
      }
      SDL_Texture* whole = nullptr;
      if (vs.w > 0 && vs.h > 0 && bottom > top && static_cast<double>(vw) * keep.h <= kMaxWholePixels)
        whole = tex->GetScaled(renderer_, nullptr, vw, vh, !big, &keep);
      if (whole) {
        t = whole;
        src = {vs.x, vs.y + top - keep.y, vs.w, bottom - top};
        dst.y += static_cast<float>(top);
        dst.w = static_cast<float>(vs.w);  // shorter only when the picture ends first
        dst.h = static_cast<float>(bottom - top);
        ++stats_.prescaled;
      } else if (!big) {
        if (SDL_Texture* v =
                tex->GetScaled(renderer_, &src, static_cast<int>(dst.w), static_cast<int>(dst.h))) {
          t = v;
          src = {0, 0, static_cast<int>(dst.w), static_cast<int>(dst.h)};
          ++stats_.prescaled;
        }
      }
    }
  }
  if (!t) {
    t = tex->Get(renderer_);
    if (!t) return;
    // A tint sends the software renderer to its slowest blitter on every frame (text and its
    // outline): a 1:1 copy is served from a copy of the region tinted once.
    if (software_ && (col.r & col.g & col.b) != 255 && src.w == static_cast<int>(dst.w) &&
        src.h == static_cast<int>(dst.h)) {
      uint32_t tint = static_cast<uint32_t>(col.r) << 16 | static_cast<uint32_t>(col.g) << 8 | col.b;
      if (SDL_Texture* v = tex->GetScaled(renderer_, &src, src.w, src.h, false, nullptr, tint)) {
        t = v;
        src = {0, 0, src.w, src.h};
        col.r = col.g = col.b = 255;
      }
    }
  }
  bool opaque = tex->opaque() && col.a == 255;
  if (pendingClear_) {
    // Nothing shows through opaque pictures: while they come first and are as tall as the
    // target, the clear waits, and fills only the columns they leave.
    if (opaque && dst.y <= 0 && dst.y + dst.h >= size_.y) {
      int from = static_cast<int>(std::max(0.0f, dst.x));
      int to = static_cast<int>(std::min(size_.x, dst.x + dst.w));
      if (to > from) covered_.emplace_back(from, to);
    } else {
      ClearNow();
    }
  }
  SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(t, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(t, col.a);
  SDL_RenderCopyExF(renderer_, t, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  if (record_)
    record_->push_back({t, src, dst, flip, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, col, {}, {}});
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  ++stats_.drawCalls;
  stats_.triangles += 2;
  stats_.pixels += static_cast<double>(std::min(dst.x + dst.w, size_.x) - std::max(dst.x, 0.0f)) *
                   (std::min(dst.y + dst.h, size_.y) - std::max(dst.y, 0.0f));
}

void DrawList::Rectangle(Texture* tex, Rect dst, Rect src, Color c) {
  // Without a texture the divisor is 1 and src is used as texture coordinates directly; the lower
  // bound covers a texture of size zero.
  float tw = tex ? static_cast<float>(std::max(1, tex->width())) : 1;
  float th = tex ? static_cast<float>(std::max(1, tex->height())) : 1;
  Vec2 pos[4] = {
      {dst.x, dst.y + dst.h}, {dst.x + dst.w, dst.y + dst.h}, {dst.x + dst.w, dst.y}, {dst.x, dst.y}};
  float u0 = src.x / tw, u1 = (src.x + src.w) / tw, v0 = src.y / th, v1 = (src.y + src.h) / th;
  // Same corner order as pos: bottom-left, bottom-right, top-right, top-left, with y down. In a
  // 256-pixel-wide texture, src.x = 64 and src.w = 64 give u from 0.25 to 0.5.
  Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  Quad(tex, pos, uv, c);
}

void DrawList::Triangles(Texture* tex, const SDL_Vertex* v, int count) {
  if (count < 3) return;
  Use(tex);
  // One or two vertices left over at the end are ignored.
  for (int i = 0; i + 2 < count; i += 3) AddPolygon(v + i, 3);
}

void DrawList::Flush() {
  if (indices_.empty()) return;
  if (pendingClear_) ClearNow();
  if (renderer_) {
    SDL_Texture* t = current_ ? current_->Get(renderer_) : nullptr;
    SDL_RenderGeometry(renderer_, t, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    if (record_) {
      DrawCommand c;
      c.texture = t;
      c.vertices = vertices_;
      c.indices = indices_;
      record_->push_back(std::move(c));
    }
  }
  ++stats_.drawCalls;
  vertices_.clear();
  indices_.clear();
}

}  // namespace vp
