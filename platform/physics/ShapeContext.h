#pragma once
// Maps a collider's local points (its object's space: offset and size before scale) into the
// space of the body that carries its fixtures, and collects the shapes a collider is made of.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace vp {

class ShapeContext {
 public:
  ShapeContext(Vec2 scale, float relRotationDeg, Vec2 relPosition);

  b2Vec2 Point(Vec2 local) const;
  // A radius under the object's scale (the larger axis, as circles stay round).
  float Radius(float r) const;
  Vec2 scale() const { return scale_; }

  // Shapes made so far; the collider turns each into one fixture.
  std::vector<std::unique_ptr<b2Shape>>& shapes() { return shapes_; }
  void AddCircle(Vec2 localCentre, float localRadius);
  // A convex polygon of local points (hull taken; at most 8 points); false when it is too
  // small to be a shape (a collider scaled to zero simply has none).
  bool AddConvex(const std::vector<Vec2>& localPoints, float skinRadius = b2_polygonRadius);
  // Any simple polygon: convex ones directly, others cut into triangles.
  void AddPolygon(const std::vector<Vec2>& localPoints);
  void AddEdge(Vec2 a, Vec2 b);

  // Ear clipping of a simple polygon (either winding) into triangles.
  static std::vector<std::vector<Vec2>> Triangulate(const std::vector<Vec2>& polygon);
  static bool IsConvex(const std::vector<Vec2>& polygon);

 private:
  Vec2 scale_;
  float cos_, sin_;
  Vec2 pos_;
  std::vector<std::unique_ptr<b2Shape>> shapes_;
};

}  // namespace vp
