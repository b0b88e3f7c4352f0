/*
 * Stores the colour and hit flag, and tests points against the object's screen rectangle; without
 * a RectTransform nothing is hit.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace vp {

void Graphic::Serialize(Fields& f) {
  f("color", color)("raycastTarget", raycastTarget);
}

bool Graphic::Raycast(Vec2 p) const {
  Rect r;
  if (auto* rt = GetComponent<RectTransform>())
    r = rt->screenRect();
  else
    return false;
  return r.Contains(p);
}

}  // namespace vp
