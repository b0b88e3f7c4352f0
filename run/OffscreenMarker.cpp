/*
 * Keeps a marker under the top edge of the canvas while the monkey's head is too high to be seen
 * well. Each late update converts the head from world to canvas units, decides on showing, and
 * moves the marker before switching it on.
 */
#include "run/OffscreenMarker.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "run/PlayerController.h"

void OffscreenMarker::Serialize(vp::Fields& f) {
  f("marker", marker)("hiddenAbove", hiddenAbove)("markerFromTop", markerFromTop);
}

void OffscreenMarker::Start() {
  if (marker) marker->SetActive(false);
}

bool OffscreenMarker::showing() const {
  return marker && marker->activeSelf();
}

void OffscreenMarker::LateUpdate() {
  vp::GameObject* m = marker.Get();
  if (!m) return;
  auto* rt = m->GetComponent<vp::RectTransform>();
  PlayerController* pc = PlayerController::Instance;
  vp::Camera* cam = vp::Camera::main();
  vp::Canvas* canvas = rt ? rt->canvas() : nullptr;
  bool show = false;
  if (pc && cam && canvas && pc->playerStates != PlayerStates::Idle) {
    vp::Vec2 head = pc->transform().position();
    if (const vp::Collider2D* body = pc->bodyCollider.Get()) {
      // The middle of the body's top edge; without a collider the object's own position stands in.
      vp::Rect b = body->bounds();
      head = {b.x + b.w / 2, b.y + b.h};
    }
    float k = canvas->scaleFactor();
    vp::Rect c = canvas->canvasRect();
    vp::Vec2 at = cam->WorldToScreenPoint(head) / k;  // canvas units, origin bottom-left
    // On a canvas 1920 units high with `hiddenAbove` at 290, the marker shows once the head passes
    // 1630.
    show = c.h - at.y < hiddenAbove && at.x > 0 && at.x < c.w;
    if (show) {
      // Both anchors sit at the bottom left, the same origin `at` is measured from.
      rt->SetAnchors({0, 0}, {0, 0});
      rt->anchoredPosition = {at.x, c.h - markerFromTop};
    }
  }
  if (m->activeSelf() != show) m->SetActive(show);
}
