/*
 * Passes the vine's rigid body to the player, which switches to its vine state.
 */
#include "world/obstacles/ObstacleVines.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "run/PlayerController.h"
#include "world/Obstacle.h"

void ObstacleVines::Solid(Obstacle& o, const vp::Collision2D&) const {
  PlayerController* p = Obstacle::Player();
  if (!p) return;
  // Tested before anything else, so a riding monkey doesn't use the vine up.
  if (p->usingBird || Obstacle::Surfing(*p) || p->usingSkateboard || p->usingRhino || p->usingFlyingCarpet ||
      p->usingJetpack || p->usingPogo)
    return;
  o.PlaySound();
  p->ChangeToVines(o.GetComponent<vp::Rigidbody2D>());
  o.PlayAnim("rotate", true, 1);
  o.SetWasEnable();
  o.TraceContact("grabbed");
}
