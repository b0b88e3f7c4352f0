/*
 * Ties a collider's lifetime and settings to the fixtures that the physics system keeps for it.
 * Enabling registers the collider, disabling removes it, and the shape and material setters mark
 * it dirty and queue a rebuild. Queued work goes through PhysicsSystem::Defer as lambdas that hold
 * a Handle and check the collider's state again when they run. The queries read the current
 * fixtures and contacts directly.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PlatformEffector2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vp {

Collider2D::~Collider2D() {
  if (registered_ && system_) system_->RemoveCollider(this);
}

void Collider2D::Serialize(Fields& f) {
  f("isTrigger", isTrigger_)("offset", offset_)("usedByEffector", usedByEffector_)("density", density_)(
      "friction", friction_)("bounciness", bounciness_);
}

void Collider2D::OnEnable() {
  system_ = Engine::Get().System<PhysicsSystem>();
  Handle<Collider2D> h(this);
  // The object may be destroyed, disabled or already registered by the time this runs, hence the
  // three checks.
  system_->Defer([h] {
    if (Collider2D* c = h.Get())
      if (c->isActiveAndEnabled() && !c->registered_) c->system_->AddCollider(c);
  });
}

void Collider2D::OnDisable() {
  if (!system_) return;
  // A collider being destroyed is removed at once, since a queued call could find its handle
  // empty. Otherwise a locked system postpones the removal, and a collider enabled again meanwhile
  // is left alone.
  if (gameObject()->isDestroying() || !system_->locked()) {
    system_->RemoveCollider(this);
    return;
  }
  Handle<Collider2D> h(this);
  system_->Defer([h] {
    if (Collider2D* c = h.Get())
      if (!c->isActiveAndEnabled() && c->registered_) c->system_->RemoveCollider(c);
  });
}

// Each call queues a job, but a job does nothing once dirty_ is clear.
void Collider2D::ShapeChanged() {
  if (!registered_) return;
  dirty_ = true;
  Handle<Collider2D> h(this);
  system_->Defer([h] {
    if (Collider2D* c = h.Get())
      if (c->dirty_) c->system_->RebuildCollider(c);
  });
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vec2 o) {
  offset_ = o;
  ShapeChanged();
}

void Collider2D::SetUsedByEffector(bool used) {
  usedByEffector_ = used;
  // Cleared first, so effector_ stays null unless an enabled effector sits on the same object.
  effector_ = nullptr;
  if (used)
    if (auto* e = GetComponent<PlatformEffector2D>(); e && e->isActiveAndEnabled()) effector_ = e;
}

void Collider2D::SetDensity(float d) {
  density_ = d;
  ShapeChanged();
}

void Collider2D::SetFriction(float f) {
  friction_ = f;
  ShapeChanged();
}

void Collider2D::SetBounciness(float b) {
  bounciness_ = b;
  ShapeChanged();
}

Rect Collider2D::bounds() const {
  if (fixtures_.empty()) return {};
  // Measured where the transform is now: a moved object's body only follows at the next step.
  const Transform& owner = rb_ ? rb_->transform() : transform();
  b2Transform at(b2Vec2(owner.position().x, owner.position().y), b2Rot(owner.rotation() * kDeg2Rad));
  b2AABB box;
  // The box starts inside out so that the first Combine replaces both corners: a shape spanning x
  // 1 to 3 gives min(max, 1) = 1 and max(-max, 3) = 3.
  box.lowerBound.Set(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
  box.upperBound = -box.lowerBound;
  for (b2Fixture* f : fixtures_) {
    const b2Shape* s = f->GetShape();
    for (int32 i = 0; i < s->GetChildCount(); ++i) {
      b2AABB a;
      s->ComputeAABB(&a, at, i);
      box.Combine(a);
    }
  }
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
          box.upperBound.y - box.lowerBound.y};
}

bool Collider2D::OverlapPoint(Vec2 p) const {
  return std::any_of(fixtures_.begin(), fixtures_.end(), [&](b2Fixture* f) {
    // Tests against the body's transform, whereas bounds() uses the object's current one.
    return f->TestPoint({p.x, p.y});
  });
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return system_ && registered_ && system_->contacts().IsTouching(this, &other);
}

bool Collider2D::IsTouchingLayers(unsigned layerMask) const {
  if (!body_) return false;
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    const Collider2D* a = ContactTracker::ColliderOf(c->GetFixtureA());
    const Collider2D* b = ContactTracker::ColliderOf(c->GetFixtureB());
    // The body may carry other colliders' fixtures, so contacts without this collider on either
    // side are skipped.
    const Collider2D* other = a == this ? b : b == this ? a : nullptr;
    if (other && (layerMask >> other->layer_ & 1u)) return true;
  }
  return false;
}

void Collider2D::RefreshFilter() {
  if (!registered_) return;
  Handle<Collider2D> h(this);
  system_->Defer([h] {
    Collider2D* c = h.Get();
    if (!c || !c->registered_) return;
    c->system_->ApplyLayer(c);
  });
}

void Collider2D::Refresh() {
  ShapeChanged();
}

}  // namespace vp
