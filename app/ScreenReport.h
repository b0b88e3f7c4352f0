#pragma once
// The report's fields about where the game stands at exit and how its input script went:
//   "input_errors"  every problem of the --input script (malformed lines, clicks that found
//                   no element), "source:line: message"; present only when a script was given
#include "platform/core/Json.h"

namespace vp {

class ScreenReport {
 public:
  static void AddTo(Json& report);
};

}  // namespace vp
