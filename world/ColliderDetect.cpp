/*
 * Relays both kinds of contact one level up the hierarchy, calling the same callback on each
 * enabled component of the parent; a parent that relays too passes the contact on further.
 */
#include "world/ColliderDetect.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"

namespace {
// Null at the hierarchy's root, which both callers take as nobody to notify.
vp::GameObject* Parent(vp::Component& c) {
  vp::GameObject* go = c.gameObject();
  vp::Transform* p = go ? go->transform().parent() : nullptr;
  return p ? p->gameObject() : nullptr;
}
}  // namespace

void ColliderDetect::OnTriggerEnter2D(vp::Collider2D& other) {
  vp::GameObject* parent = Parent(*this);
  if (!parent || !parent->activeInHierarchy()) return;
  for (vp::Component* c : parent->GetComponents<vp::Component>())
    if (c->enabled()) c->OnTriggerEnter2D(other);
}

void ColliderDetect::OnCollisionEnter2D(const vp::Collision2D& collision) {
  vp::GameObject* parent = Parent(*this);
  if (!parent || !parent->activeInHierarchy()) return;
  for (vp::Component* c : parent->GetComponents<vp::Component>())
    if (c->enabled()) c->OnCollisionEnter2D(collision);
}
