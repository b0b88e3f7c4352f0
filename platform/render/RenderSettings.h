#pragma once
// How the window draws and paces its frames. Read from "render.json" in the user's data folder
// (written back when changed), then overridden by the command line:
//   {"renderer": "auto", "vsync": true, "batterySaver": false}
// renderer: "auto" picks SDL's software renderer when OpenGL would run on the CPU (llvmpipe and
// the like) and the accelerated one otherwise; "software" or an SDL render driver name
// ("opengl", "opengles2") forces one.
#include <filesystem>
#include <string>

namespace vp {

struct RenderSettings {
  std::string renderer = "auto";
  bool vsync = true;
  bool batterySaver = false;  // caps the frame rate at kBatterySaverFps
  static constexpr int kBatterySaverFps = 30;

  // Frames per second to aim at on a display of `displayHz` (0: unknown, taken as 60) when the
  // game asks for `gameFps`.
  int TargetFps(int displayHz, int gameFps) const;

  static std::filesystem::path DefaultFile();
  // Defaults when the file is missing; a malformed file or field is logged and defaulted.
  static RenderSettings Load(const std::filesystem::path& file);
  static RenderSettings Parse(const std::string& text, const std::string& what);
  bool Save(const std::filesystem::path& file) const;
};

}  // namespace vp
