#include "app/MainLoop.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/ComponentFactory.h"
#include "app/Report.h"
#include "core/PersistentManagers.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"
#include "play/RunLauncher.h"

namespace vp {
namespace {

using Clock = std::chrono::steady_clock;

std::string FirstScene(const AppOptions& o) {
  if (!o.scene.empty()) return o.scene;
  return "Boot";
}

bool HaveDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace

int RunApp(const AppOptions& o) {
  Log::SetQuiet(o.quiet);
  if (!o.headless && !HaveDisplay()) {
    std::fprintf(stderr, "vorplex: no display found; run with --headless to play without a window\n");
    return 2;
  }
  if (!o.lang.empty()) Application::SetSystemLanguage(o.lang);
  if (o.offline) Application::SetInternetReachable(false);
  if (!o.trace.empty() && !Trace::Open(o.trace)) return 2;

  EngineConfig cfg;
  cfg.headless = o.headless;
  cfg.seed = o.seed;
  cfg.dataDir = o.dataDir;
  Engine engine(cfg);
  RegisterAllComponents();

  // Presentation: a window (or headless screenshots), input and sound.
  RenderSystem* render = engine.System<RenderSystem>();
  InputSystem* input = engine.System<InputSystem>();
  render->SetResolution(o.width, o.height);
  Input::SetScreenSize(o.width, o.height);
  if (!o.headless) {
    if (!render->OpenWindow("Vorplex", o.width, o.height, o.fullscreen)) {
      std::fprintf(stderr, "vorplex: cannot open a window; run with --headless to play without one\n");
      Trace::Close();
      return 2;
    }
    input->AttachWindow(render->window());
    input->AddSdlListener([render](const SDL_Event& e) { return render->HandleEvent(e); });
    engine.System<AudioSystem>()->OpenDevice();
  }
  // UI sounds (a button's "click") play as one-shots by name.
  UISystem::SetSoundPlayer([](const std::string& name) {
    if (auto clip = Audio::LoadClip("Sounds/" + name)) Audio::PlayFlat(clip);
  });
  if (!o.screenshot.empty()) render->RequestScreenshot(o.screenshot, o.screenshotAt);
  if (!o.input.empty() && !InputScriptPlayer::PlayFile(o.input))
    Log::Error("input script ", o.input, " has errors; its valid lines still play");

  // The managers that live for the whole run (saved state, analytics) come before any scene.
  InstallPersistentManagers();

  std::string first = FirstScene(o);
  if (o.tutorial) Log::Error("--tutorial: the tutorial scene is not in this build yet; starting normally");
  // Until the menus exist, a plain start goes straight into level 1.
  int level = o.level;
  if (o.scene.empty() && level == 0 && !o.endless && !Resources::Exists("Scenes/Boot")) level = 1;
  // A bot run's time limit ends the run through the game: the bot stops playing and the end
  // screen comes as it does for a player; the process ends when it has banked.
  const bool botWindsDown = o.bot && o.seconds >= 0;
  std::string run = PrepareRun(level, o.endless, o.bot, botWindsDown ? o.seconds : -1);
  const double hardStop = botWindsDown ? o.seconds + kBotWindDownSeconds : o.seconds;
  if (!run.empty() && o.scene.empty()) first = run;
  if (!engine.LoadSceneNow(first)) {
    Log::Error("cannot start: scene \"", first, "\" did not load");
    Trace::Close();
    return 2;
  }

  FrameStats stats;
  const auto wallStart = Clock::now();
  const double simDt = 1.0 / std::max(1, engine.time().targetFrameRate);
  auto last = Clock::now();
  while (!engine.quitRequested()) {
    if (o.frames >= 0 && engine.time().frameCount >= o.frames) break;
    if (o.seconds >= 0 && engine.time().unscaledTime + 1e-9 >= hardStop) {
      if (o.secondsByDefault || botWindsDown)
        Log::Error("the run had no end screen after ", hardStop,
                   " simulated seconds; stopped (--seconds sets the limit)");
      break;
    }
    double dt = simDt;
    if (!o.headless) {
      auto now = Clock::now();
      dt = std::chrono::duration<double>(now - last).count();
      last = now;
      if (dt > 0.25) dt = 0.25;  // a stall (debugger, drag) must not turn into a time jump
    }
    auto t0 = Clock::now();
    engine.Step(dt);
    stats.Add(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    if (!o.headless) {
      // Without vsync, keep to the target frame rate.
      auto frameEnd =
          last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(simDt));
      if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
    }
  }
  engine.SendApplicationQuit();
  double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
  int code = 0;
  if (!o.screenshot.empty() && !(render->lastScreenshotOk() && render->lastScreenshot() == o.screenshot)) {
    Log::Error("screenshot ", o.screenshot, " was not written (did the run reach second ", o.screenshotAt,
               "?)");
    code = 1;
  }
  if (!o.report.empty()) {
    Json r = MakeReport(stats, engine.time().frameCount, engine.time().unscaledTime, wall);
    if (!WriteReport(r, o.report)) code = 1;
  }
  Trace::Close();
  return code;
}

}  // namespace vp
