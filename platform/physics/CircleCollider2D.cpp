/*
 * Contributes a single circle at the collider's offset; a changed radius reaches the fixtures
 * through the rebuild that ShapeChanged queues.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/physics/ShapeContext.h"

namespace vp {

void CircleCollider2D::Serialize(Fields& f) {
  Collider2D::Serialize(f);
  f("radius", radius_);
}

void CircleCollider2D::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeContext& ctx) const {
  ctx.AddCircle(offset(), radius_);
}

}  // namespace vp
