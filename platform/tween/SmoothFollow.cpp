/*
 * Moves the object toward the target's position plus an offset. LateUpdate and FixedUpdate both
 * lead to Step, and inFixedUpdate lets just one of them through.
 */
#include "platform/tween/SmoothFollow.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace vp {

void SmoothFollow::Serialize(Fields& f) {
  f("target", target)("offset", offset)("smoothTime", smoothTime)("followX", followX)("followY", followY);
  f("maxSpeed", maxSpeed)("inFixedUpdate", inFixedUpdate)("unscaledTime", unscaledTime);
}

void SmoothFollow::Follow(GameObject* t, float smooth) {
  target = Handle<GameObject>(t);
  smoothTime = smooth;
}

void SmoothFollow::LateUpdate() {
  if (!inFixedUpdate) Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void SmoothFollow::FixedUpdate() {
  if (inFixedUpdate) Step(Time::fixedDeltaTime());
}

void SmoothFollow::Step(float dt) {
  GameObject* t = target.Get();
  // With a zero time step, position and velocity stay as they are.
  if (!t || dt <= 0) return;
  Vec2 goal = t->transform().position() + offset;
  Vec2 p = transform().position();
  // velocity_ carries over between steps, which keeps the motion smooth. An axis that is switched
  // off keeps its current coordinate.
  if (followX) p.x = Mathf::SmoothDamp(p.x, goal.x, velocity_.x, smoothTime, dt, maxSpeed);
  if (followY) p.y = Mathf::SmoothDamp(p.y, goal.y, velocity_.y, smoothTime, dt, maxSpeed);
  transform().SetPosition(p);
}

}  // namespace vp
