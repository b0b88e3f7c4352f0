#pragma once
// A wooden box: smashed on touch, it slows the monkey.
#include "world/obstacles/ObstacleKind.h"

class ObstacleWoodBox : public ObstacleKind {
 public:
  void Trigger(Obstacle& o) const override;
  void Wave(Obstacle& o) const override;
  void SmashLook(Obstacle& o) const override;
};
