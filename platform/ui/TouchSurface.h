#pragma once
// A world object that takes the pointer when no UI element does: the whole screen
// (fullScreen) or a box of `size` world units around its transform, seen through the main
// camera. Among several, the highest priority (then the latest enabled) wins. Subclass it and
// override the handlers, or add callbacks.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/PointerHandler.h"

namespace vp {

class TouchSurface : public Component, public PointerHandler {
 public:
  bool fullScreen = true;
  Vec2 size{1, 1};
  int priority = 0;
  bool acceptDrag = true;

  using Callback = std::function<void(PointerEventData&)>;
  std::vector<Callback> onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag,
      onPointerExit;

  void Serialize(Fields& f) override;
  bool Hit(Vec2 screenPoint) const;

  void OnPointerDown(PointerEventData& e) override { Fire(onPointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Fire(onPointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Fire(onPointerClick, e); }
  void OnPointerExit(PointerEventData& e) override { Fire(onPointerExit, e); }
  void OnBeginDrag(PointerEventData& e) override { Fire(onBeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Fire(onDrag, e); }
  void OnEndDrag(PointerEventData& e) override { Fire(onEndDrag, e); }
  bool wantsDrag() const override { return acceptDrag; }

  void OnEnable() override;
  uint64_t enableSerial() const { return serial_; }

 private:
  static void Fire(const std::vector<Callback>& list, PointerEventData& e) {
    auto copy = list;  // a callback may add or remove callbacks
    for (auto& f : copy)
      if (f) f(e);
  }
  uint64_t serial_ = 0;
};

}  // namespace vp
