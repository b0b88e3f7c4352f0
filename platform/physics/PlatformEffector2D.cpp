/*
 * While enabled, links itself to the colliders on its object that ask for an effector and
 * registers with the physics system, which watches its fields for changes at each sync.
 */
#include "platform/physics/PlatformEffector2D.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace vp {

void PlatformEffector2D::Serialize(Fields& f) {
  f("useOneWay", useOneWay)("surfaceArc", surfaceArc)("useColliderMask", useColliderMask)(
      "colliderMask", colliderMask)("rotationalOffset", rotationalOffset);
}

void PlatformEffector2D::OnEnable() {
  Relink(true);
  Engine::Get().System<PhysicsSystem>()->AddEffector(this);
}

void PlatformEffector2D::OnDisable() {
  // Unlinks first, so that no collider still points at this effector when RemoveEffector wakes the
  // bodies touching them.
  Relink(false);
  if (auto* sys = Engine::Get().FindSystem<PhysicsSystem>()) sys->RemoveEffector(this);
}

void PlatformEffector2D::Relink(bool on) {
  // Colliders also look the effector up when they build their shapes.
  for (Collider2D* c : gameObject()->GetComponents<Collider2D>()) {
    if (on && c->usedByEffector())
      c->effector_ = this;
    else if (c->effector_ == this)
      c->effector_ = nullptr;
  }
}

}  // namespace vp
