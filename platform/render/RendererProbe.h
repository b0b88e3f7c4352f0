#pragma once
// What the machine can draw with, asked before and after SDL picks a renderer: OpenGL that
// runs on the CPU (Mesa's llvmpipe and kin) costs more per frame than SDL's software blitters.
#include <string>

struct SDL_Renderer;

namespace vp {

class RendererProbe {
 public:
  // False when OpenGL can only be a CPU rasteriser here (no GPU device node on Linux, or
  // LIBGL_ALWAYS_SOFTWARE set); true when a GPU may be there (then ask IsSoftwareGl).
  static bool HardwareGlPossible();
  // True when `renderer` is an OpenGL one whose GL_RENDERER names a CPU rasteriser.
  static bool IsSoftwareGl(SDL_Renderer* renderer);
  static bool IsSoftwareGlName(const std::string& glRenderer);
  // SDL's index of the render driver of that name, -1 when there is none.
  static int DriverIndex(const std::string& name);
};

}  // namespace vp
