#pragma once
// Owns the window and its SDL renderer and draws every frame: the main camera's background,
// world renderers by sorting layer and order, then screen-space canvases.
//
// Headless (no window) draws nothing unless a screenshot is due; then the frame is drawn into
// an offscreen software target of the configured size (default 1280x720) and saved as PNG.
//
// What the app calls:
//   at start  RegisterRenderComponents(); then, unless headless, OpenWindow(title, w, h, fs)
//             (false, with one log line, when there is no display: carry on headless);
//             SetResolution(w, h) in headless runs; RequestScreenshot(file, atSeconds).
//   per event nothing: while a window is open the system watches SDL's event queue itself
//             (SDL_AddEventWatch) for F11 / Alt+Enter, whoever pumps it; HandleEvent is the
//             same logic for code that feeds events by hand.
//   per frame nothing: Engine::Step runs Render(), which draws and presents (vsync).
// Pointer positions from SDL window coordinates go through WindowToScreen() before the UI.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSettings.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace vp {

class Camera;
class Renderer2D;

class RenderSystem : public EngineSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;
  int Order() const override { return 1000; }

  // Opens a resizable, HiDPI-aware window with a vsynced renderer (accelerated if possible,
  // else software). False, with one log line, when there is no display or SDL fails.
  bool OpenWindow(const std::string& title, int width, int height, bool fullscreen = false);
  void CloseWindow();
  bool hasWindow() const { return window_ != nullptr; }
  SDL_Window* window() const { return window_; }
  // The renderer that is drawing: the window's, else the offscreen one (may be null).
  SDL_Renderer* renderer() const;
  // Renderer choice and vsync; before OpenWindow.
  void SetSettings(const RenderSettings& s) { settings_ = s; }
  void SetVSync(bool on) { settings_.vsync = on; }
  const RenderSettings& settings() const { return settings_; }
  // What OpenWindow ended up with: SDL's renderer name ("software", "opengl"), whether it
  // presents in step with the display, and the display's refresh rate (0: unknown).
  const std::string& rendererName() const { return rendererName_; }
  bool vsyncOn() const { return vsyncOn_; }
  int displayHz() const { return displayHz_; }

  // Size of offscreen frames (headless screenshots, tests) and of the window when opened.
  void SetResolution(int width, int height);
  // Output size in pixels: the window's drawable size (HiDPI), else the configured size.
  Vec2 screenSize() const;
  // SDL window coordinates (mouse, touch scaled to the window) to output pixels, origin
  // bottom-left.
  Vec2 WindowToScreen(float x, float y) const;

  // Resize, DPI and fullscreen keys; true when the event was a key this system used.
  bool HandleEvent(const SDL_Event& e);
  void SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }

  // Saves a PNG of the first frame at or after `atSimSeconds` of unscaled game time.
  void RequestScreenshot(const std::string& path, double atSimSeconds);
  bool screenshotPending() const { return !screenshotPath_.empty(); }
  // Path of the last screenshot written, and whether it was written.
  const std::string& lastScreenshot() const { return lastScreenshot_; }
  bool lastScreenshotOk() const { return lastScreenshotOk_; }

  // Draws the current frame into a new RGBA surface of screenSize() (caller frees it).
  SDL_Surface* RenderToSurface();
  // Draws the current frame offscreen and writes it as PNG.
  bool SaveFrame(const std::string& path);

  // The enabled renderers in draw order.
  std::vector<Renderer2D*> SortedRenderers() const;
  // Draws the frame with `renderer` (clear, world, screen space) and returns what it took.
  DrawStats DrawFrame(SDL_Renderer* renderer, Vec2 size);
  const DrawStats& lastStats() const { return lastStats_; }
  // The next DrawFrame appends its SDL calls to `out` (see DrawCommand); null stops.
  void RecordNextFrame(std::vector<DrawCommand>* out) { record_ = out; }
  // Wall time of the last windowed frame: drawing it, and handing it to the display.
  double lastDrawMs() const { return lastDrawMs_; }
  double lastPresentMs() const { return lastPresentMs_; }
  long framesPresented() const { return framesPresented_; }

  void Render() override;

 private:
  bool CreateWindowAndRenderer(const std::string& title, bool fullscreen);
  bool EnsureOffscreen();
  void DestroyOffscreen();
  void ResetRendererBinding();
  SDL_Surface* ReadPixels(SDL_Renderer* r, Vec2 size);
  bool WritePng(SDL_Surface* s, const std::string& path);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* windowRenderer_ = nullptr;
  SDL_Surface* offscreenSurface_ = nullptr;
  SDL_Renderer* offscreenRenderer_ = nullptr;
  int width_ = 1280, height_ = 720;
  RenderSettings settings_;
  std::string rendererName_, whyRenderer_;
  bool vsyncOn_ = false;
  int displayHz_ = 0;
  double lastDrawMs_ = 0, lastPresentMs_ = 0;
  long framesPresented_ = 0;
  bool fullscreen_ = false;
  bool videoInit_ = false;
  std::string screenshotPath_;
  double screenshotAt_ = 0;
  std::string lastScreenshot_;
  bool lastScreenshotOk_ = false;
  DrawStats lastStats_;
  std::vector<DrawCommand>* record_ = nullptr;
};

}  // namespace vp
