/*
 * Draws one sprite as a textured, tinted quad. drawSize gives the local size, WorldCorners places
 * it around the pivot and through the transform, and both Draw and worldBounds build on those
 * corners. Flipping touches texture coordinates alone, so it changes neither corners nor bounds.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

namespace vp {

void SpriteRenderer::Serialize(Fields& f) {
  Renderer2D::Serialize(f);
  f("sprite", sprite)("color", color)("flipX", flipX)("flipY", flipY)("pixelsPerUnit", pixelsPerUnit)("size",
                                                                                                      size);
}

Vec2 SpriteRenderer::drawSize() const {
  // Both sides must be positive; a size with one side zero falls back to the sprite's own.
  if (size.x > 0 && size.y > 0) return size;
  const Sprite* s = sprite.get();
  if (!s) return {};
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return {s->rect.w / ppu, s->rect.h / ppu};
}

bool SpriteRenderer::WorldCorners(Vec2 out[4]) const {
  const Sprite* s = sprite.get();
  if (!s) return false;
  Vec2 sz = drawSize();
  // The pivot lands on the transform's origin: a 2 x 1 sprite with pivot (0.5, 0.5) spans (-1,
  // -0.5) to (1, 0.5).
  float x0 = -s->pivot.x * sz.x, y0 = -s->pivot.y * sz.y;
  Vec2 local[4] = {{x0, y0}, {x0 + sz.x, y0}, {x0 + sz.x, y0 + sz.y}, {x0, y0 + sz.y}};
  const Transform& t = transform();
  for (int i = 0; i < 4; ++i) out[i] = t.TransformPoint(local[i]);
  return true;
}

Rect SpriteRenderer::worldBounds() const {
  Vec2 c[4];
  if (!WorldCorners(c)) return {};
  // Takes the extremes of all four corners because rotation or negative scale can make any of them
  // the minimum.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Draw(DrawContext& ctx) {
  const Sprite* s = sprite.get();
  if (!s || !s->texture || color.a <= 0) return;
  Vec2 w[4];
  // The result can be ignored: it is false only without a sprite, which was ruled out above.
  WorldCorners(w);
  Vec2 p[4];
  for (int i = 0; i < 4; ++i) p[i] = ctx.view.ToPixels(w[i]);
  float tw = static_cast<float>(std::max(1, s->texture->width()));
  float th = static_cast<float>(std::max(1, s->texture->height()));
  float u0 = s->rect.x / tw, u1 = (s->rect.x + s->rect.w) / tw;
  float v0 = (s->rect.y + s->rect.h) / th, v1 = s->rect.y / th;  // v0 bottom, v1 top
  // Mirrors the picture inside its rectangle, not around the pivot.
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  ctx.list.Quad(s->texture.get(), p, uv, color);
}

}  // namespace vp
