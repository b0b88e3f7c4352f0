#pragma once
// A bridge that falls away once stood on.
#include "world/obstacles/ObstacleKind.h"

class ObstacleBridge : public ObstacleKind {
 public:
  void Solid(Obstacle& o, const vp::Collision2D& contact) const override;
  bool RepeatOnStay() const override { return true; }
};
