/*
 * Draws one textured rectangle by cutting it into pieces that each stay inside a single texture
 * repeat. Draw cuts the horizontal and vertical repeat ranges separately with Cut, then pairs the
 * resulting spans into quads. Each quad's corners go from local space through the transform and
 * the camera view to output pixels. All the quads share one texture, so the draw list can batch
 * them.
 */
#include "platform/render/MeshRenderer.h"

#include <cmath>

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

namespace vp {

void Material::Serialize(Fields& f) {
  f("mainTexture", mainTexture)("color", color)("mainTextureOffset", mainTextureOffset)("mainTextureScale",
                                                                                        mainTextureScale);
}

void MeshRenderer::Serialize(Fields& f) {
  Renderer2D::Serialize(f);
  f("material", material)("size", size)("pivot", pivot);
}

namespace {
// Pieces of [a, b) cut at integer seams, each with its position inside its repeat.
struct Span {
  float from, to;  // in repeat units
  float fracFrom, fracTo;
};
// Walks from a to b, where k is the integer start of the current repeat. For a = -0.25 and b =
// 0.75, k starts at -1 and gives the pieces -0.25..0 (inside 0.75..1) and 0..0.75 (inside
// 0..0.75). The small tolerance drops a sliver left by rounding at the end.
int Cut(float a, float b, Span* out, int maxSpans) {
  int n = 0;
  float k = std::floor(a);
  while (a < b - 1e-6f && n < maxSpans) {
    float end = std::min(b, k + 1);
    out[n++] = {a, end, a - k, end - k};
    a = end;
    k += 1;
  }
  return n;
}
}  // namespace

void MeshRenderer::Draw(DrawContext& ctx) {
  const Sprite* s = material.mainTexture.get();
  if (!s || !s->texture || material.color.a <= 0 || size.x <= 0 || size.y <= 0) return;
  // The sign of the scale is ignored, and the lower limit keeps the divisions below from dividing
  // by zero.
  Vec2 scale{std::max(1e-3f, std::fabs(material.mainTextureScale.x)),
             std::max(1e-3f, std::fabs(material.mainTextureScale.y))};
  constexpr int kMax = 64;
  Span us[kMax], vs[kMax];
  float ua = material.mainTextureOffset.x, va = material.mainTextureOffset.y;
  int nu = Cut(ua, ua + scale.x, us, kMax);
  int nv = Cut(va, va + scale.y, vs, kMax);
  float tw = static_cast<float>(std::max(1, s->texture->width()));
  float th = static_cast<float>(std::max(1, s->texture->height()));
  const Transform& t = transform();
  float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
  for (int j = 0; j < nv; ++j) {
    float ly0 = y0 + (vs[j].from - va) / scale.y * size.y, ly1 = y0 + (vs[j].to - va) / scale.y * size.y;
    // Texture rows run top-down while v runs bottom-up.
    float tv0 = (s->rect.y + (1 - vs[j].fracFrom) * s->rect.h) / th;
    // With rect.y 100, rect.h 50 and a texture 200 high, a full repeat runs from 0.75 at its
    // bottom to 0.5 at its top.
    float tv1 = (s->rect.y + (1 - vs[j].fracTo) * s->rect.h) / th;
    for (int i = 0; i < nu; ++i) {
      // Maps repeat units back to local units. With offset 0.25, scale 2, width 10 and a centred
      // pivot, the first span 0.25..1 covers -5..-1.25.
      float lx0 = x0 + (us[i].from - ua) / scale.x * size.x, lx1 = x0 + (us[i].to - ua) / scale.x * size.x;
      float tu0 = (s->rect.x + us[i].fracFrom * s->rect.w) / tw;
      float tu1 = (s->rect.x + us[i].fracTo * s->rect.w) / tw;
      Vec2 p[4] = {
          ctx.view.ToPixels(t.TransformPoint({lx0, ly0})), ctx.view.ToPixels(t.TransformPoint({lx1, ly0})),
          ctx.view.ToPixels(t.TransformPoint({lx1, ly1})), ctx.view.ToPixels(t.TransformPoint({lx0, ly1}))};
      Vec2 uv[4] = {{tu0, tv0}, {tu1, tv0}, {tu1, tv1}, {tu0, tv1}};
      ctx.list.Quad(s->texture.get(), p, uv, material.color);
    }
  }
}

}  // namespace vp
