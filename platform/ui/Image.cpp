/*
 * Turns a sprite, or a plain white texture when there is none, into draw calls tinted by the
 * element's colour. The canvas rectangle is first narrowed by DrawnRect and converted to pixels,
 * then goes out as one quad or as triangles from FillTriangles.
 */
#include "platform/ui/Image.h"

#include "platform/core/Fields.h"
#include "platform/render/Texture.h"

namespace vp {

void Image::Serialize(Fields& f) {
  Graphic::Serialize(f);
  f("sprite", sprite)("imageType", type)("fillMethod", fillMethod)("fillOrigin", fillOrigin)(
      "fillAmount", fillAmount)("fillClockwise", fillClockwise)("preserveAspect", preserveAspect);
}

Rect Image::DrawnRect(Rect r) const {
  const Sprite* s = sprite.get();
  if (!preserveAspect || !s || s->rect.w <= 0 || s->rect.h <= 0 || r.w <= 0 || r.h <= 0) return r;
  float aspect = s->rect.w / s->rect.h;
  // The rectangle is wider than the sprite, so height decides: a square sprite in 200x100 gets
  // width 100, moved right by 50.
  if (r.w / r.h > aspect) {
    float w = r.h * aspect;
    return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
  }
  float h = r.w / aspect;
  return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

void Image::DrawGraphic(UIDrawContext& ctx, Rect rect) {
  Color c = drawColor();
  if (c.a <= 0) return;
  const Sprite* s = sprite.get();
  Texture* tex = s && s->texture ? s->texture.get() : Texture::White().get();
  Rect src = s ? s->rect : Rect{1, 1, 2, 2};
  Rect px = ctx.ToPixels(DrawnRect(rect));
  // A full bar is just the quad; a full radial still takes the triangle path, which yields the
  // whole square.
  if (type == ImageType::Simple || (fillAmount >= 1 && fillMethod != FillMethod::Radial360)) {
    ctx.list.Rectangle(tex, px, src, c);
    return;
  }
  std::vector<Vec2> tris = FillTriangles(fillMethod, fillOrigin, fillAmount, fillClockwise);
  if (tris.empty()) return;
  float tw = static_cast<float>(std::max(1, tex->width())),
        th = static_cast<float>(std::max(1, tex->height()));
  SDL_Color col = ToSDLColor(c);
  std::vector<SDL_Vertex> v;
  v.reserve(tris.size());
  for (Vec2 q : tris) {
    // Unit square is y up; pixels and texels are y down.
    SDL_Vertex vert;
    vert.position = {px.x + q.x * px.w, px.y + (1 - q.y) * px.h};
    vert.color = col;
    // Texture coordinates are fractions of the texture, hence the division by its size.
    vert.tex_coord = {(src.x + q.x * src.w) / tw, (src.y + (1 - q.y) * src.h) / th};
    v.push_back(vert);
  }
  ctx.list.Triangles(tex, v.data(), static_cast<int>(v.size()));
}

}  // namespace vp
