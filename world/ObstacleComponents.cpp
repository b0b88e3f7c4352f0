/*
 * Registers Obstacle unless the name is taken, so repeated calls are harmless.
 */
#include "world/ObstacleComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "world/Obstacle.h"

void RegisterObstacleComponents() {
  if (!vp::ComponentRegistry::Has("Obstacle")) vp::ComponentRegistry::Register<Obstacle>("Obstacle");
}
