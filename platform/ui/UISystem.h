#pragma once
// Routes the pointer to the UI: every pointer event goes to the topmost raycast-target UI
// element under it (its nearest handler up the hierarchy) or, when no UI element is there, to
// the world's touch surfaces.
//
// Order for one press: Down; then, when the pointer moves at least dragThreshold pixels from
// where it went down, BeginDrag and Drag on every move; on release Up, Click (only when
// released over the pressed element and no drag began), EndDrag (when dragging). Enter/Exit
// follow the element under the pointer; a touch that lifts also exits.
//
// Feeding it: the system listens to vp::Input's pointer events by itself (mouse and the first
// finger). Code without the input system (tests, tools) calls PointerDown/Move/Up with
// output pixels, origin bottom-left, y up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"

namespace vp {

class Graphic;
class GameObject;
class TouchSurface;

class UISystem : public EngineSystem {
 public:
  UISystem();
  ~UISystem() override;
  int Order() const override { return -900; }

  float dragThreshold = 10;  // output pixels

  void PointerDown(Vec2 screen, int pointerId = -1);
  void PointerMove(Vec2 screen, int pointerId = -1);
  void PointerUp(Vec2 screen, int pointerId = -1);

  // The topmost raycast-target graphic under a screen point (null when none).
  Graphic* RaycastUI(Vec2 screen) const;
  // The touch surface that would take a press there (null when none).
  TouchSurface* RaycastWorld(Vec2 screen) const;
  bool IsPointerOverUI(Vec2 screen) const { return RaycastUI(screen) != nullptr; }
  // The object a press at this point would go to: the UI element's handler or a touch surface
  // (null when nothing would take it).
  GameObject* PointerTargetAt(Vec2 screen) const {
    bool overUI = false;
    return HandlerTarget(screen, overUI);
  }
  bool pointerDown() const { return down_; }
  const PointerEventData& lastEvent() const { return data_; }

  // How UI sounds (button clicks) are played; the app wires this to the audio module.
  static void SetSoundPlayer(std::function<void(const std::string&)> player);
  static void PlaySound(const std::string& name);
  // Name of the last sound asked for (tests, headless runs without audio).
  static const std::string& lastSound();

 private:
  GameObject* HandlerTarget(Vec2 screen, bool& overUI) const;
  void SetHover(GameObject* go);
  bool Accepts(int pointerId);

  PointerEventData data_;
  bool down_ = false;
  int activePointer_ = -2;
  Handle<GameObject> press_, drag_, hover_;
  std::shared_ptr<bool> alive_;
  int listenerId_ = -1;
};

}  // namespace vp
