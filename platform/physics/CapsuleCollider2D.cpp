#include "platform/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/ShapeContext.h"

namespace vp {

void CapsuleCollider2D::Serialize(Fields& f) {
  Collider2D::Serialize(f);
  f("size", size_)("direction", direction_);
}

void CapsuleCollider2D::SetSize(Vec2 s) {
  size_ = s;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D d) {
  direction_ = d;
  ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(ShapeContext& ctx) const {
  bool vertical = direction_ == CapsuleDirection2D::Vertical;
  // Work in world-sized units along the capsule so a stretched object keeps round ends.
  Vec2 s = ctx.scale();
  float along = std::fabs(vertical ? size_.y * s.y : size_.x * s.x);
  float across = std::fabs(vertical ? size_.x * s.x : size_.y * s.y);
  float sAlong = std::fabs(vertical ? s.y : s.x), sAcross = std::fabs(vertical ? s.x : s.y);
  if (sAlong < 1e-6f || sAcross < 1e-6f) return;
  float r = across * 0.5f;
  float half = std::max(0.0f, along * 0.5f - r);  // centre to each end circle, world units
  Vec2 o = offset();
  // Circles take the larger axis of the scale; give them a local radius that comes out as r.
  float rLocal = r / std::max(sAlong, sAcross);
  if (half <= b2_linearSlop) {
    ctx.AddCircle(o, rLocal);
    return;
  }
  Vec2 axis = vertical ? Vec2{0, half / sAlong} : Vec2{half / sAlong, 0};
  Vec2 side = vertical ? Vec2{r / sAcross, 0} : Vec2{0, r / sAcross};
  ctx.AddConvex({o - axis - side, o + axis - side, o + axis + side, o - axis + side});
  ctx.AddCircle(o + axis, rLocal);
  ctx.AddCircle(o - axis, rLocal);
}

}  // namespace vp
