/*
 * Gives game code a rigidbody whose fields hold its state while no Box2D body exists and feed that
 * body once there is one. OnEnable and OnDisable have PhysicsSystem create and remove it. Changes
 * of type and of the simulated flag are deferred while the system is locked, whereas velocity,
 * damping and mass setters act at once. MovePosition and MoveRotation only leave a target for the
 * next step when a body exists.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"

namespace vp {
namespace {
b2Vec2 B2(Vec2 v) {
  return {v.x, v.y};
}
Vec2 V(b2Vec2 v) {
  return {v.x, v.y};
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (body_ && system_) system_->RemoveBody(this);
}

void Rigidbody2D::Serialize(Fields& f) {
  f("bodyType", bodyType_)("mass", mass_)("useAutoMass", useAutoMass_)("gravityScale", gravityScale_)(
      "drag", drag_)("angularDrag", angularDrag_)("freezeRotation", freezeRotation_)("simulated", simulated_)(
      "bullet", bullet_)("velocity", velocity_)("angularVelocity", angularVelocity_);
}

void Rigidbody2D::OnEnable() {
  system_ = Engine::Get().System<PhysicsSystem>();
  // The operation may run only after the hooks, when the component can be gone or disabled again;
  // hence the handle and the second look at its state.
  Handle<Rigidbody2D> h(this);
  system_->Defer([h] {
    if (Rigidbody2D* rb = h.Get())
      if (rb->isActiveAndEnabled() && !rb->body_) rb->system_->AddBody(rb);
  });
}

void Rigidbody2D::OnDisable() {
  if (!system_) return;
  // An object being destroyed is taken out at once, because the handle might no longer lead to it
  // when the queue runs.
  if (gameObject()->isDestroying() || !system_->locked()) {
    system_->RemoveBody(this);
    return;
  }
  Handle<Rigidbody2D> h(this);
  system_->Defer([h] {
    if (Rigidbody2D* rb = h.Get())
      if (!rb->isActiveAndEnabled() && rb->body_) rb->system_->RemoveBody(rb);
  });
}

void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  body_->ResetMassData();
  if (useAutoMass_) return;
  b2MassData md;
  body_->GetMassData(&md);
  float m = std::max(mass_, 1e-4f);
  float cc = b2Dot(md.center, md.center);
  float centreI = md.I - md.mass * cc;
  float k = md.mass > 0 ? m / md.mass : 1;
  md.I = centreI * k + m * cc;
  md.mass = m;
  body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  if (!system_) return;
  Handle<Rigidbody2D> h(this);
  system_->Defer([h] {
    Rigidbody2D* rb = h.Get();
    if (!rb || !rb->body_) return;
    // The type is read when the operation runs, so several changes within one hook end in the last
    // one.
    b2BodyType t = rb->bodyType_ == RigidbodyType2D::Static      ? b2_staticBody
                   : rb->bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                 : b2_dynamicBody;
    if (rb->body_->GetType() == t) return;
    rb->body_->SetType(t);
    // SetType drops the body's contacts and only finds them again at the end of the next step;
    // finding them now lets an ongoing contact carry on instead of exiting and entering again.
    const_cast<b2ContactManager&>(rb->system_->world().GetContactManager()).FindNewContacts();
    rb->ApplyMass();
    if (t != b2_staticBody) rb->body_->SetAwake(true);
  });
}

Vec2 Rigidbody2D::velocity() const {
  return body_ ? V(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(B2(v));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  // Box2D would still turn a fixed-rotation body whose angular velocity is set directly.
  angularVelocity_ = freezeRotation_ ? 0 : degreesPerSecond;
  if (body_) body_->SetAngularVelocity(angularVelocity_ * kDeg2Rad);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_) {
    // With no body an impulse goes straight into the stored velocity: (6, 0) at mass 2 adds (3,
    // 0). A continuous force has no step to act over and is dropped.
    if (mode == ForceMode2D::Impulse && bodyType_ == RigidbodyType2D::Dynamic)
      velocity_ += force / std::max(mass_, 1e-4f);
    return;
  }
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(B2(force), true);
  else
    body_->ApplyForceToCenter(B2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulse(B2(force), B2(worldPoint), true);
  else
    body_->ApplyForce(B2(force), B2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

void Rigidbody2D::SetGravityScale(float s) {
  gravityScale_ = s;
  if (!body_) return;
  body_->SetGravityScale(s);
  if (body_->GetType() == b2_dynamicBody) body_->SetAwake(true);
}

void Rigidbody2D::SetDrag(float d) {
  drag_ = d;
  if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::SetAngularDrag(float d) {
  angularDrag_ = d;
  if (body_) body_->SetAngularDamping(d);
}

float Rigidbody2D::mass() const {
  // Box2D reports zero mass for static and kinematic bodies, so these answer with the stored
  // value.
  return body_ && body_->GetType() == b2_dynamicBody ? body_->GetMass() : mass_;
}

void Rigidbody2D::SetMass(float m) {
  mass_ = std::max(m, 1e-4f);
  ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool a) {
  useAutoMass_ = a;
  ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool f) {
  freezeRotation_ = f;
  if (!body_) return;
  body_->SetFixedRotation(f);  // resets the mass data
  ApplyMass();
}

void Rigidbody2D::SetSimulated(bool s) {
  if (s == simulated_) return;
  simulated_ = s;
  if (!system_) return;
  Handle<Rigidbody2D> h(this);
  system_->Defer([h] {
    if (Rigidbody2D* rb = h.Get())
      if (rb->body_ && rb->body_->IsEnabled() != rb->simulated_) rb->body_->SetEnabled(rb->simulated_);
  });
}

void Rigidbody2D::SetBullet(bool b) {
  bullet_ = b;
  if (body_) body_->SetBullet(b);
}

Vec2 Rigidbody2D::position() const {
  // The body's pose wins over the transform, so a transform moved by hand shows here only after
  // the next sync.
  return body_ ? V(body_->GetPosition()) : transform().position();
}

void Rigidbody2D::SetPosition(Vec2 p) {
  transform().SetPosition(p);
  if (!body_) return;
  body_->SetTransform(B2(p), body_->GetAngle());
  if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  // Marks the transform as already pushed, so SyncTransforms does not set the body a second time.
  syncedVersion_ = transform().version();
}

float Rigidbody2D::rotation() const {
  return body_ ? body_->GetAngle() * kRad2Deg : transform().rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
  transform().SetRotation(degrees);
  if (!body_) return;
  body_->SetTransform(body_->GetPosition(), degrees * kDeg2Rad);
  if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  syncedVersion_ = transform().version();
}

// With a body this only notes the target; SyncBeforeStep uses it for one step, and a later call
// before then replaces it.
void Rigidbody2D::MovePosition(Vec2 p) {
  if (!body_) {
    transform().SetPosition(p);
    return;
  }
  hasMove_ = true;
  moveTarget_ = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (freezeRotation_) return;
  if (!body_) {
    transform().SetRotation(degrees);
    return;
  }
  hasMoveRotation_ = true;
  moveRotation_ = degrees;
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

bool Rigidbody2D::IsAwake() const {
  return body_ && body_->IsAwake();
}

Vec2 Rigidbody2D::GetPoint(Vec2 worldPoint) const {
  return body_ ? V(body_->GetLocalPoint(B2(worldPoint))) : transform().InverseTransformPoint(worldPoint);
}

Vec2 Rigidbody2D::GetRelativePoint(Vec2 localPoint) const {
  return body_ ? V(body_->GetWorldPoint(B2(localPoint))) : transform().TransformPoint(localPoint);
}

}  // namespace vp
