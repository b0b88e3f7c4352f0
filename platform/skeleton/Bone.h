#pragma once
// A bone of a posed skeleton: its local pose relative to the parent and the world transform in
// skeleton space that Skeleton::UpdateWorldTransform derives from it.
#include <cmath>

#include "platform/core/Math.h"

namespace vp {

struct BoneData;

struct Bone {
  const BoneData* data = nullptr;
  int parent = -1;
  // Local pose (degrees counter-clockwise; scale may be negative or non-uniform).
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  // Skeleton space: p' = [a b; c d] p + (worldX, worldY).
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

  Vec2 worldPosition() const { return {worldX, worldY}; }
  // Direction of the bone's x axis in skeleton space, degrees.
  float worldRotation() const { return std::atan2(c, a) * kRad2Deg; }
  Vec2 worldScale() const { return {std::sqrt(a * a + c * c), std::sqrt(b * b + d * d)}; }
  Vec2 LocalToWorld(Vec2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }
  Vec2 WorldToLocal(Vec2 p) const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    float px = p.x - worldX, py = p.y - worldY;
    return {(d * px - b * py) / det, (a * py - c * px) / det};
  }
};

}  // namespace vp
