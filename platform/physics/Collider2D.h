#pragma once
// Base of the 2D colliders. A collider puts its shapes on the nearest Rigidbody2D of its object
// or its parents; without one it sits on a static body of its own. It follows its object's
// transform (position, rotation and the scale of the whole parent chain), its object's layer
// (picked up every physics step, or at once through RefreshFilter) and its own fields. Moving
// it under another body (or off one) by re-parenting is noticed at the next step as well.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

class b2Body;
class b2Fixture;

namespace vp {

class Rigidbody2D;
class PhysicsSystem;
class PlatformEffector2D;
class ShapeContext;

class Collider2D : public Component {
 public:
  Collider2D() = default;
  ~Collider2D() override;

  // Fields: isTrigger, offset, usedByEffector, density, friction, bounciness.
  void Serialize(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  bool isTrigger() const { return isTrigger_; }
  // Switching at run time ends the current contacts of the old kind and begins new ones.
  void SetIsTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 o);
  // Lets a PlatformEffector2D on the same object decide this collider's contacts.
  bool usedByEffector() const { return usedByEffector_; }
  void SetUsedByEffector(bool used);
  float density() const { return density_; }
  void SetDensity(float d);
  float friction() const { return friction_; }
  void SetFriction(float f);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);

  Rigidbody2D* attachedRigidbody() const { return rb_; }
  // World-space box around the shapes; empty while the collider has none.
  Rect bounds() const;
  bool hasShapes() const { return !fixtures_.empty(); }
  int shapeCount() const { return static_cast<int>(fixtures_.size()); }
  bool OverlapPoint(Vec2 worldPoint) const;
  bool IsTouching(const Collider2D& other) const;
  bool IsTouchingLayers(unsigned layerMask = 0xFFFFFFFFu) const;
  // The layer the contact filter uses now (the object's layer as of the last refresh).
  int filterLayer() const { return layer_; }
  // Applies a change of the object's layer at once (otherwise the next physics step does).
  void RefreshFilter();
  // Rebuilds the shapes now; setters and transform changes do it by themselves.
  void Refresh();

 protected:
  // Adds the collider's shapes in its object's local space, offset included.
  virtual void BuildShapes(ShapeContext& ctx) const = 0;
  // Derived setters call this after changing a shape field.
  void ShapeChanged();

 private:
  friend class PhysicsSystem;
  friend class ContactTracker;
  friend class PlatformEffector2D;
  friend class Physics2D;

  bool isTrigger_ = false;
  Vec2 offset_;
  bool usedByEffector_ = false;
  float density_ = 1;
  float friction_ = 0.4f;
  float bounciness_ = 0;

  PhysicsSystem* system_ = nullptr;
  Rigidbody2D* rb_ = nullptr;
  b2Body* ownBody_ = nullptr;  // static body of a collider without a Rigidbody2D
  b2Body* body_ = nullptr;     // the body carrying the fixtures
  std::vector<b2Fixture*> fixtures_;
  PlatformEffector2D* effector_ = nullptr;
  int layer_ = 0;
  size_t index_ = 0;
  bool dirty_ = false;
  bool registered_ = false;
  // Placement relative to the body at the last build.
  Vec2 builtScale_;
  float builtRotation_ = 0;
  Vec2 builtPosition_;
};

}  // namespace vp
