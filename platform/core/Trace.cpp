/*
 * Writes trace events as lines of JSON to one process-wide stream. Open picks the stream, Event
 * appends to it and Close lets it go; while no stream is set, Event does nothing.
 */
#include "platform/core/Trace.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace vp {
namespace {
FILE* gOut = nullptr;
bool gOwned = false;
}  // namespace

bool Trace::Open(const std::string& target) {
  // The old stream goes first, so a failed open leaves tracing off.
  Close();
  if (target.empty()) return true;
  if (target == "-") {
    gOut = stdout;
    gOwned = false;
    return true;
  }
  gOut = std::fopen(target.c_str(), "w");
  if (!gOut) {
    Log::Error("cannot open trace file ", target);
    return false;
  }
  gOwned = true;
  return true;
}

void Trace::Close() {
  // stdout is borrowed, so it is flushed and left open for other output.
  if (gOut && gOwned)
    std::fclose(gOut);
  else if (gOut)
    std::fflush(gOut);
  gOut = nullptr;
  gOwned = false;
}

bool Trace::enabled() {
  return gOut != nullptr;
}

void Trace::Event(const std::string& event, Json fields) {
  if (!gOut) return;
  Json line = Json::object();
  if (Engine::Exists()) {
    line["frame"] = Engine::Get().time().frameCount;
    // Rounds to milliseconds: 1.23456 becomes 1.235.
    line["t"] = std::round(Engine::Get().time().time * 1000.0) / 1000.0;
  }
  line["event"] = event;
  // Copied last, so a field named like a standard key replaces it.
  if (fields.is_object())
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = *it;
  std::string s = line.dump();
  std::fputs(s.c_str(), gOut);
  std::fputc('\n', gOut);
}

}  // namespace vp
