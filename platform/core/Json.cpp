/*
 * Parses JSON so that malformed text comes back as nullopt instead of an exception, and narrows
 * JSON numbers to int or float only where they fit. Both parse functions scan the nesting depth
 * before the parser sees the text.
 */
#include "platform/core/Json.h"

#include <climits>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace vp {

// Counts brackets outside strings, where an escaped quote does not end the string. It does not
// match bracket kinds; that is left to the parser.
bool JsonNestsDeeperThan(const std::string& text, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 2, "[[[" returns true at the third bracket and the rest is not scanned.
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

std::optional<Json> ParseJson(const std::string& text, const std::string& what) {
  if (JsonNestsDeeperThan(text, kMaxJsonDepth)) {
    Log::Error("cannot parse JSON in ", what, ": nested deeper than ", kMaxJsonDepth, " levels");
    return std::nullopt;
  }
  try {
    return Json::parse(text);
  } catch (const std::exception& e) {
    Log::Error("cannot parse JSON in ", what, ": ", e.what());
    return std::nullopt;
  }
}

std::optional<Json> TryParseJson(const std::string& text) {
  if (JsonNestsDeeperThan(text, kMaxJsonDepth)) return std::nullopt;
  // The false turns exceptions off, so a failure arrives as a discarded value.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

std::optional<int> JsonInt(const Json& j) {
  // Must come before the next test: is_number_integer is also true for unsigned values, and a huge
  // one read as signed would wrap.
  if (j.is_number_unsigned()) {
    const auto u = j.get<Json::number_unsigned_t>();
    if (u > static_cast<Json::number_unsigned_t>(INT_MAX)) return std::nullopt;
    return static_cast<int>(u);
  }
  if (j.is_number_integer()) {
    const auto i = j.get<Json::number_integer_t>();
    if (i < INT_MIN || i > INT_MAX) return std::nullopt;
    return static_cast<int>(i);
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // Checked before the cast, which is undefined out of range. 3.0 gives 3; 3.5 gives nullopt.
    if (!std::isfinite(d) || d != std::trunc(d) || d < INT_MIN || d > INT_MAX) return std::nullopt;
    return static_cast<int>(d);
  }
  return std::nullopt;
}

std::optional<float> JsonFloat(const Json& j) {
  if (!j.is_number()) return std::nullopt;
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

}  // namespace vp
