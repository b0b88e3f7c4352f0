#pragma once
// Water across the track: the skateboard runs on it, the rhino splashes through, the water
// bounce jumps off it; anyone else drowns.
#include "world/obstacles/ObstacleKind.h"

class ObstacleRiver : public ObstacleKind {
 public:
  void Solid(Obstacle& o, const vp::Collision2D& contact) const override;
  bool RepeatOnStay() const override { return true; }
};
