// A timed input script (--input FILE) as the app reads it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vp::Log::SetSink([](vp::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vp::InputScript s = vp::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  // Events come out in time order whatever order the lines had.
  for (size_t i = 1; i < s.events.size(); ++i)
    if (s.events[i].time < s.events[i - 1].time) __builtin_trap();
  return 0;
}
