/*
 * Draws a text as up to three layers of cached pictures: shadow, outline, then fill. Raster turns
 * the settings into whole pixel sizes and asks TextCache for the picture; DrawGraphic aligns it in
 * the rectangle, and PreferredPixelSize measures it through the same path, so the two agree when
 * scale and width match.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/core/Fields.h"
#include "platform/render/TextCache.h"

namespace vp {

void Text::Serialize(Fields& f) {
  Graphic::Serialize(f);
  f("text", text)("font", font)("fontSize", fontSize)("alignment", alignment)("wrap", wrap)(
      "outlineColor", outlineColor)("outlineWidth", outlineWidth)("shadowColor", shadowColor)("shadowOffset",
                                                                                              shadowOffset);
}

namespace {
TextLineAlign LineAlign(TextAnchor a) {
  // TextAnchor is ordered in rows of three, so its order must not change: MiddleRight is 5, giving
  // column 2 and row 1.
  int col = static_cast<int>(a) % 3;
  return col == 0 ? TextLineAlign::Left : col == 1 ? TextLineAlign::Center : TextLineAlign::Right;
}

// Null means there is nothing to draw: no text, a size rounding below one pixel, or no font at
// that size. Callers must check for it.
std::shared_ptr<const TextRaster> Raster(const Text& t, float scale, float rectWidthPx) {
  int px = static_cast<int>(std::lround(t.fontSize * scale));
  if (px < 1 || t.text.empty()) return nullptr;
  auto font = t.font.At(px);
  if (!font) return nullptr;
  // A thin outline still gets one pixel instead of rounding away at small scales.
  int outline = t.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(t.outlineWidth * scale))) : 0;
  // The outline adds to both sides, so it is taken off the wrapping width; 0 stands for no
  // wrapping.
  int wrapPx = t.wrap ? std::max(1, static_cast<int>(rectWidthPx) - 2 * outline) : 0;
  return TextCache::Get(font, t.text, wrapPx, outline, LineAlign(t.alignment));
}
}  // namespace

Vec2 Text::PreferredPixelSize(float scale, float rectWidth) const {
  auto r = Raster(*this, scale, rectWidth * scale);
  if (!r) return {};
  return {static_cast<float>(r->width + 2 * r->outlinePx), static_cast<float>(r->height + 2 * r->outlinePx)};
}

void Text::DrawGraphic(UIDrawContext& ctx, Rect rect) {
  Color c = drawColor();
  if (c.a <= 0) return;
  Rect px = ctx.ToPixels(rect);
  auto r = Raster(*this, ctx.scale, px.w);
  if (!r || !r->fill) return;
  int o = r->outlinePx;
  float w = static_cast<float>(r->width + 2 * o), h = static_cast<float>(r->height + 2 * o);
  int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  float x = col == 0 ? px.x : col == 1 ? px.x + (px.w - w) * 0.5f : px.x + px.w - w;
  float y = row == 0 ? px.y : row == 1 ? px.y + (px.h - h) * 0.5f : px.y + px.h - h;
  // Whole pixel positions keep the glyphs from being blurred by filtering.
  x = std::round(x);
  y = std::round(y);
  float fw = static_cast<float>(r->width), fh = static_cast<float>(r->height);
  Rect fillSrc{0, 0, fw, fh};
  if (shadowOffset.x != 0 || shadowOffset.y != 0) {
    Color sc{shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * c.a};
    // The offset is y up but pixels are y down: (2, -3) at scale 2 moves the shadow 4 right and 6
    // down.
    float dx = std::round(shadowOffset.x * ctx.scale), dy = std::round(-shadowOffset.y * ctx.scale);
    // With an outline, its picture casts the shadow, so the shadow covers the wider shape.
    if (r->outline)
      ctx.list.Rectangle(r->outline.get(), {x + dx, y + dy, w, h}, {0, 0, w, h}, sc);
    else
      ctx.list.Rectangle(r->fill.get(), {x + o + dx, y + o + dy, fw, fh}, fillSrc, sc);
  }
  if (r->outline) {
    Color oc{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * c.a};
    ctx.list.Rectangle(
        r->outline.get(),
        {x, y, static_cast<float>(r->outline->width()), static_cast<float>(r->outline->height())},
        {0, 0, static_cast<float>(r->outline->width()), static_cast<float>(r->outline->height())}, oc);
  }
  // The fill goes last, inset by the outline width, so it lies over the outline.
  ctx.list.Rectangle(r->fill.get(), {x + o, y + o, fw, fh}, fillSrc, c);
}

}  // namespace vp
