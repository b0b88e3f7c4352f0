#include "world/obstacles/ObstacleRiver.h"

#include "platform/physics/Collision2D.h"
#include "run/PlayerController.h"
#include "world/Obstacle.h"

namespace {
// The water surface line where splashes show.
constexpr float kSplashY = -3.3f;
}  // namespace

void ObstacleRiver::Solid(Obstacle& o, const vp::Collision2D& contact) const {
  PlayerController* p = Obstacle::Player();
  if (!p) return;
  if (p->usingSkateboard) return;
  float x = contact.contacts.empty() ? p->transform().position().x : contact.contacts[0].point.x;
  bool bounce = p->CheckWaterJump();
  if (p->usingRhino || bounce) {
    if (bounce) {
      p->Jump(p->jumpSpeed + 5);
      p->WaitWaterJump();
      o.TraceContact("bounced");
    } else {
      o.TraceContact("splashed");
    }
    o.PlaySound();
    o.SpawnEffect({x, kSplashY});
    return;
  }
  o.PlaySound();
  o.SpawnEffect({x, kSplashY});
  // The monkey sinks through the surface; it is solid again for whoever comes next.
  o.SetCollidersTrigger(true);
  o.Kill("River");
  o.DelayAction(1, [&o] { o.SetCollidersTrigger(false); });
}
