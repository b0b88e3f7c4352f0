#pragma once
// A screen-space UI root. Its children lay out in canvas units: the reference resolution
// (1920x1080) scaled to the output by blending the width and height ratios (in log space)
// with matchWidthOrHeight (0 = match width, 1 = match height). Canvases draw after the world,
// by sortingOrder; inside a canvas, children draw in hierarchy order (later on top).
#include <vector>

#include "platform/render/Renderer2D.h"

namespace vp {

class Graphic;

class Canvas : public Renderer2D {
 public:
  Canvas() { sortingLayer = "UI"; }
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;

  void Serialize(Fields& f) override;
  bool screenSpace() const override { return true; }
  // Makes sure the UI system (pointer routing) runs.
  void Awake() override;
  void Draw(DrawContext& ctx) override;

  // Output pixels per canvas unit for an output of `screen` pixels.
  float ScaleFactorFor(Vec2 screen) const;
  float scaleFactor() const;
  // (0, 0, width, height) in canvas units.
  Rect canvasRect() const;
  // Output size used for layout (the render system's).
  static Vec2 screenSize();
  // Active, enabled graphics under this canvas in draw order (nested canvases excluded).
  std::vector<Graphic*> GraphicsInOrder() const;
};

}  // namespace vp
