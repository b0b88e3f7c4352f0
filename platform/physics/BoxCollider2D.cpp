/*
 * Describes a box to the physics code as one convex shape around the offset; the setters report
 * changes through ShapeChanged.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/physics/ShapeContext.h"

namespace vp {

void BoxCollider2D::Serialize(Fields& f) {
  Collider2D::Serialize(f);
  f("size", size_)("edgeRadius", edgeRadius_);
}

void BoxCollider2D::SetSize(Vec2 s) {
  size_ = s;
  ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float r) {
  edgeRadius_ = r < 0 ? 0 : r;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeContext& ctx) const {
  Vec2 h = size_ * 0.5f;
  Vec2 o = offset();
  // Corners run counter-clockwise from the bottom left: size 2 x 1 without offset starts at (-1,
  // -0.5).
  ctx.AddConvex({o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}},
                ctx.Radius(edgeRadius_));
}

}  // namespace vp
