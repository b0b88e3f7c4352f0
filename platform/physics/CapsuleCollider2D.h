#pragma once
#include "platform/physics/Collider2D.h"

namespace vp {

enum class CapsuleDirection2D { Vertical, Horizontal };
VP_ENUM_NAMES(CapsuleDirection2D, "Vertical", "Horizontal")

// A box with round ends filling `size`; the ends are on top and bottom (Vertical) or left and
// right (Horizontal). Made of a box and two circles, so queries see the exact round ends.
class CapsuleCollider2D : public Collider2D {
 public:
  void Serialize(Fields& f) override;
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D d);

 protected:
  void BuildShapes(ShapeContext& ctx) const override;

 private:
  Vec2 size_{0.5f, 1};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace vp
