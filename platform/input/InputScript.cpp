/*
 * Turns script text into a list of timed events that are checked and sorted before anything plays.
 * Each line is split into words, its time and command are read, and the command decides how the
 * remaining words fill the event. A bad line becomes a message and is dropped while parsing goes
 * on, so one result carries both the playable events and the problems. File loading ends in the
 * same parser.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace vp {
namespace {

using C = InputScript::Command;

struct CommandInfo {
  const char* name;
  C command;
};
// One table serves both directions: Parse looks a word up here and CommandName goes back from the
// enum, so a new command needs a row here and a case in ReadArguments.
constexpr CommandInfo kCommands[] = {
    {"press", C::Press},
    {"move", C::Move},
    {"release", C::Release},
    {"tap", C::Tap},
    {"swipe_down", C::SwipeDown},
    {"swipe_right", C::SwipeRight},
    {"pause", C::Pause},
    {"confirm", C::Confirm},
    {"key", C::Key},
    {"action", C::Action},
    {"focus", C::Focus},
    {"minimize", C::Minimize},
    {"quit", C::Quit},
    {"click", C::Click},
};

// The whole word must be used up: "1.5" passes, "1.5s" fails because strtod stops at the s. "inf"
// and "nan" parse but are refused here, which keeps event times sortable.
bool ToNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

// Accepts one pair of words, down/up or on/off, as downUp selects; out is left alone when neither
// matches.
bool ToSwitch(const std::string& s, bool downUp, bool& out) {
  if (s == (downUp ? "down" : "on")) return out = true, true;
  if (s == (downUp ? "up" : "off")) return out = false, true;
  return false;
}

// Fills the event from the words after the command; returns an error message or "".
std::string ReadArguments(const std::vector<std::string>& w, InputScript::Event& ev) {
  // The subtraction would wrap below two words; Parse has already refused such lines.
  const size_t n = w.size() - 2;  // words after time and command
  auto readPos = [&](bool required) -> std::string {
    if (n == 0 && !required) return "";
    if (n != 2) return required ? "expects x y" : "expects no position or x y";
    double x = 0, y = 0;
    if (!ToNumber(w[2], x) || !ToNumber(w[3], y))
      return "position \"" + w[2] + " " + w[3] + "\" is not two numbers";
    ev.hasPos = true;
    ev.pos = {static_cast<float>(x), static_cast<float>(y)};
    return "";
  };
  switch (ev.command) {
    case C::Press:
    case C::Release:
    case C::Tap:
    case C::SwipeDown:
    case C::SwipeRight:
      return readPos(false);
    case C::Move:
      return readPos(true);
    case C::Pause:
    case C::Confirm:
    case C::Quit:
      return n == 0 ? "" : "takes no arguments";
    case C::Key:
      if (n != 2) return "expects NAME down|up";
      ev.key = KeyFromName(w[2]);
      if (ev.key == Key::Unknown) return "unknown key \"" + w[2] + "\"";
      return ToSwitch(w[3], true, ev.on) ? "" : "expects down or up, not \"" + w[3] + "\"";
    case C::Action:
      if (n != 2) return "expects NAME down|up";
      if (!ActionFromName(w[2], ev.action)) return "unknown action \"" + w[2] + "\"";
      return ToSwitch(w[3], true, ev.on) ? "" : "expects down or up, not \"" + w[3] + "\"";
    case C::Click:
      // Object names may hold spaces ("Main Camera"): the rest of the line is the name.
      if (n == 0) return "expects the name or path of a UI element";
      // "click Main Camera" gives w[2] and w[3], joined to "Main Camera". The words were split on
      // whitespace, so a run of spaces in the name comes back as one.
      for (size_t i = 2; i < w.size(); ++i) ev.target += (i > 2 ? " " : "") + w[i];
      return "";
    case C::Focus:
    case C::Minimize:
      if (n != 1) return "expects on or off";
      return ToSwitch(w[2], false, ev.on) ? "" : "expects on or off, not \"" + w[2] + "\"";
  }
  return "";
}

}  // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& source) {
  InputScript s;
  s.source = source;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  double last = 0;
  bool sorted = true;
  while (std::getline(in, line)) {
    ++number;
    // Cut before splitting, so a comment may follow a command; a # inside a click name ends the
    // name too.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    auto where = source + ":" + std::to_string(number) + ": ";
    Event ev;
    ev.line = number;
    if (!ToNumber(w[0], ev.time) || ev.time < 0) {
      s.errors.push_back(where + "\"" + w[0] + "\" is not a time in seconds");
      continue;
    }
    if (w.size() < 2) {
      s.errors.push_back(where + "a command is missing after the time");
      continue;
    }
    const CommandInfo* info = nullptr;
    for (const auto& c : kCommands)
      if (w[1] == c.name) info = &c;
    if (!info) {
      s.errors.push_back(where + "unknown command \"" + w[1] + "\"");
      continue;
    }
    ev.command = info->command;
    if (std::string err = ReadArguments(w, ev); !err.empty()) {
      s.errors.push_back(where + w[1] + " " + err);
      continue;
    }
    // last is the latest time so far, not simply the previous one: times 1, 5, 2, 3 give a warning
    // for both 2 and 3.
    if (!s.events.empty() && ev.time < last) {
      s.warnings.push_back(where + "time " + w[0] + " is earlier than the line before; played in time order");
      sorted = false;
    }
    last = std::max(last, ev.time);
    s.events.push_back(ev);
  }
  // Stable, so events with equal times keep their file order, such as a press and release both at
  // 2.0.
  if (!sorted)
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
  for (auto& e : s.errors) Log::Error("input script: ", e);
  for (auto& e : s.warnings) Log::Error("input script: ", e);
  return s;
}

std::string_view InputScript::CommandName(Command c) {
  for (const auto& k : kCommands)
    if (k.command == c) return k.name;
  return {};
}

InputScript InputScript::LoadFile(const std::filesystem::path& file) {
  auto text = ReadFile(file);
  if (!text) {
    InputScript s;
    s.source = file.string();
    s.errors.push_back(file.string() + ": cannot read the input script");  // ReadFile logged it
    return s;
  }
  return Parse(*text, file.string());
}

}  // namespace vp
