#pragma once
// The score server's log: one line per event on stderr, with the time and the level. Thread-safe.
#include <sstream>
#include <string>

namespace scores {

enum class LogLevel { Error = 0, Info = 1, Debug = 2 };

class ServerLog {
 public:
  static void SetLevel(LogLevel level);
  static LogLevel level();
  // "error", "info" or "debug"; false when the name is none of them.
  static bool ParseLevel(const std::string& name, LogLevel* out);

  template <class... A>
  static void Error(const A&... a) {
    Write(LogLevel::Error, Join(a...));
  }
  template <class... A>
  static void Info(const A&... a) {
    if (level() >= LogLevel::Info) Write(LogLevel::Info, Join(a...));
  }
  template <class... A>
  static void Debug(const A&... a) {
    if (level() >= LogLevel::Debug) Write(LogLevel::Debug, Join(a...));
  }

 private:
  template <class... A>
  static std::string Join(const A&... a) {
    std::ostringstream s;
    (s << ... << a);
    return s.str();
  }
  static void Write(LogLevel level, const std::string& line);
};

}  // namespace scores
