#pragma once
// Two log levels, as the game uses them: information and error. Lines go to stderr and,
// for tests, to an optional capture sink.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace vp {

enum class LogLevel { Info, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;
  template <class... A>
  static void Info(const A&... parts) {
    Write(LogLevel::Info, Join(parts...));
  }
  template <class... A>
  static void Error(const A&... parts) {
    Write(LogLevel::Error, Join(parts...));
  }
  // Writes one line; bytes that are not printable text (control characters, broken UTF-8) are
  // written as escapes (\n, \x01; a backslash doubles), so a bad file cannot forge lines.
  static void Write(LogLevel level, std::string_view line);
  static std::string Escape(std::string_view line);
  // Replaces the sink (nullptr restores stderr). Returns the previous one.
  static Sink SetSink(Sink sink);
  // Silences Info lines on stderr (headless runs); errors always print.
  static void SetQuiet(bool quiet);

 private:
  template <class... A>
  static std::string Join(const A&... parts) {
    std::ostringstream os;
    (os << ... << parts);
    return os.str();
  }
};

}  // namespace vp
