/*
 * Holds a runner's settings and answers two ground questions from one foot point: a circle for
 * contact, a longer ray for ground close below.
 */
#include "world/BotController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "run/AnimationControl.h"

void BotController::Serialize(vp::Fields& f) {
  f("rigid", rigid)("gravity", gravity)("BotState", BotState)("runSpeed", runSpeed)("jumpSpeed", jumpSpeed)(
      "distanceSteps", distanceSteps)("runSpeeds", runSpeeds)("animator", animator)(
      "groundCheck", groundCheck)("groundedRadius", groundedRadius)("whatIsGround", whatIsGround)(
      "bodyCollider", bodyCollider)("soundJump", soundJump)("soundDown", soundDown)(
      "soundComplete", soundComplete)("soundFail", soundFail);
}

void BotController::Start() {
  // Gravity belongs to the whole physics world, so this changes it for other bodies too, and the
  // last runner to start decides.
  vp::Physics2D::SetGravity(gravity);
}

vp::Vec2 BotController::GroundCheckPoint() const {
  return transform().TransformPoint(groundCheck);
}

bool BotController::isGrounded() const {
  return vp::Physics2D::OverlapCircle(GroundCheckPoint(), groundedRadius, whatIsGround) != nullptr;
}

bool BotController::isGroundedToRun() const {
  // Straight down in the world, however the runner is turned. A radius of 0.2 gives a ray of 3.2,
  // so it can hit before the circle touches.
  return static_cast<bool>(
      vp::Physics2D::Raycast(GroundCheckPoint(), {0, -1}, groundedRadius + 3, whatIsGround));
}
