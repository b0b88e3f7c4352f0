/*
 * Keeps one value within its limits and mirrors it in the anchors of the fill and handle. Pointer
 * presses and drags become a 0..1 position along the slide area, then pass through
 * SetNormalizedValue and SetValue, which clamps, redraws and notifies. Loading only stores the
 * value; Start clamps it and places the visuals once the fields are set.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace vp {

void Slider::Serialize(Fields& f) {
  float v = value_;
  f("minValue", minValue)("maxValue", maxValue)("wholeNumbers", wholeNumbers)("interactable", interactable)(
      "direction", direction)("fillRect", fillRect)("handleRect", handleRect)("value", v);
  value_ = v;
}

void Slider::Start() {
  value_ = Clamp(value_);
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // std::clamp needs its bounds in order, and minValue may be the larger one.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  // Equal limits leave no range to divide by, so the position is taken as 0.
  return maxValue == minValue ? 0 : Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float t) {
  SetValue(Mathf::Lerp(minValue, maxValue, t));
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float old = value_;
  SetValueWithoutNotify(v);
  // Compared after clamping and rounding: with whole numbers, moving from 2.2 to 2.4 stays at 2
  // and notifies nobody.
  if (value_ == old) return;
  // Iterates over a copy, so a listener may add or remove listeners during the call.
  auto listeners = onValueChanged;
  for (auto& f : listeners)
    if (f) f(value_);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  int axis = vertical ? 1 : 0;
  auto set = [](Vec2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; };
  // Only the anchors on the sliding axis change. Reversed at t = 0.25, the fill spans 0.75 to 1
  // and the handle sits at 0.75.
  if (RectTransform* fill = fillRect.Get()) {
    set(fill->anchorMin, axis, reversed ? 1 - t : 0);
    set(fill->anchorMax, axis, reversed ? 1 : t);
  }
  if (RectTransform* h = handleRect.Get()) {
    float p = reversed ? 1 - t : t;
    set(h->anchorMin, axis, p);
    set(h->anchorMax, axis, p);
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  // The handle travels inside the handle's parent (the slide area), else the slider itself.
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect.Get())
    if (Transform* p = h->transform().parent()) area = p->gameObject()->GetComponent<RectTransform>();
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  Rect r = area->screenRect();
  bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  // An area without extent gives 0 instead of a division by zero.
  float t = vertical ? (r.h > 0 ? (screen.y - r.y) / r.h : 0) : (r.w > 0 ? (screen.x - r.x) / r.w : 0);
  t = Mathf::Clamp01(t);
  SetNormalizedValue(reversed ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (interactable) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (interactable) SetFromPointer(e.position);
}

}  // namespace vp
