#pragma once
// A spider web: it slows the monkey on every touch and stays.
#include "world/obstacles/ObstacleKind.h"

class ObstacleSpiderweb : public ObstacleKind {
 public:
  void Trigger(Obstacle& o) const override;
  void Wave(Obstacle& o) const override;
  void SmashLook(Obstacle& o) const override;
};
