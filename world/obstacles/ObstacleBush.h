#pragma once
// A bush: it shakes and slows the monkey once; the shield bubble shakes it too.
#include "world/obstacles/ObstacleKind.h"

class ObstacleBush : public ObstacleKind {
 public:
  void Trigger(Obstacle& o) const override;
  void Wave(Obstacle& o) const override;
};
