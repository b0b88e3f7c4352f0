/*
 * Drops, turns and then destroys the bridge, all started by a single landing.
 */
#include "world/obstacles/ObstacleBridge.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "run/GroundController.h"
#include "world/Obstacle.h"

void ObstacleBridge::Solid(Obstacle& o, const vp::Collision2D& contact) const {
  if (GroundController::DetectSide(contact) != Direction::DOWN) return;
  o.PlaySound();
  vp::Transform& t = o.transform();
  vp::DOMoveY(t, t.position().y - 10, 0.75f).SetDelay(0.1f).SetEase(vp::Ease::InSine);
  vp::DORotate(t, vp::Random::Range(0.0f, 175.0f), vp::Random::Range(0.15f, 0.35f))
      .SetDelay(0.25f)
      .SetEase(vp::Ease::InOutSine);
  vp::GameObject* go = o.gameObject();
  // Fires after both tweens are over: the drop ends at 0.85 s, the turn by 0.6 s.
  o.DelayAction(1.5f, [go] { vp::Engine::Get().Destroy(go); });
  // Ends RepeatOnStay; otherwise every step of standing would start the tweens again.
  o.SetWasEnable();
  o.TraceContact("collapsed");
}
