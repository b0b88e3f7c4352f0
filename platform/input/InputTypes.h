#pragma once
// The vocabulary of input: keys, controller buttons, logical actions, touches and pointer events.
// Screen positions are pixels with the origin at the bottom-left corner of the screen (x to the
// right, y up), the way the game's code measures swipes.
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace vp {

// clang-format off
enum class Key {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Space, Return, KeypadEnter, Escape, Backspace, Tab,
  Up, Down, Left, Right,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

// Game controller buttons, in the standard layout (A is the bottom face button).
enum class PadButton {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  Count
};
// clang-format on

// What the game reads for desktop play, whatever the device: a tap (held = hold), the two
// meaningful swipes, pause and confirm.
enum class Action { Tap, SwipeDown, SwipeRight, Pause, Confirm, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // moved since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// Pointer events as the UI layer receives them. A cancelled touch arrives as Up.
enum class PointerEventKind { Down, Move, Up };

// The finger number the mouse uses in pointer events (touches are 0 and up).
constexpr int kMouseFinger = -1;

// Names as input scripts and key-binding data write them ("space", "up", "p", "f11").
std::string_view KeyName(Key k);
Key KeyFromName(std::string_view name);  // Unknown when not a key name
std::string_view ActionName(Action a);   // "tap", "swipe_down", "swipe_right", "pause", "confirm"
bool ActionFromName(std::string_view name, Action& out);
std::string_view PadButtonName(PadButton b);

}  // namespace vp
