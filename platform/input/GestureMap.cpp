/*
 * Holds a flat list that pairs actions with keys or controller buttons, in the order they were
 * bound. Bind appends unless the same pair is present, and the queries scan the list by action, so
 * results come out in binding order.
 */
#include "platform/input/GestureMap.h"

#include <algorithm>

namespace vp {

GestureMap GestureMap::Default() {
  GestureMap m;
  m.Bind(Action::Tap, Key::Space);
  m.Bind(Action::Tap, Key::Up);
  m.Bind(Action::Tap, PadButton::A);
  m.Bind(Action::SwipeDown, Key::Down);
  m.Bind(Action::SwipeDown, PadButton::DpadDown);
  m.Bind(Action::SwipeRight, Key::Right);
  m.Bind(Action::SwipeRight, PadButton::DpadRight);
  m.Bind(Action::Pause, Key::Escape);
  m.Bind(Action::Pause, Key::P);
  m.Bind(Action::Pause, PadButton::Start);
  m.Bind(Action::Confirm, Key::Return);
  m.Bind(Action::Confirm, Key::KeypadEnter);
  return m;
}

void GestureMap::Bind(Action a, Key k) {
  // The unused pad field gets a fixed value, since the duplicate check compares whole bindings;
  // isPad tells readers to ignore it.
  Binding b{a, false, k, PadButton::A};
  if (std::find(bindings_.begin(), bindings_.end(), b) == bindings_.end()) bindings_.push_back(b);
}

void GestureMap::Bind(Action a, PadButton p) {
  Binding b{a, true, Key::Unknown, p};
  if (std::find(bindings_.begin(), bindings_.end(), b) == bindings_.end()) bindings_.push_back(b);
}

void GestureMap::Unbind(Action a) {
  // Removes keys and controller buttons alike; an action without bindings is left as it was.
  std::erase_if(bindings_, [a](const Binding& b) { return b.action == a; });
}

std::vector<Key> GestureMap::KeysFor(Action a) const {
  std::vector<Key> out;
  for (const Binding& b : bindings_)
    if (b.action == a && !b.isPad) out.push_back(b.key);
  return out;
}

std::vector<PadButton> GestureMap::PadButtonsFor(Action a) const {
  std::vector<PadButton> out;
  for (const Binding& b : bindings_)
    if (b.action == a && b.isPad) out.push_back(b.pad);
  return out;
}

}  // namespace vp
