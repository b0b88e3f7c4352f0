#pragma once
// Draws a skeleton's region attachments in slot order: the SkeletonAnimation on the same object,
// or a skeleton handed over with SetSkeleton. Regions resolve as "<atlas>/<name>" sprites.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Colorable.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonQuad.h"

namespace vp {

class Skeleton;

class SkeletonRenderer : public Renderer2D, public Colorable {
 public:
  Color color = Color::White();  // multiplied into every slot colour

  void Serialize(Fields& f) override;
  void Draw(DrawContext& ctx) override;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  void SetSkeleton(const Skeleton* s) { skeleton_ = s; }
  const Skeleton* skeleton() const;
  // The quads of the last Draw (for tests and bounds).
  const std::vector<SkeletonQuad>& quads() const { return quads_; }

 private:
  const Sprite* RegionSprite(std::string_view region);
  const Skeleton* skeleton_ = nullptr;
  std::vector<SkeletonQuad> quads_;
  std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;
};

}  // namespace vp
