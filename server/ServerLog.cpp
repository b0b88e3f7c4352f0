/*
 * Formats log lines and writes them to stderr, with one level shared by the whole process. Write
 * does no filtering; Info and Debug in the header compare the level before they call it.
 */
#include "server/ServerLog.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace scores {
namespace {
// Atomic, so that the level can be read from any thread without taking the lock.
std::atomic<int> gLevel{static_cast<int>(LogLevel::Info)};
std::mutex gWrite;
}  // namespace

void ServerLog::SetLevel(LogLevel level) {
  gLevel = static_cast<int>(level);
}
LogLevel ServerLog::level() {
  return static_cast<LogLevel>(gLevel.load());
}

bool ServerLog::ParseLevel(const std::string& name, LogLevel* out) {
  if (name == "error")
    *out = LogLevel::Error;
  else if (name == "info")
    *out = LogLevel::Info;
  else if (name == "debug")
    *out = LogLevel::Debug;
  else
    return false;
  return true;
}

void ServerLog::Write(LogLevel level, const std::string& line) {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
  const char* name = level == LogLevel::Error ? "error" : level == LogLevel::Info ? "info" : "debug";
  // Keeps lines whole. The time was taken before the lock, so lines from different threads can
  // appear slightly out of order.
  std::lock_guard<std::mutex> lock(gWrite);
  std::fprintf(stderr, "%s %s %s\n", stamp, name, line.c_str());
  std::fflush(stderr);
}

}  // namespace scores
