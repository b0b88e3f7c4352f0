#pragma once
#include "platform/physics/Collider2D.h"

namespace vp {

// A rectangle centred on the offset; edgeRadius rounds it (and grows it by the radius).
class BoxCollider2D : public Collider2D {
 public:
  void Serialize(Fields& f) override;
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float r);

 protected:
  void BuildShapes(ShapeContext& ctx) const override;

 private:
  Vec2 size_{1, 1};
  float edgeRadius_ = 0;
};

}  // namespace vp
