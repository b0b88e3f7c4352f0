/*
 * Works out slot positions afresh from the wheel's current rotation on each call, so no rounding
 * error builds up over a spin.
 */
#include "shop/SpinWheel.h"

#include <cmath>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

void SpinWheel::Serialize(vp::Fields& f) {
  f("wheel", wheel)("slots", slots)("radius", radius);
}

void SpinWheel::Place() {
  vp::GameObject* w = wheel.Get();
  vp::GameObject* s = slots.Get();
  if (!w || !s) return;
  const int n = s->transform().childCount();
  if (n == 0) return;
  const float turn = w->transform().localRotation();
  for (int i = 0; i < n; ++i) {
    auto* rt = s->transform().GetChild(i)->gameObject()->GetComponent<vp::RectTransform>();
    if (!rt) continue;
    // With 8 slots and the wheel at 90 degrees, slot 2 gets 90 - 90 + 90 = 90, straight up.
    const float deg = 90 - i * 360.0f / n + turn;
    const float rad = deg * 3.14159265f / 180;
    rt->anchoredPosition = {radius * std::cos(rad), radius * std::sin(rad)};
  }
}
