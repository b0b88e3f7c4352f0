#pragma once
// The --trace stream: one JSON object per line, each with the frame and the simulated time.
#include <string>

#include "platform/core/Json.h"

namespace vp {

class Trace {
 public:
  // "-" writes to stdout; empty turns tracing off.
  static bool Open(const std::string& target);
  static void Close();
  static bool enabled();
  // {"frame": N, "t": seconds, "event": event, ...fields}
  static void Event(const std::string& event, Json fields = Json::object());
};

}  // namespace vp
