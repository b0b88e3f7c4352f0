/*
 * Owns the window with its renderer, or a software renderer on a memory surface made when first
 * needed, and draws the active Renderer2D objects in sorted order. Both targets go through
 * DrawFrame, which takes its view from the main camera and fills a DrawList. Render runs a frame:
 * it presents to the window when there is one, and otherwise draws only when a requested
 * screenshot is due. Opening a window also switches global Texture settings, which CloseWindow
 * puts back.
 */
#include "platform/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/RendererProbe.h"
#include "platform/render/Texture.h"

namespace vp {

RenderSystem::RenderSystem() = default;

namespace {
// Runs inside SDL_PumpEvents (the input system's), on the main thread.
int WatchEvents(void* self, SDL_Event* e) {
  static_cast<RenderSystem*>(self)->HandleEvent(*e);
  // SDL ignores what a watch returns, so the event still reaches the queue whether or not
  // HandleEvent used it.
  return 0;
}
}  // namespace

RenderSystem::~RenderSystem() {
  DestroyOffscreen();
  CloseWindow();
}

bool RenderSystem::OpenWindow(const std::string& title, int width, int height, bool fullscreen) {
  // A second call keeps the existing window and ignores the new title, size and fullscreen choice.
  if (window_) return true;
  if (width > 0 && height > 0) {
    width_ = width;
    height_ = height;
  }
  if (!videoInit_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Log::Error("RenderSystem: no display, running without a window (", SDL_GetError(), ")");
      return false;
    }
    videoInit_ = true;
  }
  // SDL falls back to an invisible driver when there is no display; that is not a window.
  const char* driver = SDL_GetCurrentVideoDriver();
  // An invisible driver counts as a window when it was asked for by name: SDL_VIDEODRIVER=dummy
  // passes the test below, while SDL settling on "dummy" by itself does not.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (!asked || SDL_strcmp(asked, driver) != 0) &&
      (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0 ||
       SDL_strcmp(driver, "evdev") == 0)) {
    Log::Error("RenderSystem: no display, running without a window (only the ", driver, " video driver)");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoInit_ = false;
    return false;
  }
  // Asks for linear filtering. SDL reads this hint when a texture is created, so it has to be set
  // before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (!CreateWindowAndRenderer(title, fullscreen)) return false;
  SDL_SetWindowMinimumSize(window_, 320, 180);
  // Switched only once the window and renderer exist, so a failed open leaves the windowless
  // texture settings in place.
  Texture::SetKeepPixels(false);
  Texture::SetDecodeAhead(true);
  // SDL keeps this pointer until CloseWindow removes the watch with the same function and
  // argument.
  SDL_AddEventWatch(WatchEvents, this);
  fullscreen_ = fullscreen;
  SDL_RendererInfo info{};
  // Read back from the renderer rather than taken from the settings, since SDL may not grant the
  // vsync that was asked for.
  SDL_GetRendererInfo(windowRenderer_, &info);
  rendererName_ = info.name ? info.name : "?";
  vsyncOn_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  if (info.flags & SDL_RENDERER_SOFTWARE) {
    // SDL only imitates vsync here, with a millisecond delay (62.5 fps for 60 Hz); the main
    // loop's own limiter keeps the rate instead.
    SDL_RenderSetVSync(windowRenderer_, 0);
    vsyncOn_ = false;
    Texture::SetOpaqueFormat(SDL_GetWindowPixelFormat(window_));
  }
  SDL_DisplayMode mode{};
  // 0 means the rate is unknown, which is also how RenderSettings::TargetFps reads it.
  displayHz_ = SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
  Log::Info("RenderSystem: window ", width_, "x", height_, " on ", rendererName_, vsyncOn_ ? " (vsync)" : "",
            whyRenderer_.empty() ? "" : " (", whyRenderer_, whyRenderer_.empty() ? "" : ")");
  return true;
}

// Tries an accelerated renderer unless software is wanted or hardware OpenGL is ruled out
// beforehand, then falls back to software whenever windowRenderer_ is still null. On failure both
// window_ and windowRenderer_ are null, so OpenWindow can be called again.
bool RenderSystem::CreateWindowAndRenderer(const std::string& title, bool fullscreen) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // A lambda because the window may have to be made twice: once for the accelerated attempt and
  // again after dropping its renderer.
  auto makeWindow = [&] {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                               flags);
    if (!window_)
      Log::Error("RenderSystem: cannot open a window, running without one (", SDL_GetError(), ")");
    return window_ != nullptr;
  };
  if (!makeWindow()) return false;
  // A desktop opens links in the user's browser; SDL starts the handler directly, never a shell.
  Application::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
  const std::string& want = settings_.renderer;
  // SDL's own override for the render driver. When it is set, "auto" leaves the choice to SDL and
  // skips both checks for OpenGL on the CPU.
  const char* envDriver = SDL_getenv("SDL_RENDER_DRIVER");
  bool software = want == "software";
  if (want == "auto" && !(envDriver && *envDriver) && !RendererProbe::HardwareGlPossible()) {
    software = true;
    whyRenderer_ = "no hardware OpenGL here";
  }
  if (!software) {
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (settings_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // -1 lets SDL take the first driver that supports the flags.
    int index = -1;
    if (want != "auto") {
      index = RendererProbe::DriverIndex(want);
      if (index < 0) Log::Error("RenderSystem: no render driver \"", want, "\"; letting SDL choose");
    }
    windowRenderer_ = SDL_CreateRenderer(window_, index, rflags);
    // OpenGL on the CPU costs more than SDL's own software blitters: switch unless asked for.
    if (windowRenderer_ && want == "auto" && !(envDriver && *envDriver) &&
        RendererProbe::IsSoftwareGl(windowRenderer_)) {
      whyRenderer_ = "OpenGL runs on the CPU here";
      SDL_DestroyRenderer(windowRenderer_);
      windowRenderer_ = nullptr;
      SDL_DestroyWindow(window_);  // a window that had a GL context keeps its GL visual
      window_ = nullptr;
      if (!makeWindow()) return false;
      software = true;
    }
  }
  if (!windowRenderer_) {
    // The window's own pixels, presented through shared memory where the display has it,
    // instead of a texture upload through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    windowRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!windowRenderer_) {
    Log::Error("RenderSystem: cannot create a renderer (", SDL_GetError(), ")");
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  return true;
}

// May be called with nothing open, as each step checks its own handle. Texture has to let go of
// the renderer before it is destroyed, or its active pointer would dangle; the renderer goes
// before its window, and the video subsystem last.
void RenderSystem::CloseWindow() {
  Texture::SetDecodeAhead(false);
  Texture::SetKeepPixels(true);
  Texture::SetOpaqueFormat(SDL_PIXELFORMAT_ARGB8888);
  if (window_) SDL_DelEventWatch(WatchEvents, this);
  if (windowRenderer_) {
    if (Texture::activeRenderer() == windowRenderer_) Texture::SetActiveRenderer(nullptr);
    SDL_DestroyRenderer(windowRenderer_);
    windowRenderer_ = nullptr;
  }
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (videoInit_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoInit_ = false;
  }
}

SDL_Renderer* RenderSystem::renderer() const {
  return windowRenderer_ ? windowRenderer_ : offscreenRenderer_;
}

void RenderSystem::SetResolution(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Error("RenderSystem: ignoring resolution ", width, "x", height);
    return;
  }
  width_ = width;
  height_ = height;
  // The memory surface cannot be resized, so it is dropped here and EnsureOffscreen makes one of
  // the new size at the next capture.
  if (offscreenSurface_ && (offscreenSurface_->w != width || offscreenSurface_->h != height))
    DestroyOffscreen();
  if (window_ && !fullscreen_) SDL_SetWindowSize(window_, width, height);
}

// On a high-DPI display the renderer's output can have more pixels than the window's nominal size,
// so the renderer is asked first; the stored size serves when there is no window.
Vec2 RenderSystem::screenSize() const {
  if (windowRenderer_) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(windowRenderer_, &w, &h) == 0 && w > 0 && h > 0)
      return {static_cast<float>(w), static_cast<float>(h)};
  }
  return {static_cast<float>(width_), static_cast<float>(height_)};
}

// Scales window units to output pixels and flips y so that it grows upwards. With a 1280x720
// window on a 2560x1440 output both scales are 2, and (100, 50) becomes (200, 1340).
Vec2 RenderSystem::WindowToScreen(float x, float y) const {
  Vec2 out = screenSize();
  float sx = 1, sy = 1;
  if (window_) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w > 0 && h > 0) {
      sx = out.x / static_cast<float>(w);
      sy = out.y / static_cast<float>(h);
    }
  }
  return {x * sx, out.y - y * sy};
}

bool RenderSystem::HandleEvent(const SDL_Event& e) {
  // Key repeats are skipped, otherwise holding F11 would flip the mode back and forth.
  if (e.type == SDL_KEYDOWN && !e.key.repeat) {
    SDL_Keycode k = e.key.keysym.sym;
    bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
    if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
      SetFullscreen(!fullscreen_);
      return true;
    }
  }
  if (e.type == SDL_WINDOWEVENT && window_ &&
      (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
    // The output size is read from the renderer every frame; nothing is cached to invalidate.
    return false;
  }
  return false;
}

void RenderSystem::SetFullscreen(bool on) {
  fullscreen_ = on;
  if (window_ && SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log::Error("RenderSystem: cannot switch fullscreen (", SDL_GetError(), ")");
}

// Holds a single request: a later call replaces one that has not been served yet.
void RenderSystem::RequestScreenshot(const std::string& path, double atSimSeconds) {
  screenshotPath_ = path;
  screenshotAt_ = atSimSeconds;
}

// Leaves either both the surface and the renderer set or both null, so a failed attempt can be
// repeated.
bool RenderSystem::EnsureOffscreen() {
  if (offscreenRenderer_) return true;
  offscreenSurface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!offscreenSurface_) {
    Log::Error("RenderSystem: cannot make a ", width_, "x", height_, " offscreen target (", SDL_GetError(),
               ")");
    return false;
  }
  offscreenRenderer_ = SDL_CreateSoftwareRenderer(offscreenSurface_);
  if (!offscreenRenderer_) {
    Log::Error("RenderSystem: cannot make the software renderer (", SDL_GetError(), ")");
    SDL_FreeSurface(offscreenSurface_);
    offscreenSurface_ = nullptr;
    return false;
  }
  return true;
}

// The renderer draws straight into the surface's pixels, so it must be destroyed before the
// surface is freed.
void RenderSystem::DestroyOffscreen() {
  if (offscreenRenderer_) {
    if (Texture::activeRenderer() == offscreenRenderer_) Texture::SetActiveRenderer(nullptr);
    SDL_DestroyRenderer(offscreenRenderer_);
    offscreenRenderer_ = nullptr;
  }
  if (offscreenSurface_) {
    SDL_FreeSurface(offscreenSurface_);
    offscreenSurface_ = nullptr;
  }
}

std::vector<Renderer2D*> RenderSystem::SortedRenderers() const {
  std::vector<Renderer2D*> list;
  for (Renderer2D* r : Renderer2D::all())
    if (r->isActiveAndEnabled()) list.push_back(r);
  // std::sort needs DrawsBefore to be a strict weak ordering and promises no order between
  // renderers it treats as equal.
  std::sort(list.begin(), list.end(), Renderer2D::DrawsBefore);
  return list;
}

DrawStats RenderSystem::DrawFrame(SDL_Renderer* r, Vec2 size) {
  Camera* cam = Camera::main();
  Color bg = cam ? cam->backgroundColor : Color{0.1f, 0.08f, 0.06f, 1};
  if (r) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  ViewTransform view;
  view.size = size;
  if (cam) {
    view = cam->view();
    // Size and scale come from the actual target, not the camera's view, so the same world height
    // shows at any resolution. An orthographicSize of 5 on 720 pixels gives 720 / 10 = 72 pixels
    // per unit; the 0.01 floor prevents division by zero.
    view.size = size;
    view.pixelsPerUnit = size.y / (2 * std::max(0.01f, cam->orthographicSize));
  } else {
    view.pixelsPerUnit = size.y / 10;
  }
  Texture::NewFrame();
  DrawList list(r, size);
  list.Record(record_);
  // Recording covers one frame: the pointer is handed to this list and then forgotten.
  record_ = nullptr;
  list.ClearFirst(ToSDLColor(bg));
  DrawContext ctx{list, view};
  for (Renderer2D* rend : SortedRenderers()) rend->Draw(ctx);
  list.Flush();
  list.EndFrame();
  return list.stats();
}

// The caller owns the returned surface and must free it; null means that making it or reading the
// frame failed.
SDL_Surface* RenderSystem::ReadPixels(SDL_Renderer* r, Vec2 size) {
  int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    Log::Error("RenderSystem: cannot read the frame back (", SDL_GetError(), ")");
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

// Returns an RGBA32 surface the caller frees, or null. The window path does not present what it
// drew; the other path returns a converted copy, so offscreenSurface_ stays with this class.
SDL_Surface* RenderSystem::RenderToSurface() {
  if (windowRenderer_) {
    Vec2 size = screenSize();
    lastStats_ = DrawFrame(windowRenderer_, size);
    return ReadPixels(windowRenderer_, size);
  }
  if (!EnsureOffscreen()) return nullptr;
  Vec2 size{static_cast<float>(width_), static_cast<float>(height_)};
  lastStats_ = DrawFrame(offscreenRenderer_, size);
  // SDL queues render commands. The next line reads the surface directly, so they must have run by
  // then; SDL_RenderReadPixels in the window path flushes by itself.
  SDL_RenderFlush(offscreenRenderer_);
  return SDL_ConvertSurfaceFormat(offscreenSurface_, SDL_PIXELFORMAT_RGBA32, 0);
}

bool RenderSystem::WritePng(SDL_Surface* s, const std::string& path) {
  // The outcome is set to failed first, so each early return below leaves the right status for
  // this path.
  lastScreenshot_ = path;
  lastScreenshotOk_ = false;
  if (!s) return false;
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  // A folder that cannot be made is not reported here; the save below then fails and logs.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (IMG_SavePNG(s, path.c_str()) != 0) {
    Log::Error("RenderSystem: cannot write screenshot ", path, " (", IMG_GetError(), ")");
    return false;
  }
  Log::Info("RenderSystem: screenshot ", path, " (", s->w, "x", s->h, ")");
  lastScreenshotOk_ = true;
  return true;
}

bool RenderSystem::SaveFrame(const std::string& path) {
  SDL_Surface* s = RenderToSurface();
  bool ok = WritePng(s, path);
  if (s) SDL_FreeSurface(s);
  return ok;
}

void RenderSystem::Render() {
  bool due = false;
  if (!screenshotPath_.empty() && Engine::Exists()) {
    const TimeState& t = Engine::Get().time();
    // With a request for 1.0, a clock at 0.9999995 already counts; without the margin the picture
    // would come a frame late.
    due = t.unscaledTime + 1e-6 >= screenshotAt_;  // float sums of the frame times land a hair short
  }
  if (windowRenderer_) {
    using Clock = std::chrono::steady_clock;
    auto t0 = Clock::now();
    Vec2 size = screenSize();
    lastStats_ = DrawFrame(windowRenderer_, size);
    SDL_RenderFlush(windowRenderer_);  // the software renderer rasterises here, not at present
    if (due) {
      // Read before presenting, because the back buffer's contents are undefined after
      // SDL_RenderPresent.
      SDL_Surface* s = ReadPixels(windowRenderer_, size);
      WritePng(s, screenshotPath_);
      if (s) SDL_FreeSurface(s);
      // Cleared even when writing failed, so a request is tried once and not again every frame.
      screenshotPath_.clear();
    }
    auto t1 = Clock::now();
    SDL_RenderPresent(windowRenderer_);
    auto t2 = Clock::now();
    // Draw time includes the flush and any screenshot; present time includes waiting for vsync
    // when that is on.
    lastDrawMs_ = std::chrono::duration<double, std::milli>(t1 - t0).count();
    lastPresentMs_ = std::chrono::duration<double, std::milli>(t2 - t1).count();
    ++framesPresented_;
  } else if (due) {
    SaveFrame(screenshotPath_);
    screenshotPath_.clear();
  }
}

}  // namespace vp
