/*
 * Formats the system clock in UTC to the second, with gmtime_r filling a local tm rather than
 * shared storage.
 */
#include "platform/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace vp {

std::string UtcStamp() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

}  // namespace vp
