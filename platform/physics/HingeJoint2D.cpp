/*
 * Keeps a Box2D revolute joint in line with the component's fields and enabled state. Joining the
 * world and changes to anchors or the connected body go through the system's Defer, with a handle
 * that skips a component destroyed in the meantime. Rebuild drops the old joint and makes a new
 * one from the fields, while limits and motor are written straight to the live joint.
 */
#include "platform/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace vp {
namespace {
b2Vec2 B2(Vec2 v) {
  return {v.x, v.y};
}
}  // namespace

HingeJoint2D::~HingeJoint2D() {
  if (registered_ && system_) system_->RemoveJoint(this);
}

void HingeJoint2D::Serialize(Fields& f) {
  f("connectedBody", connectedBody_)("anchor", anchor_)("connectedAnchor", connectedAnchor_)(
      "autoConfigureConnectedAnchor", autoConfigure_)("enableCollision", enableCollision_)(
      "useLimits", useLimits_)("limits", limits_)("useMotor", useMotor_)("motor", motor_);
}

void HingeJoint2D::OnEnable() {
  system_ = Engine::Get().System<PhysicsSystem>();
  Handle<HingeJoint2D> h(this);
  system_->Defer([h] {
    // Checked when the deferred call runs, since the component may have been disabled or
    // registered after it was queued.
    if (HingeJoint2D* j = h.Get())
      if (j->isActiveAndEnabled() && !j->registered_) j->system_->AddJoint(j);
  });
}

void HingeJoint2D::OnDisable() {
  if (!system_) return;
  // A component about to be destroyed cannot wait, because its handle may be empty by the time a
  // deferred call runs.
  if (gameObject()->isDestroying() || !system_->locked()) {
    system_->RemoveJoint(this);
    return;
  }
  Handle<HingeJoint2D> h(this);
  system_->Defer([h] {
    if (HingeJoint2D* j = h.Get())
      if (!j->isActiveAndEnabled() && j->registered_) j->system_->RemoveJoint(j);
  });
}

void HingeJoint2D::Rebuild() {
  if (!system_) return;
  b2World& world = system_->world();
  if (joint_) world.DestroyJoint(joint_);
  joint_ = nullptr;
  jointBodyA_ = jointBodyB_ = nullptr;
  // Past the cleanup above, so calling this on a disabled joint just removes it.
  if (!registered_ || !isActiveAndEnabled()) return;
  Rigidbody2D* own = GetComponent<Rigidbody2D>();
  if (!own || !own->body_) {
    if (!warned_) Log::Error("HingeJoint2D on \"", name(), "\" needs a Rigidbody2D on the same object");
    warned_ = true;
    return;
  }
  Rigidbody2D* other = connectedBody_.Get();
  if (other && !other->body_) return;  // connects once that body is in the world
  b2Body* self = own->body_;
  b2Body* target = other ? other->body_ : system_->groundBody();
  // Box2D does not allow a joint between a body and itself.
  if (target == self) return;
  Vec2 worldAnchor = transform().TransformPoint(anchor_);
  Vec2 worldConnected;
  if (autoConfigure_) {
    // Both anchors start at the same world point, so connecting does not pull the bodies together.
    // The computed value replaces the stored connectedAnchor_.
    worldConnected = worldAnchor;
    connectedAnchor_ = other ? other->transform().InverseTransformPoint(worldAnchor) : worldAnchor;
  } else {
    worldConnected = other ? other->transform().TransformPoint(connectedAnchor_) : connectedAnchor_;
  }
  // Box2D's body A is the connected side, so the joint angle is this body's turn relative to it.
  b2RevoluteJointDef d;
  d.bodyA = target;
  d.bodyB = self;
  d.localAnchorA = target->GetLocalPoint(B2(worldConnected));
  d.localAnchorB = self->GetLocalPoint(B2(worldAnchor));
  // The pose at connection counts as angle 0, and limits are measured from it. With this body at
  // 30 degrees and the other at 10, the reference is 20; turning this body to 50 then reads as 20.
  d.referenceAngle = self->GetAngle() - target->GetAngle();
  d.collideConnected = enableCollision_;
  d.enableLimit = useLimits_;
  d.lowerAngle = limits_.min * kDeg2Rad;
  d.upperAngle = limits_.max * kDeg2Rad;
  d.enableMotor = useMotor_;
  d.motorSpeed = motor_.motorSpeed * kDeg2Rad;
  d.maxMotorTorque = motor_.maxMotorTorque;
  d.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = static_cast<b2RevoluteJoint*>(world.CreateJoint(&d));
  jointBodyA_ = target;
  jointBodyB_ = self;
  // A sleeping body would not respond to the new joint until something else woke it.
  self->SetAwake(true);
}

void HingeJoint2D::ApplyLimitsAndMotor() {
  // Without a joint the values just stay in the fields, and Rebuild copies them later.
  if (!joint_) return;
  joint_->EnableLimit(useLimits_);
  joint_->SetLimits(limits_.min * kDeg2Rad, limits_.max * kDeg2Rad);
  joint_->EnableMotor(useMotor_);
  joint_->SetMotorSpeed(motor_.motorSpeed * kDeg2Rad);
  joint_->SetMaxMotorTorque(motor_.maxMotorTorque);
}

// Other setters call this with the current body just to queue a rebuild. While unregistered
// nothing is queued; the fields are read when the joint is built.
void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
  connectedBody_ = Handle<Rigidbody2D>(body);
  if (!registered_) return;
  Handle<HingeJoint2D> h(this);
  system_->Defer([h] {
    if (HingeJoint2D* j = h.Get()) j->Rebuild();
  });
}

void HingeJoint2D::SetAnchor(Vec2 a) {
  anchor_ = a;
  SetConnectedBody(connectedBody_.Get());
}

void HingeJoint2D::SetConnectedAnchor(Vec2 a) {
  connectedAnchor_ = a;
  // Otherwise the next Rebuild would overwrite the given point with the computed one.
  autoConfigure_ = false;
  SetConnectedBody(connectedBody_.Get());
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool a) {
  // Does not touch a live joint; the next Rebuild uses it.
  autoConfigure_ = a;
}

void HingeJoint2D::SetEnableCollision(bool e) {
  enableCollision_ = e;
  SetConnectedBody(connectedBody_.Get());
}

void HingeJoint2D::SetUseLimits(bool u) {
  useLimits_ = u;
  ApplyLimitsAndMotor();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D l) {
  limits_ = l;
  ApplyLimitsAndMotor();
}

void HingeJoint2D::SetUseMotor(bool u) {
  useMotor_ = u;
  ApplyLimitsAndMotor();
}

void HingeJoint2D::SetMotor(JointMotor2D m) {
  motor_ = m;
  ApplyLimitsAndMotor();
}

float HingeJoint2D::jointAngle() const {
  return joint_ ? joint_->GetJointAngle() * kRad2Deg : 0;
}
float HingeJoint2D::jointSpeed() const {
  return joint_ ? joint_->GetJointSpeed() * kRad2Deg : 0;
}

Vec2 HingeJoint2D::reactionForce() const {
  if (!joint_) return {};
  // Box2D turns its stored impulse into a force with the inverse time step: a step of 0.02 s gives
  // 50.
  b2Vec2 f = joint_->GetReactionForce(1.0f / Time::fixedDeltaTime());
  return {f.x, f.y};
}

}  // namespace vp
