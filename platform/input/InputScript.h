#pragma once
// A timed input script (--input FILE): plain text, one event per line.
//
//   # comments and blank lines are ignored
//   <seconds> <command> [arguments]
//
// <seconds> is unscaled game time (it keeps running while the game is paused with time scale 0).
// An event fires on the first frame whose time is >= its time. Positions are screen pixels,
// origin bottom-left; where a position is optional it defaults to the centre of the screen
// (release: where the pointer is).
//
//   press [x y]          the first finger touches (mouse button 0 follows it)
//   move x y             the finger moves
//   release [x y]        the finger lifts
//   tap [x y]            press now, release on the next frame
//   swipe_down [x y]     press, next frame move down by 0.3 x screen height, next frame release
//   swipe_right [x y]    press, next frame move right by 0.3 x screen height, next frame release
//   pause                the Pause action for one frame (as Esc)
//   confirm              the Confirm action for one frame (as Enter)
//   key NAME down|up     a key ("space", "up", "down", "right", "escape", "p", "return", "f11", ...)
//   action NAME down|up  a logical action held or let go ("tap", "swipe_down", "swipe_right",
//                        "pause", "confirm"); "action tap down" ... "action tap up" is a hold
//   focus on|off         the window gains or loses focus
//   minimize on|off      the app goes to or comes back from the background
//   quit                 the app is asked to quit
//   click NAME           press, and release on the next frame, the centre of the active,
//                        interactable UI element NAME, through the same pointer path as a finger.
//                        NAME is an object name ("BtnStartGame"); where names repeat, a path
//                        of names matched against the end of the object's path
//                        ("BoxPause/BtnResume", "HUD/containItems/UseMagnet"). The element is
//                        looked up when the line fires. A missing, hidden, disabled, covered
//                        or ambiguous element is reported with the line number and the
//                        clickable names that do exist, and nothing is pressed
//                        (InputScriptPlayer::errors(), the report's "input_errors").
//
// Lines out of time order are kept and played in time order (each is reported); malformed
// lines are reported with their line number and skipped.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InputTypes.h"

namespace vp {

class InputScript {
 public:
  enum class Command {
    Press,
    Move,
    Release,
    Tap,
    SwipeDown,
    SwipeRight,
    Pause,
    Confirm,
    Key,
    Action,
    Focus,
    Minimize,
    Quit,
    Click
  };
  struct Event {
    double time = 0;
    Command command = Command::Tap;
    bool hasPos = false;
    Vec2 pos;
    vp::Key key = vp::Key::Unknown;
    vp::Action action = vp::Action::Tap;
    bool on = false;  // key/action down, focus/minimize on
    int line = 0;
    std::string target;  // click: the element's name or path
  };

  // Parses text; `source` names it in messages ("replay.txt:4: ..."). Problems are logged.
  static InputScript Parse(const std::string& text, const std::string& source = "input");
  // Reads and parses a file; a missing file is one error and an empty script.
  static InputScript LoadFile(const std::filesystem::path& file);
  static std::string_view CommandName(Command c);  // as written in scripts

  std::string source = "input";       // names the script in messages
  std::vector<Event> events;          // in time order
  std::vector<std::string> errors;    // "source:line: message", malformed lines (skipped)
  std::vector<std::string> warnings;  // "source:line: message", out-of-order lines (kept)
  bool ok() const { return errors.empty(); }
};

}  // namespace vp
