#include "platform/ui/RectTransform.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/tween/AnimationClip.h"
#include "platform/ui/Canvas.h"

namespace vp {
namespace {

// Clips move UI objects by their anchored position ("anchoredPosition": [x, y]).
const bool kAnchoredPositionClips = [] {
  RegisterClipProperty("anchoredPosition", {2, false, [](GameObject& go, const ClipValue& v) {
                                              if (auto* r = go.GetComponent<RectTransform>())
                                                r->anchoredPosition = {v.v[0], v.v[1]};
                                            }});
  return true;
}();

}  // namespace

void RectTransform::Serialize(Fields& f) {
  f("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot)("sizeDelta", sizeDelta)(
      "anchoredPosition", anchoredPosition);
}

// With a parent 1000 wide, anchors 0 to 1, sizeDelta.x -20 and a central pivot, w is 980, the
// pivot lands at 500 and the left edge at 10.
Rect RectTransform::LayoutIn(Rect p) const {
  float ax0 = p.x + anchorMin.x * p.w, ay0 = p.y + anchorMin.y * p.h;
  float ax1 = p.x + anchorMax.x * p.w, ay1 = p.y + anchorMax.y * p.h;
  float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
  float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
  float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
  return {px - w * pivot.x, py - h * pivot.y, w, h};
}

void RectTransform::Resolve(const GameObject* go, Rect& rectInParent, UIFrame& frame, Canvas** canvasOut) {
  // The canvas object spans the canvas; objects above it do not matter.
  if (auto* c = go->GetComponent<Canvas>()) {
    rectInParent = c->canvasRect();
    frame = {};
    if (canvasOut) *canvasOut = c;
    return;
  }
  Transform* parent = go->transform().parent();
  if (!parent) {
    // A UI object outside any canvas: lay it out in a reference-sized box.
    Rect root{0, 0, 1920, 1080};
    auto* rt = go->GetComponent<RectTransform>();
    rectInParent = rt ? rt->LayoutIn(root) : root;
    frame = {};
    if (canvasOut) *canvasOut = nullptr;
    return;
  }
  Rect parentRect;
  UIFrame parentFrame;
  // Parents come first, since a child is laid out in the parent's unscaled rectangle. A parent
  // without a RectTransform passes its own parent's rectangle through.
  Resolve(parent->gameObject(), parentRect, parentFrame, canvasOut);
  auto* rt = go->GetComponent<RectTransform>();
  rectInParent = rt ? rt->LayoutIn(parentRect) : parentRect;
  Vec2 s = go->transform().localScale();
  if (s.x != 1 || s.y != 1) {
    Vec2 pv = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    Vec2 pp{rectInParent.x + rectInParent.w * pv.x, rectInParent.y + rectInParent.h * pv.y};
    // child frame: parentFrame( pp + s * (q - pp) )
    UIFrame own{{pp.x - s.x * pp.x, pp.y - s.y * pp.y}, s};
    // Own scale applies first, then the parent's frame. With scale 0.5 and the pivot at 200, the
    // own offset is 100, so 200 maps to 100 + 0.5 * 200 and stays put.
    frame = {parentFrame.Apply(own.offset), {parentFrame.scale.x * s.x, parentFrame.scale.y * s.y}};
  } else {
    frame = parentFrame;
  }
}

Rect RectTransform::rect() const {
  Rect r;
  UIFrame f;
  Resolve(gameObject(), r, f, nullptr);
  return r;
}

Rect RectTransform::canvasRect() const {
  Rect r;
  UIFrame f;
  Resolve(gameObject(), r, f, nullptr);
  return f.Apply(r);
}

Rect RectTransform::screenRect() const {
  Rect r;
  UIFrame f;
  Canvas* c = nullptr;
  Resolve(gameObject(), r, f, &c);
  Rect cr = f.Apply(r);
  float k = c ? c->scaleFactor() : 1;
  // A mirrored object (scale x -1, a bird turning round) covers the same area: hits and clicks
  // see it with a positive size.
  if (cr.w < 0) cr.x += cr.w, cr.w = -cr.w;
  if (cr.h < 0) cr.y += cr.h, cr.h = -cr.h;
  return {cr.x * k, cr.y * k, cr.w * k, cr.h * k};
}

Canvas* RectTransform::canvas() const {
  return gameObject()->GetComponentInParent<Canvas>();
}

}  // namespace vp
