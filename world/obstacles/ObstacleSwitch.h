#pragma once
// A switch: touched, it shatters and removes itself.
#include "world/obstacles/ObstacleKind.h"

class ObstacleSwitch : public ObstacleKind {
 public:
  void Trigger(Obstacle& o) const override;
};
