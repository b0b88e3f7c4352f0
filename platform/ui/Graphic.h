#pragma once
// Base of drawn UI elements (Image, Text): a tint and whether pointer hits stop on it.
#include "platform/core/Colorable.h"
#include "platform/core/Component.h"
#include "platform/render/DrawList.h"

namespace vp {

class Canvas;

struct UIDrawContext {
  DrawList& list;
  float scale;  // output pixels per canvas unit
  Vec2 screen;  // output size in pixels
  // Canvas-space rectangle (y up) to output pixels (SDL, y down).
  Rect ToPixels(Rect canvas) const {
    return {canvas.x * scale, screen.y - (canvas.y + canvas.h) * scale, canvas.w * scale, canvas.h * scale};
  }
};

class Graphic : public Component, public Colorable {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  void Serialize(Fields& f) override;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  // `rect` is this element's rectangle in canvas units.
  virtual void DrawGraphic(UIDrawContext& ctx, Rect rect) = 0;
  // Whether a screen point (output pixels, y up) hits this element.
  virtual bool Raycast(Vec2 screenPoint) const;

  // Multiplies the colour while drawing (buttons tint their target this way).
  Color tint = Color::White();
  Color drawColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }
};

}  // namespace vp
