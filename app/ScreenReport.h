#pragma once
// The report's fields about where the game stands at exit and how its input script went:
//   "scene"         the active scene's name ("" before any)
//   "screen"        the object name of the topmost open page, box, pop-up or form: an active
//                   object with a component whose type name begins with Page, Box, Popup or
//                   Form (or the PlaceholderBox stand-in of a box still to be built), boxes,
//                   pop-ups and forms being UI elements (a BoxCollider2D is no box); "" when none.
//                   Topmost is what draws last: UI canvases by their order, later in the
//                   hierarchy above earlier; objects outside any canvas lie below all of them.
//                   A UI object tagged "Screen" (a tab panel) is a screen too, and the boxes
//                   inside it (its tiles) are parts of it, not screens of their own.
//   "input_errors"  every problem of the --input script (malformed lines, clicks that found
//                   no element), "source:line: message"; present only when a script was given
#include <string>

#include "platform/core/Json.h"

namespace vp {

class ScreenReport {
 public:
  static constexpr const char* kScreenTag = "Screen";
  static void AddTo(Json& report);
  static std::string SceneName();
  static std::string TopScreen();
  // Whether a component of this type name makes its object a screen.
  static bool IsScreenType(const std::string& typeName);
};

}  // namespace vp
