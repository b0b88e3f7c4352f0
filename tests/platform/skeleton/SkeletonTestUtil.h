#pragma once
// Helpers shared by the skeleton tests: a log capture and inline skeleton data.
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/skeleton/SkeletonData.h"

namespace vp::test {

// Collects error lines while alive.
class ErrorCapture {
 public:
  ErrorCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~ErrorCapture() { Log::SetSink(previous_); }
  bool Contains(const std::string& a, const std::string& b = "") const {
    for (const std::string& e : errors)
      if (e.find(a) != std::string::npos && e.find(b) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> errors;

 private:
  Log::Sink previous_;
};

// A one-bone skeleton ("root" -> "b" at (1, 0)) with `animations` spliced in as the value of
// "animations".
inline std::shared_ptr<const SkeletonData> OneBone(const std::string& animations,
                                                   const std::string& events = "{}") {
  std::string text = R"({"skeleton":{"atlas":"t"},
    "bones":[{"name":"root"},{"name":"b","parent":"root","x":1,"y":0,"rotation":10,"scaleX":2,"scaleY":1}],
    "slots":[{"name":"s","bone":"b","attachment":"a","color":"ffffff80"}],
    "skins":{"default":{"s":{"a":{"width":1,"height":1},"other":{"width":2,"height":2}}}},
    "events":)" + events +
                     R"(,"animations":)" + animations + "}";
  return SkeletonData::Parse(text, "inline.json");
}

inline void UseRepoAssets() {
  Paths::SetAssetRoots({VP_TEST_ASSETS});
}

}  // namespace vp::test
