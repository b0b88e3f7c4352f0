/*
 * Gives the game a static front to the current engine's InputSystem and keeps no state of its own.
 * Queries, listener calls and SetScreenSize go straight through to the system. The Inject
 * functions instead build an event and enqueue it, so a query made right after an injection does
 * not depend on it until the queue is applied. Events share one struct, and the type decides which
 * fields carry meaning.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace vp {
namespace {
using T = InputSystem::Event::Type;

// Builds events that need at most a position and a finger; the defaults let Quit pass only its
// type.
void Push(T type, Vec2 pos = {}, int finger = kMouseFinger) {
  InputSystem::Event e;
  e.type = type;
  e.pos = pos;
  e.finger = finger;
  Input::system().Enqueue(e);
}
}  // namespace

InputSystem& Input::system() {
  // Looked up on each call instead of cached, so no pointer here can outlive the engine it came
  // from.
  return *Engine::Get().System<InputSystem>();
}

bool Input::GetMouseButtonDown(int b) {
  return system().MouseButtonDown(b);
}
bool Input::GetMouseButton(int b) {
  return system().MouseButton(b);
}
bool Input::GetMouseButtonUp(int b) {
  return system().MouseButtonUp(b);
}
Vec2 Input::mousePosition() {
  return system().mousePosition();
}
int Input::touchCount() {
  return system().touchCount();
}
Touch Input::GetTouch(int i) {
  return system().GetTouch(i);
}
bool Input::GetKeyDown(Key k) {
  return system().KeyDown(k);
}
bool Input::GetKey(Key k) {
  return system().KeyHeld(k);
}
bool Input::GetKeyUp(Key k) {
  return system().KeyUp(k);
}
bool Input::GetAction(Action a) {
  return system().ActionHeld(a);
}
bool Input::GetActionDown(Action a) {
  return system().ActionDown(a);
}
bool Input::GetActionUp(Action a) {
  return system().ActionUp(a);
}
Vec2 Input::screenSize() {
  return system().screenSize();
}
void Input::SetScreenSize(int w, int h) {
  // Takes effect directly, unlike InjectResize, which queues the new size as an event.
  system().SetScreenSize(w, h);
}
GestureMap& Input::gestureMap() {
  return system().gestures();
}

void Input::InjectPointerDown(Vec2 pos, int finger) {
  Push(T::PointerDown, pos, finger);
}
void Input::InjectPointerMove(Vec2 pos, int finger) {
  Push(T::PointerMove, pos, finger);
}
void Input::InjectPointerUp(Vec2 pos, int finger) {
  Push(T::PointerUp, pos, finger);
}
void Input::InjectTouchCancel(Vec2 pos, int finger) {
  Push(T::PointerCancel, pos, finger);
}

void Input::InjectKey(Key k, bool down) {
  InputSystem::Event e;
  e.type = T::Key;
  e.key = k;
  // Press and release are separate events; a key injected as down needs a second call with false
  // to let it go.
  e.down = down;
  system().Enqueue(e);
}
void Input::InjectPad(PadButton b, bool down) {
  InputSystem::Event e;
  e.type = T::Pad;
  e.pad = b;
  e.down = down;
  system().Enqueue(e);
}
void Input::InjectAction(Action a, bool down) {
  InputSystem::Event e;
  e.type = T::Action;
  e.action = a;
  e.down = down;
  system().Enqueue(e);
}
void Input::InjectFocus(bool focused) {
  InputSystem::Event e;
  e.type = T::Focus;
  // Focus has no field of its own: down carries true for gained and false for lost.
  e.down = focused;
  system().Enqueue(e);
}
void Input::InjectMinimize(bool minimized) {
  InputSystem::Event e;
  e.type = T::Minimize;
  // Here down means minimized, so false reports the return from the background.
  e.down = minimized;
  system().Enqueue(e);
}
void Input::InjectResize(int w, int h) {
  InputSystem::Event e;
  e.type = T::Resize;
  e.width = w;
  e.height = h;
  system().Enqueue(e);
}
void Input::InjectQuit() {
  Push(T::Quit);
}

int Input::AddPointerListener(PointerListener f) {
  return system().AddPointerListener(std::move(f));
}
void Input::RemovePointerListener(int id) {
  system().RemovePointerListener(id);
}
int Input::AddResizeListener(std::function<void(int, int)> f) {
  return system().AddResizeListener(std::move(f));
}
void Input::RemoveResizeListener(int id) {
  system().RemoveResizeListener(id);
}

}  // namespace vp
