/*
 * Loads the demo scene headless and checks it from outside, once through a saved picture and once
 * through pointer input. One test steps simulated time past a requested screenshot, reads the PNG
 * back and looks for variety of colour where the character and HUD pieces belong; the other
 * presses the button twice and checks the sounds and the count label. Both share a fixture that
 * skips when the generated atlas is absent and collects error-level log lines while a test runs.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIComponents.h"
#include "platform/ui/UISystem.h"
#include "tests/platform/render/RenderFixture.h"

namespace vp {
namespace {

// The demo scene as the app shows it, headless, with a screenshot at 2 s.
class PresentationDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(VP_TEST_GEN_ASSETS) / "Atlases" / "demo.json"))
      GTEST_SKIP() << "generated content missing: build the vp_content target";
    RegisterRenderComponents();
    RegisterUIComponents();
    RegisterAudioComponents();
    RenderAssets::ClearCache();
    // The sink captures this fixture, so TearDown has to put the former one back before the
    // fixture is destroyed.
    previous = Log::SetSink([this](LogLevel l, std::string_view line) {
      if (l == LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override { Log::SetSink(previous); }
  std::vector<std::string> errors;
  Log::Sink previous;
};

TEST_F(PresentationDemoTest, ScreenshotAtTwoSecondsShowsTheCharacterAndTheHud) {
  EngineScope scope;
  auto* rs = scope->System<RenderSystem>();
  rs->SetResolution(1280, 720);
  ASSERT_NE(scope->LoadSceneNow("PresentationDemo"), nullptr);
  const char* keep = std::getenv("VP_DEMO_SHOT");
  // The process id keeps test processes running side by side from overwriting each other's
  // picture. A path given in VP_DEMO_SHOT is kept after the test.
  auto file = keep ? std::filesystem::path(keep)
                   : std::filesystem::temp_directory_path() / ("demo_" + std::to_string(::getpid()) + ".png");
  rs->RequestScreenshot(file.string(), 2.0);
  // Stepping to 2.2 s passes the 2.0 s mark, so the picture exists before it is checked.
  scope->StepSeconds(2.2);
  // The streamed message is evaluated only on failure, so front() is not reached with an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_TRUE(rs->lastScreenshotOk());
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  ASSERT_NE(raw, nullptr);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  EXPECT_EQ(s->w, 1280);
  EXPECT_EQ(s->h, 720);
  // At 2 s the walker (2.6 u/s from x = -2) is 4 units left of the camera: 72 px a unit.
  GameObject* walker = scope->Find("Walker");
  ASSERT_NE(walker, nullptr);
  // The picture is from 2.0 s but the object has moved on to 2.2 s: -2 + 5.72 = 3.72.
  EXPECT_NEAR(walker->transform().position().x, -2 + 2.6f * 2.2f, 0.05f);
  ASSERT_NE(walker->GetComponent<SkeletonAnimation>(), nullptr);
  // Rectangles are x, y, width, height. Four units left of centre is 640 - 288 = 352, inside 270
  // to 420.
  EXPECT_GE(test::DistinctColours(s, {270, 380, 150, 190}), 8) << "character";
  EXPECT_GE(test::DistinctColours(s, {0, 0, 260, 100}), 4) << "count panel";
  EXPECT_GE(test::DistinctColours(s, {1100, 0, 180, 140}), 4) << "timer";
  EXPECT_GE(test::DistinctColours(s, {1020, 600, 260, 120}), 4) << "button";
  SDL_FreeSurface(s);
  if (!keep) std::filesystem::remove(file);
  // The HUD follows the walk.
  auto* distance = scope->Find("Distance")->GetComponent<Text>();
  EXPECT_EQ(distance->text, "57m");
}

TEST_F(PresentationDemoTest, TheButtonCountsClicksAndAsksForTheClickSound) {
  EngineScope scope;
  scope->System<RenderSystem>()->SetResolution(1280, 720);
  ASSERT_NE(scope->LoadSceneNow("PresentationDemo"), nullptr);
  scope->StepFrames(2);
  // Bottom-right button: 360x136 reference units, 44 from the right, 40 from the bottom.
  float k = 1280.0f / 1920;
  // The y axis runs upwards here: k is 2/3, giving about (1130.7, 72), which is row 648 in the
  // picture.
  Vec2 centre{1280 - (44 + 180) * k, (40 + 68) * k};
  auto* ui = scope->System<UISystem>();
  std::vector<std::string> sounds;
  UISystem::SetSoundPlayer([&](const std::string& n) { sounds.push_back(n); });
  ui->PointerDown(centre);
  ui->PointerUp(centre);
  ui->PointerDown(centre);
  ui->PointerUp(centre);
  // The player holds a reference to the local list, so it must be cleared before the test returns.
  UISystem::SetSoundPlayer(nullptr);
  scope->StepFrames(1);
  EXPECT_EQ(sounds, (std::vector<std::string>{"click", "click"}));
  EXPECT_EQ(scope->Find("CountText")->GetComponent<Text>()->text, "x2");
}

}  // namespace
}  // namespace vp
