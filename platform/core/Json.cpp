/*
 * Turns the parser's exceptions into a logged error and an empty optional, so callers test the
 * result instead of catching.
 */
#include "platform/core/Json.h"

#include "platform/core/Log.h"

namespace vp {
std::optional<Json> ParseJson(const std::string& text, const std::string& what) {
  try {
    return Json::parse(text);
  } catch (const std::exception& e) {
    Log::Error("cannot parse JSON in ", what, ": ", e.what());
    return std::nullopt;
  }
}
}  // namespace vp
