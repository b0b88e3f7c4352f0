/*
 * Keeps two flags from pointer events, pressed_ and inside_, and lets Refresh() derive tint and
 * scale from them. Clicks take a separate path through OnPointerClick to Press(), which plays the
 * sound, sends the data's messages and then runs the listeners.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UISystem.h"

namespace vp {

void Button::Serialize(Fields& f) {
  f("interactable", interactable)("normalColor", normalColor)("pressedColor", pressedColor)(
      "disabledColor", disabledColor)("pressedScale", pressedScale)("clickSound", clickSound)(
      "targetGraphic", targetGraphic)("onClickMessages", onClickMessages);
}

Graphic* Button::target() const {
  return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
}

void Button::Start() {
  Refresh();
}

// The button looks down only while held with the pointer over it. Sliding off restores it but
// leaves pressed_ set, so sliding back shrinks it again.
void Button::Refresh() {
  bool down = interactable && pressed_ && inside_;
  if (Graphic* g = target()) g->tint = !interactable ? disabledColor : down ? pressedColor : normalColor;
  // Scale only changes on press and release, so tweens may animate it the rest of the time.
  if (down && !shrunk_) {
    // A scale of 2 shrinks to 2 * 0.94 = 1.88 and returns to 2 on release. shrunk_ stops a second
    // Refresh() during the press from taking 1.88 as the base.
    baseScale_ = transform().localScale();
    transform().SetLocalScale(baseScale_ * pressedScale);
    shrunk_ = true;
  } else if (!down && shrunk_) {
    transform().SetLocalScale(baseScale_);
    shrunk_ = false;
  }
}

// interactable is a plain field, so setting it to false triggers no Refresh(); the disabled tint
// is applied here every frame instead.
void Button::LateUpdate() {
  if (Graphic* g = target(); g && !interactable) g->tint = disabledColor;
}

void Button::OnDisable() {
  // Ends a press in progress, so the scale is restored and the button does not come back held.
  pressed_ = inside_ = false;
  Refresh();
}

void Button::OnPointerDown(PointerEventData&) {
  if (!interactable) return;
  pressed_ = inside_ = true;
  Refresh();
}

void Button::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  Refresh();
}

void Button::OnPointerEnter(PointerEventData&) {
  inside_ = true;
  Refresh();
}

void Button::OnPointerExit(PointerEventData&) {
  inside_ = false;
  Refresh();
}

void Button::OnPointerClick(PointerEventData&) {
  if (interactable && isActiveAndEnabled()) Press();
}

void Button::Press() {
  if (!clickSound.empty()) UISystem::PlaySound(clickSound);
  Handle<Button> self(this);
  for (auto& m : onClickMessages)
    if (GameObject* go = m.target.Get()) go->SendMessage(m.message);
  // A listener may add another or destroy the button, which would invalidate the member vector
  // during the loop, so a copy is walked. Listeners added now first run on the next click.
  auto listeners = onClick;
  for (auto& f : listeners) {
    if (!self) break;  // a listener destroyed the button
    if (f) f();
  }
}

}  // namespace vp
