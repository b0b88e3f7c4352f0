#pragma once
// VP_ASSERT(cond, parts...) is for programmer errors, chiefly a scene wired wrong (a reference
// the scene must set is missing). Release builds log one error line naming the file and line
// and go on; Debug and sanitizer builds (VP_ASSERT_ABORTS) abort there, so a test run stops at
// the fault.
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/core/Log.h"

namespace vp {

[[gnu::cold]] inline void AssertFailed(const char* cond, const char* file, int line,
                                       const std::string& what) {
  Log::Error("assertion failed: ", cond, " at ", file, ":", line, what.empty() ? "" : ": ", what);
#if defined(VP_ASSERT_ABORTS)
  std::abort();
#endif
}

template <class... A>
std::string AssertText(const A&... parts) {
  if constexpr (sizeof...(parts) == 0) {
    return {};
  } else {
    std::ostringstream os;
    (os << ... << parts);
    return os.str();
  }
}

}  // namespace vp

// For a branch that only a scene wired wrong reaches.
#define VP_FAIL(...) \
  ::vp::AssertFailed("the scene is wired right", __FILE__, __LINE__, ::vp::AssertText(__VA_ARGS__))

#define VP_ASSERT(cond, ...)                                                        \
  do {                                                                              \
    if (!(cond)) [[unlikely]]                                                       \
      ::vp::AssertFailed(#cond, __FILE__, __LINE__, ::vp::AssertText(__VA_ARGS__)); \
  } while (0)
