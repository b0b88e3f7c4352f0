/*
 * Renders a small fixed scene to PNG files and judges the pictures by size and number of distinct
 * colours, without stored reference images. A picture comes from SaveFrame at once, or from
 * RequestScreenshot once the stepped frames reach the requested second. Tests that need a window
 * are skipped without a display, and the one expecting OpenWindow to fail is skipped when a
 * display exists. The last test needs no scene: it pushes key events and reads the fullscreen
 * state back.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "RenderFixture.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace vp {
namespace {

// A little scene: warm background, a tiled strip and a row of coloured sprites.
void BuildFixtureScene(Engine& e) {
  auto* cam = e.CreateGameObject("cam")->AddComponent<Camera>();
  cam->backgroundColor = {0.98f, 0.75f, 0.4f, 1};
  auto* strip = e.CreateGameObject("strip")->AddComponent<MeshRenderer>();
  strip->material.mainTexture = SpriteRef("fx/halves");
  strip->material.mainTextureScale = {6, 1};
  strip->size = {16, 1};
  strip->transform().SetPosition({0, -3});
  const char* names[] = {"fx/red", "fx/green", "fx/blue", "fx/yellow"};
  for (int i = 0; i < 4; ++i) {
    auto* sr = e.CreateGameObject(names[i])->AddComponent<SpriteRenderer>();
    sr->sprite = SpriteRef(names[i]);
    // The 16-pixel regions at 8 pixels per unit are 2 units wide before rotation, so a spacing of
    // 3 leaves background between neighbours.
    sr->pixelsPerUnit = 8;
    sr->transform().SetPosition({-4.5f + 3 * i, 0});
    sr->transform().SetLocalRotation(15.0f * i);
  }
}

// The process id in the name keeps test processes running at the same time from overwriting or
// deleting one another's pictures.
std::filesystem::path Out(const char* name) {
  return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name);
}

// A failed ASSERT here leaves this helper but not the calling test, which carries on with its next
// statement.
void ExpectGoodPng(const std::filesystem::path& file, int w, int h) {
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  ASSERT_NE(raw, nullptr);
  // PixelAt reads four bytes per pixel, while a loaded PNG may have another layout, so the
  // conversion must come before the colour counts.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  EXPECT_EQ(s->w, w);
  EXPECT_EQ(s->h, h);
  // Background and the four sprite colours at least.
  EXPECT_GE(test::DistinctColours(s, {0, 0, s->w, s->h}), 5);
  // The strip (red and blue bands) along the bottom quarter.
  EXPECT_GE(test::DistinctColours(s, {0, h * 3 / 4, w, h / 8}), 3);
  SDL_FreeSurface(s);
  if (!std::getenv("VP_KEEP_SHOTS")) std::filesystem::remove(file);
}

TEST(ScreenshotTest, HeadlessWritesThePngOfTheRequestedSecondOnlyThen) {
  // Declared before the engine scope so that it is destroyed after it: the asset roots and the
  // temporary files outlast the engine that uses them.
  test::RenderFixtureRoot fixture;
  EngineScope scope;
  BuildFixtureScene(scope.engine());
  auto* rs = scope->System<RenderSystem>();
  rs->SetResolution(640, 360);
  auto file = Out("headless.png");
  rs->RequestScreenshot(file.string(), 0.5);
  scope->StepFrames(20);  // 0.33 s
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(rs->renderer(), nullptr) << "headless draws nothing before a screenshot is due";
  EXPECT_EQ(rs->lastStats().quads, 0);
  // 40 frames in total are about 0.67 s, past the 0.5 s at which the picture is due.
  scope->StepFrames(20);
  EXPECT_FALSE(rs->screenshotPending());
  EXPECT_TRUE(rs->lastScreenshotOk());
  ExpectGoodPng(file, 640, 360);
}

TEST(ScreenshotTest, DefaultSizeIs1280x720AndABadPathIsReported) {
  test::RenderFixtureRoot fixture;
  EngineScope scope;
  BuildFixtureScene(scope.engine());
  auto* rs = scope->System<RenderSystem>();
  auto file = Out("default.png");
  EXPECT_TRUE(rs->SaveFrame(file.string()));
  ExpectGoodPng(file, 1280, 720);
  EXPECT_FALSE(rs->SaveFrame("/proc/no/such/dir/shot.png"));
}

TEST(ScreenshotTest, WindowedWritesTheWindowSizedPng) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    GTEST_SKIP() << "no display (run under xvfb-run)";
  test::RenderFixtureRoot fixture;
  EngineScope scope;
  BuildFixtureScene(scope.engine());
  auto* rs = scope->System<RenderSystem>();
  ASSERT_TRUE(rs->OpenWindow("screenshot test", 800, 450, false));
  // The expected size is read back from the system, because a window manager need not grant the
  // 800x450 asked for.
  Vec2 size = rs->screenSize();
  auto file = Out("windowed.png");
  rs->RequestScreenshot(file.string(), 0.1);
  scope->StepFrames(12);
  EXPECT_TRUE(rs->lastScreenshotOk());
  ExpectGoodPng(file, static_cast<int>(size.x), static_cast<int>(size.y));
  rs->CloseWindow();
}

TEST(ScreenshotTest, OpenWindowWithoutADisplayFailsCleanly) {
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display exists";
  EngineScope scope;
  auto* rs = scope->System<RenderSystem>();
  EXPECT_FALSE(rs->OpenWindow("x", 320, 200, false));
  EXPECT_FALSE(rs->hasWindow());
  EXPECT_TRUE(rs->SaveFrame(Out("nowin.png").string())) << "offscreen still works";
  std::filesystem::remove(Out("nowin.png"));
}

}  // namespace
}  // namespace vp

namespace vp {
namespace {

TEST(WindowTest, FullscreenKeysToggleWhoeverPumpsTheEvents) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    GTEST_SKIP() << "no display (run under xvfb-run)";
  EngineScope scope;
  auto* rs = scope->System<RenderSystem>();
  ASSERT_TRUE(rs->OpenWindow("keys", 640, 360, false));
  // SDL runs event watches inside SDL_PushEvent, so the fullscreen state can be checked right
  // after each key without stepping the engine.
  auto key = [](SDL_Keycode k, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);  // the event watch sees it as it is queued
  };
  key(SDLK_F11, 0);
  EXPECT_TRUE(rs->fullscreen());
  key(SDLK_RETURN, KMOD_LALT);
  EXPECT_FALSE(rs->fullscreen());
  key(SDLK_RETURN, 0);  // Enter alone is the game's confirm
  EXPECT_FALSE(rs->fullscreen());
  // Drops the made-up key presses still queued, so that they don't reach a later test in the same
  // process.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  Vec2 size = rs->screenSize();
  EXPECT_EQ(rs->WindowToScreen(0, 0), (Vec2{0, size.y})) << "window top-left is screen top, y up";
  rs->CloseWindow();
}

}  // namespace
}  // namespace vp
