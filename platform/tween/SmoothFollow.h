#pragma once
// Pulls its object toward a target with critically damped smoothing (Mathf::SmoothDamp) on
// each axis, every frame (or every physics step). Stops following when the target is gone.
//   AddComponent<SmoothFollow>()->Follow(monkey, 1.0f);
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace vp {

class GameObject;

class SmoothFollow : public Component {
 public:
  Handle<GameObject> target;
  Vec2 offset;
  float smoothTime = 1;
  bool followX = true;
  bool followY = true;
  float maxSpeed = 1e30f;
  bool inFixedUpdate = false;
  bool unscaledTime = false;

  void Follow(GameObject* t, float smooth);
  Vec2 velocity() const { return velocity_; }

  void Serialize(Fields& f) override;
  void LateUpdate() override;
  void FixedUpdate() override;

 private:
  void Step(float dt);
  Vec2 velocity_;
};

}  // namespace vp
