#include "platform/physics/EdgeCollider2D.h"

#include "platform/physics/ShapeContext.h"

namespace vp {

void EdgeCollider2D::Serialize(Fields& f) {
  Collider2D::Serialize(f);
  f("points", points_);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> p) {
  points_ = std::move(p);
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeContext& ctx) const {
  // One two-sided edge per segment (Box2D chains are one-sided).
  for (size_t i = 1; i < points_.size(); ++i) ctx.AddEdge(points_[i - 1] + offset(), points_[i] + offset());
}

}  // namespace vp
