#include "world/obstacles/ObstacleVines.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "run/PlayerController.h"
#include "world/Obstacle.h"

namespace {
// The monkey's vine swing arrives with the rides; until it does, the grab only marks the vine.
template <class P>
bool Grab(P& p, vp::Rigidbody2D* body) {
  if constexpr (requires { p.ChangeToVines(body); }) {
    p.ChangeToVines(body);
    return true;
  } else {
    (void)p;
    (void)body;
    return false;
  }
}
}  // namespace

void ObstacleVines::Solid(Obstacle& o, const vp::Collision2D&) const {
  PlayerController* p = Obstacle::Player();
  if (!p) return;
  if (p->usingBird || Obstacle::Surfing(*p) || p->usingSkateboard || p->usingRhino || p->usingFlyingCarpet ||
      p->usingJetpack || p->usingPogo)
    return;
  o.PlaySound();
  Grab(*p, o.GetComponent<vp::Rigidbody2D>());
  o.PlayAnim("rotate", true, 1);
  o.SetWasEnable();
  o.TraceContact("grabbed");
}
