/*
 * Plays the touch sound, then leaves a routine to wait out the obstacle's own delay before the
 * burst, the mission credit and the trace.
 */
#include "world/obstacles/ObstacleChestnut.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/RoutineSystem.h"
#include "run/AnimationControl.h"
#include "run/PlayerController.h"
#include "run/RunSignals.h"
#include "world/Obstacle.h"

void ObstacleChestnut::Solid(Obstacle& o, const vp::Collision2D&) const {
  o.PlaySound();
  float wait = o.timeDestroy;
  Obstacle* self = &o;
  // Real time: the burst comes on time even while the game is paused.
  vp::StartRoutine(self, [self, wait]() -> vp::Routine {
    co_await vp::WaitForSecondsRealtime(wait);
    vp::GameObject* go = self->gameObject();
    // The object is destroyed when the animation ends, so without an AnimationControl it stays,
    // though the mission can still count.
    if (AnimationControl* a = go->GetComponent<AnimationControl>())
      a->Play("explode", false, 1, [go] { vp::Engine::Get().Destroy(go); });
    if (Obstacle::Player()) RunSignals::Get().missionCounted.Emit(MISSION_TYPE::Destroy_Chestnut, 1);
    self->TraceContact("smashed");
  });
}
