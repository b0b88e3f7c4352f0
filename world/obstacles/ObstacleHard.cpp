/*
 * Routes hits to PlayerThowHandle, with the stored type exempting cliffs from the trigger and the
 * smash look.
 */
#include "world/obstacles/ObstacleHard.h"

#include "run/GroundController.h"
#include "world/Obstacle.h"

void ObstacleHard::Trigger(Obstacle& o) const {
  // A cliff has no trigger area of its own.
  if (type_ != ObstacleType::Cliff) o.PlayerThowHandle();
}

void ObstacleHard::Solid(Obstacle& o, const vp::Collision2D& contact) const {
  // Other sides do nothing, but RepeatOnStay tests the side again each step.
  if (GroundController::DetectSide(contact) == Direction::LEFT) o.PlayerThowHandle();
}

void ObstacleHard::Wave(Obstacle& o) const {
  o.PlayAnim("explode", false, 1);
}

void ObstacleHard::SmashLook(Obstacle& o) const {
  if (type_ != ObstacleType::Cliff) o.PlayAndHide("explode");
}
