/*
 * Explode leads to SmashLook, which hides the box; Wave plays the burst without hiding it.
 */
#include "world/obstacles/ObstacleWoodBox.h"

#include "world/Obstacle.h"

void ObstacleWoodBox::Trigger(Obstacle& o) const {
  o.Explode();
  o.CutRate();
  o.Mission(MISSION_TYPE::SlowBy_WoodBox);
  o.SetWasEnable();
}

void ObstacleWoodBox::Wave(Obstacle& o) const {
  o.PlayAnim("explode", false, 1);
}

void ObstacleWoodBox::SmashLook(Obstacle& o) const {
  o.PlayAndHide("explode");
}
