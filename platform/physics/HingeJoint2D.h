#pragma once
// A pin between this object's Rigidbody2D and connectedBody (or a fixed point in the world when
// there is none). Changing connectedBody or enabling/disabling the component connects and
// disconnects at run time.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class b2Body;
class b2RevoluteJoint;

namespace vp {

class Rigidbody2D;
class PhysicsSystem;

struct JointAngleLimits2D {
  float min = 0;    // degrees
  float max = 359;  // degrees
  void Serialize(Fields& f) { f("min", min)("max", max); }
};

struct JointMotor2D {
  float motorSpeed = 0;  // degrees per second
  float maxMotorTorque = 10000;
  void Serialize(Fields& f) { f("motorSpeed", motorSpeed)("maxMotorTorque", maxMotorTorque); }
};

class HingeJoint2D : public Component {
 public:
  ~HingeJoint2D() override;
  // Fields: connectedBody, anchor, connectedAnchor, autoConfigureConnectedAnchor,
  // enableCollision, useLimits, limits, useMotor, motor.
  void Serialize(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  Rigidbody2D* connectedBody() const { return connectedBody_.Get(); }
  void SetConnectedBody(Rigidbody2D* body);
  // Local point on this body.
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 a);
  // Local point on the connected body, or a world point without one. With
  // autoConfigureConnectedAnchor it is worked out from the anchor when the joint connects.
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 a);
  bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
  void SetAutoConfigureConnectedAnchor(bool a);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool e);

  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool u);
  JointAngleLimits2D limits() const { return limits_; }
  void SetLimits(JointAngleLimits2D l);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool u);
  JointMotor2D motor() const { return motor_; }
  void SetMotor(JointMotor2D m);

  // True while the Box2D joint exists (enabled, with a body on this object).
  bool isConnected() const { return joint_ != nullptr; }
  float jointAngle() const;  // degrees
  float jointSpeed() const;  // degrees per second
  Vec2 reactionForce() const;

 private:
  friend class PhysicsSystem;
  void Rebuild();
  void ApplyLimitsAndMotor();

  Handle<Rigidbody2D> connectedBody_;
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  bool autoConfigure_ = true;
  bool enableCollision_ = false;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  bool useMotor_ = false;
  JointMotor2D motor_;

  PhysicsSystem* system_ = nullptr;
  b2RevoluteJoint* joint_ = nullptr;
  b2Body* jointBodyA_ = nullptr;
  b2Body* jointBodyB_ = nullptr;
  bool registered_ = false;
  bool warned_ = false;
};

}  // namespace vp
