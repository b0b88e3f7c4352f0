#pragma once
// A vine the monkey grabs and swings on, unless a ride or the surf keeps it off.
#include "world/obstacles/ObstacleKind.h"

class ObstacleVines : public ObstacleKind {
 public:
  void Solid(Obstacle& o, const vp::Collision2D& contact) const override;
};
