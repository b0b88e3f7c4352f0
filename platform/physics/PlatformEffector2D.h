#pragma once
// One-way platform. Decides the solid contacts of the colliders on its object that have
// usedByEffector set:
// - a contact whose other collider's layer is not in colliderMask (with useColliderMask) lets
//   that body through, even one standing on the platform;
// - with useOneWay, a contact is solid only when it starts with its normal (platform towards
//   the other body) inside surfaceArc around the platform's up direction (the object's rotation
//   plus rotationalOffset) and the other body is not moving up through it; so landing from
//   above holds, jumping up from below or running in from the side passes;
// - a contact that started as pass-through stays so until the bodies no longer touch, so
//   restoring the mask while a body is inside the platform does not pop it out.
// The fields may be changed at any time; the next physics step applies them (and wakes the
// bodies touching the platform, so a sleeping body standing on it falls through too).
// Trigger contacts are not affected.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/physics/LayerMask.h"

namespace vp {

class PlatformEffector2D : public Component {
 public:
  // Fields: useOneWay, surfaceArc, useColliderMask, colliderMask, rotationalOffset.
  void Serialize(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  bool useOneWay = true;
  float surfaceArc = 180;  // degrees
  bool useColliderMask = true;
  LayerMask colliderMask = LayerMask::Everything;  // read every physics step
  float rotationalOffset = 0;                      // degrees, added to the object's rotation

 private:
  friend class PhysicsSystem;
  void Relink(bool on);
  // What the physics step last saw; a change wakes the bodies resting on the platform.
  unsigned seenMask_ = LayerMask::Everything;
  bool seenOneWay_ = true, seenUseMask_ = true;
};

}  // namespace vp
