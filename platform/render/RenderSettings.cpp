/*
 * Turns a small JSON file into drawing settings and back, and works out the frame rate from them.
 * Load hands the file's text to Parse, which starts from the defaults and overwrites just the
 * fields of the right type, so one bad field does not cost the others.
 */
#include "platform/render/RenderSettings.h"

#include <algorithm>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace vp {

// After the display rate, each limit can only lower the result: 144 Hz with a game wish of 60
// gives 60, and battery saver makes it 30. A gameFps of zero or less sets no limit.
int RenderSettings::TargetFps(int displayHz, int gameFps) const {
  int fps = displayHz > 0 ? displayHz : 60;
  if (gameFps > 0) fps = std::min(fps, gameFps);
  if (batterySaver) fps = std::min(fps, kBatterySaverFps);
  return std::max(1, fps);
}

std::filesystem::path RenderSettings::DefaultFile() {
  return Paths::DataDir() / "render.json";
}

RenderSettings RenderSettings::Parse(const std::string& text, const std::string& what) {
  RenderSettings s;
  auto j = ParseJson(text, what);
  if (!j) return s;
  if (!j->is_object()) {
    Log::Error("RenderSettings: ", what, " is not a JSON object; using the defaults");
    return s;
  }
  if (auto it = j->find("renderer"); it != j->end()) {
    if (it->is_string() && !it->get<std::string>().empty())
      s.renderer = it->get<std::string>();
    else
      Log::Error("RenderSettings: ", what, ": \"renderer\" must be a name; using \"auto\"");
  }
  // An absent key keeps the default silently.
  auto flag = [&](const char* key, bool& out) {
    auto it = j->find(key);
    if (it == j->end()) return;
    if (it->is_boolean())
      out = it->get<bool>();
    else
      Log::Error("RenderSettings: ", what, ": \"", key, "\" must be true or false");
  };
  flag("vsync", s.vsync);
  flag("batterySaver", s.batterySaver);
  return s;
}

RenderSettings RenderSettings::Load(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  auto text = ReadFile(file);
  if (!text) return {};
  return Parse(*text, file.string());
}

bool RenderSettings::Save(const std::filesystem::path& file) const {
  Json j = {{"renderer", renderer}, {"vsync", vsync}, {"batterySaver", batterySaver}};
  return WriteFileAtomic(file, j.dump(2) + "\n");
}

}  // namespace vp
