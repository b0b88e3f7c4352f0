/*
 * Sets no wasEnable, so each new trigger slows the monkey and counts the mission again.
 */
#include "world/obstacles/ObstacleSpiderweb.h"

#include "world/Obstacle.h"

void ObstacleSpiderweb::Trigger(Obstacle& o) const {
  o.PlaySound();
  o.CutRate();
  o.PlayAnim("animation", false, 2);
  o.Mission(MISSION_TYPE::SlowBy_Spiderweb);
}

void ObstacleSpiderweb::Wave(Obstacle& o) const {
  o.PlayAnim("animation", false, 1);
}

void ObstacleSpiderweb::SmashLook(Obstacle& o) const {
  o.PlayAnim("animation", false, 1);
}
