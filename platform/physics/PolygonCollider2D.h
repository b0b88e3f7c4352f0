#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace vp {

// A simple polygon through `points` (local, offset added, either winding). Convex polygons of up
// to 8 points make one shape; others are cut into triangles.
class PolygonCollider2D : public Collider2D {
 public:
  void Serialize(Fields& f) override;
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> p);

 protected:
  void BuildShapes(ShapeContext& ctx) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace vp
