/*
 * Stores a polygon's corner points and, when shapes are built, passes them with the collider's
 * offset added to the shape context; SetPoints announces a changed outline.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/physics/ShapeContext.h"

namespace vp {

void PolygonCollider2D::Serialize(Fields& f) {
  Collider2D::Serialize(f);
  f("points", points_);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> p) {
  points_ = std::move(p);
  ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeContext& ctx) const {
  std::vector<Vec2> pts;
  pts.reserve(points_.size());
  for (Vec2 p : points_) pts.push_back(p + offset());
  ctx.AddPolygon(pts);
}

}  // namespace vp
