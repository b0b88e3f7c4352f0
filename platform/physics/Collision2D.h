#pragma once
// What a solid contact hands to OnCollisionEnter2D/Stay2D/Exit2D. Seen from the receiver:
// `collider` and `gameObject` are the other side, `otherCollider` is the receiver's own
// collider, and every normal points from the other collider towards the receiver.
#include <vector>

#include "platform/core/Math.h"

namespace vp {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;
  float separation = 0;  // negative while overlapping
};

struct Collision2D {
  Collider2D* collider = nullptr;        // the other collider
  Collider2D* otherCollider = nullptr;   // the receiver's collider
  Rigidbody2D* rigidbody = nullptr;      // the other collider's body (null for a static collider)
  GameObject* gameObject = nullptr;      // the other collider's object
  std::vector<ContactPoint2D> contacts;  // empty on exit
  Vec2 relativeVelocity;                 // other body's velocity minus the receiver's
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace vp
