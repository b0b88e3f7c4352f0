#pragma once
// A UI text through SDL_ttf: font, size in canvas units, colour, alignment in its rect,
// word wrapping to the rect's width, and an outline and/or drop shadow so it stays legible
// over the world. Rendered pictures are cached by content (TextCache).
#include <string>

#include "platform/render/AssetRefs.h"
#include "platform/ui/Graphic.h"

namespace vp {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
VP_ENUM_NAMES(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
              "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight")

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  FontRef font;
  float fontSize = 40;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  Color outlineColor{0.16f, 0.08f, 0.03f, 1};
  float outlineWidth = 0;  // canvas units; 0 draws none
  Color shadowColor{0, 0, 0, 0.45f};
  Vec2 shadowOffset;  // canvas units (x right, y up); zero draws none

  void Serialize(Fields& f) override;
  void DrawGraphic(UIDrawContext& ctx, Rect rect) override;
  // Pixel size of the rendered text at `scale` output pixels per canvas unit (0, 0 when empty).
  Vec2 PreferredPixelSize(float scale, float rectWidth) const;
};

}  // namespace vp
