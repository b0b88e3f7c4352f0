/*
 * Runs one linear yoyo tween on the platform's local position, started in Start and tied to the
 * component as its target.
 */
#include "run/ForceGroundMove.h"

#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

void ForceGroundMove::Serialize(vp::Fields& f) {
  f("typeMove", typeMove)("Loop", Loop)("timeMove", timeMove)("duration", duration);
}

void ForceGroundMove::Start() {
  if (typeMove == GROUNDMOVE_TYPE::None || timeMove <= 0) return;
  vp::Transform& t = transform();
  // With the speed-based setting below, timeMove is a speed, not a time.
  vp::TweenHandle h = typeMove == GROUNDMOVE_TYPE::XMove ? vp::DOLocalMoveX(t, duration, timeMove)
                                                         : vp::DOLocalMoveY(t, duration, timeMove);
  // One there-and-back is two legs of the yoyo.
  h.SetSpeedBased()
      .SetEase(vp::Ease::Linear)
      .SetLoops(Loop < 0 ? -1 : Loop * 2, vp::LoopType::Yoyo)
      .SetTarget(this);
}

// Ends the tween by the same target, before its platform goes.
void ForceGroundMove::OnDestroy() {
  vp::Tweens::Kill(this);
}
