#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace vp {

// A line strip through `points` (local, offset added); solid from both sides.
class EdgeCollider2D : public Collider2D {
 public:
  void Serialize(Fields& f) override;
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> p);

 protected:
  void BuildShapes(ShapeContext& ctx) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace vp
