#pragma once
// A spiky chestnut: a touch sets it to burst a little later, even while the game is paused.
#include "world/obstacles/ObstacleKind.h"

class ObstacleChestnut : public ObstacleKind {
 public:
  void Solid(Obstacle& o, const vp::Collision2D& contact) const override;
};
