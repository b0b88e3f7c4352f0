// The software renderer's cheaper frames must look the same: stretched copies served from
// pictures resampled once, opaque pictures without blending, no clear under an opaque full
// screen. Real art (the jungle background, the demo atlas) at a play-like 1280x720.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderFixture.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RendererProbe.h"
#include "platform/render/SpriteRenderer.h"

namespace vp {
namespace {

// Draws scenes with real art and checks both the pixels and the renderer's counters, so that a
// cheaper path is shown to be taken and to look the same. SetUp makes the view, Background and
// Sprite fill it, and each RenderToSurface call draws one frame, renews lastStats() and returns a
// surface the caller frees. Earlier frames affect later ones, so the number and order of renders
// matter. The last tests need no scene: they cover settings, frame rate and renderer names.
class FrameCostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rs = scope->System<RenderSystem>();
    rs->SetResolution(1280, 720);
    // The view height stays at its default, 10 units, so 720 rows give 72 px a unit. The sizes
    // below rest on that: 24 x 12 units is 1728x864 px and covers the screen.
    cam = scope->CreateGameObject("cam")->AddComponent<Camera>();
    cam->backgroundColor = {1, 0, 1, 1};  // magenta: must never show where art covers it
  }
  MeshRenderer* Background(const char* texture, Vec2 size, Vec2 repeats = {1, 1}) {
    auto* m = scope->CreateGameObject(texture)->AddComponent<MeshRenderer>();
    m->material.mainTexture = SpriteRef(texture);
    m->material.mainTextureScale = repeats;
    m->size = size;
    return m;
  }
  SpriteRenderer* Sprite(const char* name, Vec2 pos, float scale, bool flip = false) {
    auto* sr = scope->CreateGameObject(name)->AddComponent<SpriteRenderer>();
    sr->sprite = SpriteRef(name);
    sr->transform().SetPosition(pos);
    sr->transform().SetLocalScale({scale, scale});
    sr->flipX = flip;
    sr->sortingOrder = 1;
    return sr;
  }
  // Pixels whose largest channel difference is above `tol`, and the largest difference.
  static std::pair<int, int> Differ(SDL_Surface* a, SDL_Surface* b, int tol) {
    int n = 0, worst = 0;
    for (int y = 0; y < a->h; ++y)
      for (int x = 0; x < a->w; ++x) {
        SDL_Color p = test::PixelAt(a, x, y), q = test::PixelAt(b, x, y);
        // The largest channel difference counts, so (10, 0, 30) is 30. Alpha is left out.
        int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        worst = std::max(worst, d);
        n += d > tol;
      }
    return {n, worst};
  }

  test::RenderFixtureRoot fixture;
  EngineScope scope;
  RenderSystem* rs = nullptr;
  Camera* cam = nullptr;
};

TEST_F(FrameCostTest, ResampledOnceLooksLikeStretchedEveryFrame) {
  // The far layer is opaque, the near one blended; repeats put seams on screen, where a gap
  // would show the clear colour.
  auto* far = Background("Textures/jungle_far", {24, 12}, {2, 1});
  far->sortingOrder = -2;
  far->material.mainTextureOffset = {0.3f, 0};
  auto* near = Background("Textures/jungle_near", {24, 12}, {3, 1});
  near->sortingOrder = -1;
  near->material.mainTextureOffset = {0.55f, 0};
  Sprite("demo/banana", {-4, 1}, 0.72f);
  Sprite("demo/crate", {0, -1}, 1.3f, true);
  Sprite("demo/tree", {5, 0}, 0.5f);
  SDL_Surface* first = rs->RenderToSurface();  // nothing resampled yet: SDL stretches
  ASSERT_TRUE(first);
  EXPECT_EQ(rs->lastStats().prescaled, 0);
  // Three sprites and at least two far pieces: one repeat is 12 units, 864 px, too narrow for
  // 1280, so a seam must be on screen.
  EXPECT_GT(rs->lastStats().scaled, 4);
  // A copy is made only once a size has been asked for repeatedly, so this draws well past
  // kStableAsks before looking again.
  for (int i = 0; i < 2 * Texture::kStableAsks; ++i) SDL_FreeSurface(rs->RenderToSurface());
  SDL_Surface* later = rs->RenderToSurface();
  ASSERT_TRUE(later);
  EXPECT_EQ(rs->lastStats().prescaled, rs->lastStats().scaled) << "every stretched copy served 1:1";
  EXPECT_FALSE(rs->lastStats().cleared) << "two opaque pieces cover the screen: nothing to clear";
  auto [n, worst] = Differ(first, later, 24);
  // Only edge pixels may differ, by rounding where a piece starts; nothing visible.
  EXPECT_LT(n, first->w * first->h / 1000) << "largest difference " << worst;
  // A seam between two pieces that opens by a pixel shows as a line down the screen.
  for (int x = 0; x < first->w; ++x) {
    // The total above cannot catch this: a full line is 720 pixels, under the 921 allowed for the
    // whole frame. Here the limit is 90 in each column.
    int column = 0;
    for (int y = 0; y < first->h; ++y) {
      SDL_Color p = test::PixelAt(first, x, y), q = test::PixelAt(later, x, y);
      column += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 24;
    }
    ASSERT_LT(column, first->h / 8) << "a line down column " << x;
  }
  // Comparing two frames misses a gap that both have, so the later one is also searched for
  // magenta itself.
  for (int x = 0; x < 1280; ++x)
    for (int y = 0; y < 720; ++y) {
      SDL_Color c = test::PixelAt(later, x, y);
      ASSERT_FALSE(c.r > 250 && c.g < 5 && c.b > 250) << "the clear colour shows at " << x << "," << y;
    }
  SDL_FreeSurface(first);
  SDL_FreeSurface(later);
}

TEST_F(FrameCostTest, ClearsUnlessAnOpaquePictureCoversTheWholeScreen) {
  auto* far = Background("Textures/jungle_far", {12, 10});  // 864x720 of 1280: not all of it
  SDL_Surface* s = rs->RenderToSurface();
  EXPECT_TRUE(rs->lastStats().cleared);
  // (1280 - 864) / 2 leaves 208 px bare on each side, and x = 10 lies in the left strip.
  SDL_Color edge = test::PixelAt(s, 10, 360);
  EXPECT_TRUE(edge.r > 250 && edge.g < 5 && edge.b > 250) << "the clear colour where nothing is drawn";
  SDL_FreeSurface(s);
  // The picture now covers the screen, so its alpha is the only reason left to clear.
  far->size = {24, 12};
  far->material.color = {1, 1, 1, 0.5f};  // see-through: clear first
  SDL_FreeSurface(rs->RenderToSurface());
  EXPECT_TRUE(rs->lastStats().cleared);
  far->material.color = {1, 1, 1, 1};
  SDL_FreeSurface(rs->RenderToSurface());
  EXPECT_FALSE(rs->lastStats().cleared);
}

TEST_F(FrameCostTest, AnAnimatedSizeIsNeverResampledAndTheBudgetHolds) {
  auto* crate = Sprite("demo/crate", {0, 0}, 1);
  for (int i = 0; i < 3 * Texture::kStableAsks; ++i) {
    // The scale grows each frame, 0.50, 0.51, 0.52 and so on, so no size is asked for twice in a
    // row and a resampled copy would never be reused. Many frames alone must not earn one.
    crate->transform().SetLocalScale({0.5f + 0.01f * i, 0.5f + 0.01f * i});
    SDL_FreeSurface(rs->RenderToSurface());
    EXPECT_EQ(rs->lastStats().prescaled, 0) << "frame " << i;
  }
  EXPECT_LE(Texture::scaledPixels(), Texture::kScaledPixelBudget);
}

TEST(RenderSettingsTest, ReadsTheFileAndDefaultsWhatIsWrong) {
  // What Parse must make of `text`. A wrong value falls back by itself: 7 and "yes" give "auto"
  // and true, while the batterySaver beside them is still read. Text that is no JSON object gives
  // all defaults.
  struct Case {
    const char* text;
    const char* renderer;
    bool vsync, saver;
  };
  for (const Case& c :
       {Case{R"({"renderer":"software","vsync":false,"batterySaver":true})", "software", false, true},
        Case{R"({"renderer":"opengl"})", "opengl", true, false},
        Case{R"({"renderer":7,"vsync":"yes","batterySaver":true})", "auto", true, true},
        Case{"[1,2]", "auto", true, false}, Case{"not json", "auto", true, false}}) {
    RenderSettings s = RenderSettings::Parse(c.text, "render.json");
    EXPECT_EQ(s.renderer, c.renderer) << c.text;
    EXPECT_EQ(s.vsync, c.vsync) << c.text;
    EXPECT_EQ(s.batterySaver, c.saver) << c.text;
  }
  auto dir = std::filesystem::temp_directory_path() / ("vp_render_settings_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  RenderSettings saved;
  saved.renderer = "software";
  saved.batterySaver = true;
  ASSERT_TRUE(saved.Save(dir / "render.json"));
  RenderSettings back = RenderSettings::Load(dir / "render.json");
  EXPECT_EQ(back.renderer, "software");
  EXPECT_TRUE(back.batterySaver);
  EXPECT_EQ(RenderSettings::Load(dir / "missing.json").renderer, "auto");
  std::filesystem::remove_all(dir);
}

// The rate is the lowest of display, game and, with the saver on, kBatterySaverFps. The saver is
// only a ceiling: a 24 Hz display stays at 24.
TEST(RenderSettingsTest, TargetRateFollowsDisplayGameAndBatterySaver) {
  RenderSettings s;
  EXPECT_EQ(s.TargetFps(0, 60), 60) << "an unknown display counts as 60 Hz";
  EXPECT_EQ(s.TargetFps(144, 60), 60);
  EXPECT_EQ(s.TargetFps(50, 60), 50);
  s.batterySaver = true;
  EXPECT_EQ(s.TargetFps(144, 60), RenderSettings::kBatterySaverFps);
  EXPECT_EQ(s.TargetFps(24, 60), 24);
}

TEST(RendererProbeTest, NamesOfCpuRasterisers) {
  for (const char* cpu :
       {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Google SwiftShader"})
    EXPECT_TRUE(RendererProbe::IsSoftwareGlName(cpu)) << cpu;
  // The last name contains "LLVM" although it is a real GPU, as does the llvmpipe name above, so
  // that word alone must not decide.
  for (const char* gpu : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060/PCIe/SSE2",
                          "AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)"})
    EXPECT_FALSE(RendererProbe::IsSoftwareGlName(gpu)) << gpu;
  EXPECT_EQ(RendererProbe::DriverIndex("no such driver"), -1);
}

}  // namespace
}  // namespace vp
