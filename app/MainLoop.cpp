#include "app/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "app/ComponentFactory.h"
#include "app/FrameBreakdown.h"
#include "app/FramePacer.h"
#include "app/PhaseClock.h"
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
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/LocalAdSettings.h"
#include "platform/services/LocalInAppStore.h"
#include "platform/ui/UISystem.h"
#include "play/RunLauncher.h"

namespace vp {
namespace {

using Clock = std::chrono::steady_clock;

std::string FirstScene(const AppOptions& o) {
  if (!o.scene.empty()) return o.scene;
  return "Boot";
}

// What frames cost: CPU per frame for every run, and for a window the first frame's time
// from exec and how the frames were drawn and paced.
void AddFrameCost(Json& r, const FrameBreakdown& b, double cpuSeconds, double firstFrameMs,
                  const RenderSystem& render, const FramePacer& pacer) {
  double frames = static_cast<double>(std::max(1L, b.frames()));
  r["cpu_ms_per_frame"] = std::round(cpuSeconds * 1e6 / frames) / 1000.0;
  Json cost = b.ToJson();
  if (render.hasWindow()) {
    r["first_frame_ms"] = std::round(firstFrameMs);
    cost["renderer"] = render.rendererName();
    cost["pacing"] = pacer.sleeping() ? "sleep" : "vsync";
    cost["target_fps"] = std::round(1000.0 / pacer.periodMs());
  }
  r["frame_cost"] = cost;
}

// Either an X11 or a Wayland display is enough; a variable that is set but empty counts as
// missing.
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
  for (const std::string& a : o.ads) LocalAdSettings::Override(a);
  for (const std::string& s : o.store) LocalInAppStore::Override(s);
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
  engine.System<PhysicsStartMark>();
  engine.System<PhysicsStopMark>();
  if (!o.headless) {
    RenderSettings settings = RenderSettings::Load(RenderSettings::DefaultFile());
    if (!o.renderer.empty()) settings.renderer = o.renderer;
    if (o.batterySaver) settings.batterySaver = true;
    if (o.noVsync) settings.vsync = false;
    render->SetSettings(settings);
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
  // A build without the Boot scene (the menus left out) starts level 1 on a plain start.
  int level = o.level;
  if (o.scene.empty() && level == 0 && !o.endless && !o.tutorial && !Resources::Exists("Scenes/Boot"))
    level = 1;
  // A bot run's time limit ends the run through the game: the bot stops playing and the end
  // screen comes as it does for a player; the process ends when it has banked.
  const bool botWindsDown = o.bot && o.seconds >= 0;
  std::string run = PrepareRun(level, o.endless, o.bot, botWindsDown ? o.seconds : -1);
  const double hardStop = botWindsDown ? o.seconds + kBotWindDownSeconds : o.seconds;
  if (!run.empty() && o.scene.empty()) first = run;
  // Straight into the tutorial scene (a level or endless run asked for as well comes first).
  if (o.tutorial && o.scene.empty() && run.empty()) {
    if (Resources::Exists("Scenes/Tutorial"))
      first = "Tutorial";
    else
      Log::Error("--tutorial: the tutorial scene is not in this build; starting normally");
  }
  if (!engine.LoadSceneNow(first)) {
    Log::Error("cannot start: scene \"", first, "\" did not load");
    Trace::Close();
    return 2;
  }

  FrameStats stats;
  FrameBreakdown breakdown;
  const auto wallStart = Clock::now();
  const double cpuStart = ProcessCpuSeconds();
  double firstFrameMs = -1;
  const double simDt = 1.0 / std::max(1, engine.time().targetFrameRate);
  // The simulation keeps its fixed step whatever the frame rate; only drawing is paced.
  const int fps = render->settings().TargetFps(render->displayHz(), engine.time().targetFrameRate);
  FramePacer pacer(fps,
                   render->vsyncOn() && fps >= std::max(1, render->displayHz() ? render->displayHz() : 60));
  auto last = Clock::now();
  PhaseClock::TakePhysicsMs();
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
    long presented = render->framesPresented();
    auto t0 = Clock::now();
    // Component hooks are guarded inside the frame; anything else that throws ends the run here,
    // and the quit below still lets every manager save.
    try {
      engine.Step(dt);
    } catch (const std::exception& e) {
      Log::Error("the frame failed: ", e.what(), "; quitting");
      break;
    }
    FrameSample sample;
    sample.stepMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    sample.physicsMs = PhaseClock::TakePhysicsMs();
    if (render->framesPresented() != presented) {
      sample.drawMs = render->lastDrawMs();
      sample.presentMs = render->lastPresentMs();
      sample.draw = render->lastStats();
      if (firstFrameMs < 0) firstFrameMs = ProcessAgeMs();
    }
    stats.Add(sample.stepMs);
    breakdown.Add(sample);
    if (!o.headless) pacer.Wait();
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
    AddFrameCost(r, breakdown, ProcessCpuSeconds() - cpuStart, firstFrameMs, *render, pacer);
    if (!WriteReport(r, o.report)) code = 1;
  }
  Trace::Close();
  return code;
}

}  // namespace vp
