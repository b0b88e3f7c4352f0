#pragma once
// Layout of a UI object inside its parent's rectangle, in canvas units (reference pixels,
// origin bottom-left, y up):
//   anchor box  = parent rect at anchorMin..anchorMax
//   size        = anchor box size + sizeDelta
//   pivot point = anchor box point at `pivot` + anchoredPosition
// The object's transform scale (a pressed button shrinking) scales it and its children about
// the pivot. Rotation is not used by the UI.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vp {

class Canvas;

// canvasPoint = offset + scale * localPoint
struct UIFrame {
  Vec2 offset;
  Vec2 scale{1, 1};
  Vec2 Apply(Vec2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
  Rect Apply(Rect r) const {
    return {offset.x + scale.x * r.x, offset.y + scale.y * r.y, r.w * scale.x, r.h * scale.y};
  }
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition;

  void Serialize(Fields& f) override;

  // This rectangle laid out in `parent` (both in the parent's own unscaled frame).
  Rect LayoutIn(Rect parent) const;
  // The rectangle in its parent's frame.
  Rect rect() const;
  // The rectangle in canvas units, every scale on the way applied.
  Rect canvasRect() const;
  // The rectangle in output pixels, origin bottom-left (what pointer positions use); always of
  // positive size, also when mirrored.
  Rect screenRect() const;
  Canvas* canvas() const;

  // Both anchors at one point / stretched to the whole parent with no margins.
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
  void Stretch() { anchorMin = {0, 0}, anchorMax = {1, 1}, sizeDelta = {0, 0}, anchoredPosition = {0, 0}; }

  // Own rect in parent frame, own rect in own frame, and the frame mapping own to canvas.
  static void Resolve(const GameObject* go, Rect& rectInParent, UIFrame& frame, Canvas** canvasOut);
};

}  // namespace vp
