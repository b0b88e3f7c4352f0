/*
 * Tests whether a screen point falls on a world surface, and numbers surfaces as they are enabled
 * so that ties in priority can be settled.
 */
#include "platform/ui/TouchSurface.h"

#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace vp {

namespace {
uint64_t gSerial = 0;
}

void TouchSurface::Serialize(Fields& f) {
  f("fullScreen", fullScreen)("size", size)("priority", priority)("acceptDrag", acceptDrag);
}

void TouchSurface::OnEnable() {
  serial_ = ++gSerial;
}

bool TouchSurface::Hit(Vec2 screenPoint) const {
  if (fullScreen) return true;
  Camera* cam = Camera::main();
  if (!cam) return false;
  // Testing in local space makes the box follow the object's transform.
  Vec2 local = transform().InverseTransformPoint(cam->ScreenToWorldPoint(screenPoint));
  return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

}  // namespace vp
