#pragma once
// A 2D physics body. The Box2D body lives here and nowhere else; its shapes are the Collider2D
// components on this object and on children without a body of their own. Values set before
// the body exists (scene data, an inactive object) are applied when it is made.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

class b2Body;

namespace vp {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
VP_ENUM_NAMES(RigidbodyType2D, "Dynamic", "Kinematic", "Static")

enum class ForceMode2D { Force, Impulse };
VP_ENUM_NAMES(ForceMode2D, "Force", "Impulse")

class Collider2D;
class PhysicsSystem;

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  // Fields: bodyType, mass, useAutoMass, gravityScale, drag, angularDrag, freezeRotation,
  // simulated, bullet, velocity, angularVelocity.
  void Serialize(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  // Takes effect at once, or right after the contact callbacks when asked inside one.
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool k) { SetBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float s);
  float drag() const { return drag_; }  // linear damping
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  // The body's mass; with useAutoMass it comes from the colliders' areas and densities.
  float mass() const;
  void SetMass(float m);
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool a);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool f);
  // A body that is not simulated has no contacts and does not move.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool s);
  bool bullet() const { return bullet_; }
  void SetBullet(bool b);

  // The body's world position and rotation (degrees); setting them teleports the body.
  Vec2 position() const;
  void SetPosition(Vec2 p);
  float rotation() const;
  void SetRotation(float degrees);
  // Moves the body to `p` during the next physics step (kinematic bodies push what they meet).
  // Box2D moves a body at most 2 units per step, so longer moves take several steps.
  void MovePosition(Vec2 p);
  void MoveRotation(float degrees);

  void WakeUp();
  void Sleep();
  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }

  Vec2 GetPoint(Vec2 worldPoint) const;          // world → body local
  Vec2 GetRelativePoint(Vec2 localPoint) const;  // body local → world
  const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

 private:
  friend class PhysicsSystem;
  friend class HingeJoint2D;
  void ApplyMass();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  bool useAutoMass_ = false;
  float gravityScale_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool simulated_ = true;
  bool bullet_ = false;
  Vec2 velocity_;  // while there is no body
  float angularVelocity_ = 0;

  PhysicsSystem* system_ = nullptr;
  b2Body* body_ = nullptr;
  size_t index_ = 0;  // in the system's body list
  unsigned syncedVersion_ = ~0u;
  std::vector<Collider2D*> colliders_;
  bool hasMove_ = false, hasMoveRotation_ = false, moveRestore_ = false;
  Vec2 moveTarget_;
  float moveRotation_ = 0;
  Vec2 savedVelocity_;
  float savedAngular_ = 0;
};

}  // namespace vp
