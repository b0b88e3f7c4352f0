#pragma once
// One ray cast result; converts to false when nothing was hit.
#include "platform/core/Math.h"

namespace vp {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;  // from the origin along the ray, world units
  float fraction = 0;  // distance / the distance asked for
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace vp
