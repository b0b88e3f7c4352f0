#pragma once
// Draws a sprite at its transform: size from the sprite's pixels and pixelsPerUnit (or an
// explicit world size), tinted, optionally flipped.
#include "platform/core/Colorable.h"
#include "platform/render/AssetRefs.h"
#include "platform/render/Renderer2D.h"

namespace vp {

class SpriteRenderer : public Renderer2D, public Colorable {
 public:
  SpriteRef sprite;
  Color color = Color::White();
  bool flipX = false, flipY = false;
  float pixelsPerUnit = 100;
  Vec2 size;  // world units; zero takes the sprite's own size

  void Serialize(Fields& f) override;
  void Draw(DrawContext& ctx) override;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  // Size in world units before the transform's scale.
  Vec2 drawSize() const;
  // The four world corners (bottom-left, bottom-right, top-right, top-left); false when
  // there is nothing to draw.
  bool WorldCorners(Vec2 out[4]) const;
  Rect worldBounds() const;
};

}  // namespace vp
