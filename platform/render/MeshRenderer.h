#pragma once
// A textured rectangle with a material: the texture repeats `mainTextureScale` times across
// the rectangle, shifted by `mainTextureOffset` (in texture repeats). Animating the offset
// scrolls the picture, which is how backgrounds move. SDL has no wrapping textures, so the
// rectangle is cut at every repeat seam.
#include "platform/core/Colorable.h"
#include "platform/render/AssetRefs.h"
#include "platform/render/Renderer2D.h"

namespace vp {

struct Material {
  SpriteRef mainTexture;
  Color color = Color::White();
  Vec2 mainTextureOffset;
  Vec2 mainTextureScale{1, 1};
  void Serialize(Fields& f);
};

class MeshRenderer : public Renderer2D, public Colorable {
 public:
  Material material;
  Vec2 size{1, 1};  // world units
  Vec2 pivot{0.5f, 0.5f};

  void Serialize(Fields& f) override;
  void Draw(DrawContext& ctx) override;
  Color GetColor() const override { return material.color; }
  void SetColor(Color c) override { material.color = c; }
};

}  // namespace vp
