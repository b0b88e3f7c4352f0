#pragma once
// Which keys and controller buttons stand for which logical action on the desktop. An action is
// held while any of its bindings is held; one source may serve several actions.
#include <vector>

#include "platform/input/InputTypes.h"

namespace vp {

class GestureMap {
 public:
  struct Binding {
    Action action;
    bool isPad;  // false: key, true: controller button
    Key key = Key::Unknown;
    PadButton pad = PadButton::A;
    bool operator==(const Binding&) const = default;
  };

  // Space/Up/A = tap, Down/d-pad down = swipe down, Right/d-pad right = swipe right,
  // Esc/P/Start = pause, Enter (either) = confirm.
  static GestureMap Default();

  void Bind(Action a, Key k);
  void Bind(Action a, PadButton b);
  void Unbind(Action a);
  void Clear() { bindings_.clear(); }
  const std::vector<Binding>& bindings() const { return bindings_; }

  std::vector<Key> KeysFor(Action a) const;
  std::vector<PadButton> PadButtonsFor(Action a) const;
  // Held state of an action given what is held right now.
  template <class KeyHeld, class PadHeld>
  bool Held(Action a, KeyHeld&& keyHeld, PadHeld&& padHeld) const {
    for (const Binding& b : bindings_)
      if (b.action == a && (b.isPad ? padHeld(b.pad) : keyHeld(b.key))) return true;
    return false;
  }

 private:
  std::vector<Binding> bindings_;
};

}  // namespace vp
