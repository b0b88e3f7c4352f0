/*
 * Makes the rigidbody, collider, effector and hinge classes known to the component registry in one
 * call, so that they can be found by type name; no component is created here.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PlatformEffector2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vp {

void RegisterPhysicsComponents() {
  // The string is what scene data stores, so it has to stay the same even if the C++ class is
  // renamed.
  ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
  ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
  ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
  ComponentRegistry::Register<CapsuleCollider2D>("CapsuleCollider2D");
  ComponentRegistry::Register<EdgeCollider2D>("EdgeCollider2D");
  ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
  ComponentRegistry::Register<PlatformEffector2D>("PlatformEffector2D");
  ComponentRegistry::Register<HingeJoint2D>("HingeJoint2D");
}

}  // namespace vp
