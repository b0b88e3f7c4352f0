#pragma once
// Pointer events as UI elements and world touch surfaces receive them. Positions are output
// pixels, origin bottom-left, y up (the same as vp::Input).
#include "platform/core/Math.h"

namespace vp {

class GameObject;

struct PointerEventData {
  int pointerId = -1;                  // kMouseFinger (-1) for the mouse, else the touch finger
  Vec2 position;                       // now
  Vec2 delta;                          // since the previous event
  Vec2 pressPosition;                  // where the press began
  Vec2 worldPosition;                  // position through the main camera
  GameObject* pointerPress = nullptr;  // the object that took the down
  GameObject* pointerDrag = nullptr;   // the object receiving drags
  GameObject* pointerEnter = nullptr;  // the object under the pointer
  bool dragging = false;
  bool eligibleForClick = false;
  bool overUI = false;  // the press landed on a UI element
};

// Implemented by components that take pointer events. Only the methods a handler overrides
// matter; wantsDrag() says whether it wants drags (an object that does not lets them go to
// an ancestor that does).
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnPointerEnter(PointerEventData&) {}
  virtual void OnPointerExit(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  virtual bool wantsPointer() const { return true; }
  virtual bool wantsDrag() const { return false; }
};

}  // namespace vp
