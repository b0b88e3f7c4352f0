/*
 * Hands the touch straight to the obstacle's own Collision.
 */
#include "world/obstacles/ObstacleSwitch.h"

#include "world/Obstacle.h"

void ObstacleSwitch::Trigger(Obstacle& o) const {
  o.Collision();
}
