/*
 * Sends each line to the installed sink, or to stderr when there is none.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace vp {
namespace {
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
bool gQuiet = false;
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  if (auto& sink = CurrentSink()) {
    sink(level, line);
    return;
  }
  // Quiet mutes info lines on stderr only; a sink has already received the line.
  if (level == LogLevel::Info && gQuiet) return;
  // A string_view need not end in a null character, hence the explicit length.
  std::fprintf(stderr, "[%s] %.*s\n", level == LogLevel::Info ? "info" : "error",
               static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

void Log::SetQuiet(bool quiet) {
  gQuiet = quiet;
}

}  // namespace vp
