/*
 * Scales a pop-up's "Body" child up on each opening; without such a child the pop-up simply
 * appears at once.
 */
#include "menus/PopupPanel.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

void PopupPanel::Serialize(vp::Fields& f) {
  f("fromScale", fromScale)("seconds", seconds);
}

void PopupPanel::OnEnable() {
  vp::Transform* body = transform().Find("Body");
  if (!body) return;
  // Ended first, so that two tweens don't pull on the same scale.
  vp::Tweens::Kill(this);
  body->SetLocalScale({fromScale, fromScale});
  vp::DOScale(*body, 1.0f, seconds).SetEase(vp::Ease::OutBack).SetUpdate(true).SetTarget(this);
}

void PopupPanel::OnDisable() {
  vp::Tweens::Kill(this, true);
}
