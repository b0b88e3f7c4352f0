/*
 * A collider made of one circle centred on the offset, with its radius in local, unscaled units.
 */
#pragma once
#include "platform/physics/Collider2D.h"

namespace vp {

class CircleCollider2D : public Collider2D {
 public:
  void Serialize(Fields& f) override;
  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  void BuildShapes(ShapeContext& ctx) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace vp
