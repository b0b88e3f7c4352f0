/*
 * Settles a touch in a fixed order: who may pass, then sound and attack, then the kill. The
 * presets differ only in their Config.
 */
#include "world/obstacles/ObstacleHazard.h"

#include "run/PlayerController.h"
#include "world/Obstacle.h"

ObstacleHazard::Config ObstacleHazard::FireConfig() {
  return {true, true, true, "", 1, true, false, ""};
}
ObstacleHazard::Config ObstacleHazard::DoorConfig() {
  return {false, false, false, "", 1, true, false, ""};
}
ObstacleHazard::Config ObstacleHazard::TrapConfig() {
  return {true, true, true, "kep", 1, false, false, ""};
}
ObstacleHazard::Config ObstacleHazard::TreeMonsterConfig() {
  return {false, true, true, "tan cong", 2, false, true, "chet"};
}

void ObstacleHazard::Trigger(Obstacle& o) const {
  PlayerController* p = Obstacle::Player();
  if (!p) return;
  // Both passes return before the sound and the attack, so a hazard that lets the monkey through
  // doesn't react.
  if (config_.shieldPasses && p->usingProtect) return;
  if (config_.surfPasses && Obstacle::Surfing(*p)) return;
  if (config_.sound) o.PlaySound();
  if (!config_.attack.empty()) o.PlayAnim(config_.attack, false, config_.attackSpeed);
  // Fire and doors call Kill directly, so smashing doesn't help against them; traps and tree
  // monsters go through PlayerThowHandle.
  if (config_.killsOutright) {
    o.Kill(o.TypeName());
    // Fire burns on: the monkey falls through the flames rather than standing on them.
    if (o.obstacleType == ObstacleType::Fire) o.SetCollidersTrigger(true);
    return;
  }
  o.PlayerThowHandle();
}

void ObstacleHazard::Solid(Obstacle& o, const vp::Collision2D&) const {
  // Only the tree monster sets solidToo.
  if (config_.solidToo) Trigger(o);
}

void ObstacleHazard::SmashLook(Obstacle& o) const {
  if (!config_.deathLook.empty()) o.PlayAndHide(config_.deathLook);
}
