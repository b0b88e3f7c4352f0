/*
 * Converts keys, actions and pad buttons to and from the text names. Each set has one table
 * indexed by enum value, so a name is found by indexing and a value by searching the same table,
 * which keeps the two directions in agreement. Name lookups ignore case by lowering the input
 * first, so table entries must be lower case to be found.
 */
#include "platform/input/InputTypes.h"

#include <array>
#include <cctype>
#include <string>

namespace vp {
namespace {

// Must follow the order of Key exactly: "a" is 1, "0" is 27 and "space" is 37. The array size
// comes from Key::Count, so a surplus name fails to compile, but a missing one only leaves an
// empty name at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames{
    "unknown",     "a",         "b",          "c",        "d",         "e",     "f",      "g",
    "h",           "i",         "j",          "k",        "l",         "m",     "n",      "o",
    "p",           "q",         "r",          "s",        "t",         "u",     "v",      "w",
    "x",           "y",         "z",          "0",        "1",         "2",     "3",      "4",
    "5",           "6",         "7",          "8",        "9",         "space", "return", "keypad_enter",
    "escape",      "backspace", "tab",        "up",       "down",      "left",  "right",  "left_shift",
    "right_shift", "left_ctrl", "right_ctrl", "left_alt", "right_alt", "f1",    "f2",     "f3",
    "f4",          "f5",        "f6",         "f7",       "f8",        "f9",    "f10",    "f11",
    "f12"};

constexpr std::array<std::string_view, static_cast<size_t>(Action::Count)> kActionNames{
    "tap", "swipe_down", "swipe_right", "pause", "confirm"};

constexpr std::array<std::string_view, static_cast<size_t>(PadButton::Count)> kPadNames{"a",
                                                                                        "b",
                                                                                        "x",
                                                                                        "y",
                                                                                        "back",
                                                                                        "guide",
                                                                                        "start",
                                                                                        "left_stick",
                                                                                        "right_stick",
                                                                                        "left_shoulder",
                                                                                        "right_shoulder",
                                                                                        "dpad_up",
                                                                                        "dpad_down",
                                                                                        "dpad_left",
                                                                                        "dpad_right"};

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold for non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// A value outside the table gives "unknown". The view points at a string literal, so it stays
// valid for the whole run.
std::string_view KeyName(Key k) {
  auto i = static_cast<size_t>(k);
  return i < kKeyNames.size() ? kKeyNames[i] : kKeyNames[0];
}

// Accepts "enter" and "esc" besides the table's own names. "Left_Shift" is lowered to "left_shift"
// and found at index 47. The search starts at 1 because entry 0 is the result for no match anyway.
Key KeyFromName(std::string_view name) {
  std::string n = Lower(name);
  if (n == "enter") return Key::Return;
  if (n == "esc") return Key::Escape;
  for (size_t i = 1; i < kKeyNames.size(); ++i)
    if (kKeyNames[i] == n) return static_cast<Key>(i);
  return Key::Unknown;
}

std::string_view ActionName(Action a) {
  auto i = static_cast<size_t>(a);
  return i < kActionNames.size() ? kActionNames[i] : std::string_view{};
}

// Reports failure through the return value, as the action table has no "unknown" entry to return.
// On failure out keeps its old value.
bool ActionFromName(std::string_view name, Action& out) {
  std::string n = Lower(name);
  for (size_t i = 0; i < kActionNames.size(); ++i)
    if (kActionNames[i] == n) {
      out = static_cast<Action>(i);
      return true;
    }
  return false;
}

// Gives an empty view for a value outside the table, as ActionName does, where KeyName gives
// "unknown".
std::string_view PadButtonName(PadButton b) {
  auto i = static_cast<size_t>(b);
  return i < kPadNames.size() ? kPadNames[i] : std::string_view{};
}

}  // namespace vp
