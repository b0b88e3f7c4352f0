/*
 * Tells OpenGL on a GPU from OpenGL on the CPU in two stages: environment and device nodes before
 * a renderer exists, then the driver's own name string once one does. It keeps no state between
 * calls.
 */
#include "platform/render/RendererProbe.h"

#include <SDL.h>

#include <filesystem>

namespace vp {

bool RendererProbe::HardwareGlPossible() {
  const char* forced = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
  // An empty value or "0" counts as not forced.
  if (forced && *forced && SDL_strcmp(forced, "0") != 0) return false;
#ifdef __linux__
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
  // With the error code passed, a missing /dev/dri gives an empty loop instead of an exception, so
  // the result is false.
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
    std::string n = e.path().filename().string();
    if (n.rfind("card", 0) == 0 || n.rfind("renderD", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

bool RendererProbe::IsSoftwareGlName(const std::string& glRenderer) {
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader", "swrast"})
    if (glRenderer.find(cpu) != std::string::npos) return true;
  return false;
}

bool RendererProbe::IsSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  // Only six characters are compared, so "opengles2" passes as well as "opengl".
  if (SDL_strncmp(info.name, "opengl", 6) != 0) return false;
  // The renderer's context is current once it is made.
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString(kGlRenderer);
  return name && IsSoftwareGlName(reinterpret_cast<const char*>(name));
}

int RendererProbe::DriverIndex(const std::string& name) {
  int n = SDL_GetNumRenderDrivers();
  for (int i = 0; i < n; ++i) {
    SDL_RendererInfo info{};
    // The match is exact: "opengl" does not find "opengles2".
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && name == info.name) return i;
  }
  return -1;
}

}  // namespace vp
