/*
 * Trigger loops the shake and takes its mission from the obstacle; Wave plays it once.
 */
#include "world/obstacles/ObstacleBush.h"

#include "world/Obstacle.h"

void ObstacleBush::Trigger(Obstacle& o) const {
  o.PlayAnim("vacham", true, 1);
  o.CutRate();
  o.SetWasEnable();
  o.Mission(o.missionType);
}

void ObstacleBush::Wave(Obstacle& o) const {
  o.PlayAnim("vacham", false, 1);
}
