#pragma once
// What the game asks of input, in the shape the usual engine gives it. Everything reads the
// current engine's InputSystem (made on first use).
//
// Positions are screen pixels, origin at the bottom-left corner, y up; screenSize() is the
// drawable size in pixels. Mouse button 0 is the left button or the first finger on a touch
// screen (the finger that touched when no other was down; further fingers are touches only).
//
// Desktop keys and controller buttons reach the game as logical actions (GestureMap):
// GetAction(Action::Tap) is held while Space, Up or controller A is held; the down/up variants
// are true on the one frame the action starts/ends. Touch and mouse stay pointer events; the
// game's touch surface turns them into taps and swipes itself.
#include <functional>

#include "platform/input/GestureMap.h"
#include "platform/input/InputTypes.h"

namespace vp {

class InputSystem;

class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);  // in the order the fingers went down
  static bool GetKeyDown(Key k);
  static bool GetKey(Key k);
  static bool GetKeyUp(Key k);
  static bool GetAction(Action a);
  static bool GetActionDown(Action a);
  static bool GetActionUp(Action a);
  static Vec2 screenSize();
  static void SetScreenSize(int width, int height);  // headless runs and the renderer
  static GestureMap& gestureMap();

  // Injection for scripts, tests and the bot; applied at the start of the next frame.
  // finger: kMouseFinger (the mouse's left button) or a touch finger id 0, 1, ...
  static void InjectPointerDown(Vec2 pos, int finger = kMouseFinger);
  static void InjectPointerMove(Vec2 pos, int finger = kMouseFinger);
  static void InjectPointerUp(Vec2 pos, int finger = kMouseFinger);
  static void InjectTouchCancel(Vec2 pos, int finger);
  static void InjectKey(Key k, bool down);
  static void InjectPad(PadButton b, bool down);
  static void InjectAction(Action a, bool down);
  static void InjectFocus(bool focused);
  static void InjectMinimize(bool minimized);
  static void InjectResize(int width, int height);
  static void InjectQuit();

  // Every pointer down/move/up applied, in order, during the frame's input step. Mouse moves
  // arrive with or without a button held. Returns an id for RemovePointerListener.
  using PointerListener = std::function<void(PointerEventKind, Vec2 pos, int finger)>;
  static int AddPointerListener(PointerListener f);
  static void RemovePointerListener(int id);
  // Window size changes (pixels).
  static int AddResizeListener(std::function<void(int width, int height)> f);
  static void RemoveResizeListener(int id);

  static InputSystem& system();
};

}  // namespace vp
