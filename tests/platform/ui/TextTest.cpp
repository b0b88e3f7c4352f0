/*
 * Renders text on a canvas at half scale and judges the result by its pixels. The fixture builds a
 * camera with a black background and a canvas, and its helper hangs a text box at a chosen anchor;
 * tests then render to a surface and measure the box of pixels that differ from black. Comparing
 * those boxes shows alignment, outline growth and wrapping, while the last test counts cache
 * entries instead.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/platform/render/RenderFixture.h"

namespace vp {
namespace {

// Ink extent (non-background columns/rows) of a frame in a rectangle.
struct Ink {
  // The minima start huge and the maxima at -1, so the first hit sets all four and x1 stays -1
  // when nothing is found.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool any() const { return x1 >= 0; }
};
// Bounds in the result are inclusive, while the scanned rectangle excludes its right and bottom
// edges. Alpha is ignored.
Ink InkOf(SDL_Surface* s, SDL_Rect r, SDL_Color bg) {
  Ink k;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      SDL_Color c = test::PixelAt(s, x, y);
      // The channel differences are summed: on black, (20, 20, 20) gives 60 and is still
      // background, (21, 20, 20) counts as ink. This drops the faintest edge pixels.
      if (std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b) > 60)
        k.x0 = std::min(k.x0, x), k.x1 = std::max(k.x1, x), k.y0 = std::min(k.y0, y),
        k.y1 = std::max(k.y1, y);
    }
  return k;
}

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(VP_TEST_GEN_ASSETS) / "Fonts" / "DejaVuSans-Bold.ttf"))
      GTEST_SKIP() << "fonts missing: build the vp_content target";
    rs = scope->System<RenderSystem>();
    rs->SetResolution(960, 540);  // canvas scale 0.5
    // Black must match the background colour that the tests pass to InkOf.
    scope->CreateGameObject("cam")->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    canvas = scope->CreateGameObject("canvas")->AddComponent<Canvas>();
  }
  Text* Add(TextAnchor a, Vec2 anchor) {
    auto* go = scope->CreateGameObject("t", &canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    // One point serves as both anchors and pivot, so the box touches that point of the canvas and
    // lies inside it: {0, 1} is the top-left corner, {1, 0} the bottom-right.
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->sizeDelta = {800, 300};
    auto* t = go->AddComponent<Text>();
    t->alignment = a;
    t->text = "Vorplex 1,234m";
    t->fontSize = 60;
    return t;
  }
  // Declared before the scope, so it is built first and destroyed after the engine.
  test::RenderFixtureRoot fixture;
  EngineScope scope;
  RenderSystem* rs = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(TextTest, AlignmentPlacesTheInkInsideItsRect) {
  Add(TextAnchor::UpperLeft, {0, 1});
  Add(TextAnchor::LowerRight, {1, 0});
  SDL_Surface* s = rs->RenderToSurface();
  ASSERT_NE(s, nullptr);
  // Rects are 400x150 output pixels at the top-left and bottom-right corners.
  Ink tl = InkOf(s, {0, 0, 400, 150}, {0, 0, 0, 255});
  // The corner starts at 960 - 400 = 560 and 540 - 150 = 390.
  Ink br = InkOf(s, {560, 390, 400, 150}, {0, 0, 0, 255});
  // The measurements below mean nothing for an empty result, whose x0 is still 1 << 30.
  ASSERT_TRUE(tl.any() && br.any());
  EXPECT_LT(tl.x0, 10);
  EXPECT_LT(tl.y0, 20);
  EXPECT_GT(br.x1, 945);
  EXPECT_GT(br.y1, 520);
  EXPECT_NEAR(tl.x1 - tl.x0, br.x1 - br.x0, 2) << "same text, same width";
  EXPECT_FALSE(InkOf(s, {420, 200, 120, 140}, {0, 0, 0, 255}).any()) << "nothing in the middle";
  SDL_FreeSurface(s);
}

TEST_F(TextTest, OutlineWidensTheInkAndWrappingAddsLines) {
  Text* t = Add(TextAnchor::MiddleCenter, {0.5f, 0.5f});
  t->color = {1, 1, 1, 1};
  SDL_Surface* plain = rs->RenderToSurface();
  Ink a = InkOf(plain, {0, 0, 960, 540}, {0, 0, 0, 255});
  SDL_FreeSurface(plain);
  t->outlineWidth = 6;
  t->outlineColor = {1, 0.5f, 0, 1};
  SDL_Surface* outlined = rs->RenderToSurface();
  Ink b = InkOf(outlined, {0, 0, 960, 540}, {0, 0, 0, 255});
  // The outline is orange around white letters.
  int orange = 0, white = 0;
  for (int y = b.y0; y <= b.y1; ++y)
    for (int x = b.x0; x <= b.x1; ++x) {
      SDL_Color c = test::PixelAt(outlined, x, y);
      // Full outline colour is about (255, 128, 0); the narrow bands leave out pixels blended with
      // white or black.
      orange += c.r > 220 && c.g > 100 && c.g < 160 && c.b < 40;
      white += c.r > 235 && c.g > 235 && c.b > 235;
    }
  SDL_FreeSurface(outlined);
  EXPECT_GT(orange, 500);
  EXPECT_GT(white, 500);
  // Six units at half scale are about 3 pixels a side, 6 in all, so asking for 4 leaves room for
  // rounding.
  EXPECT_GE(b.x1 - b.x0, a.x1 - a.x0 + 4);
  EXPECT_GE(b.y1 - b.y0, a.y1 - a.y0 + 4);
  // The outline goes off again so that the sizes compare with the plain render.
  t->outlineWidth = 0;
  t->text = "one two three four five six seven eight nine ten eleven twelve";
  SDL_Surface* wrapped = rs->RenderToSurface();
  Ink c = InkOf(wrapped, {0, 0, 960, 540}, {0, 0, 0, 255});
  SDL_FreeSurface(wrapped);
  EXPECT_LE(c.x1 - c.x0, 400) << "wrapped to the 400-pixel rect";
  EXPECT_GT(c.y1 - c.y0, 2 * (a.y1 - a.y0)) << "several lines";
}

TEST_F(TextTest, RenderedTextIsCachedByContent) {
  Text* t = Add(TextAnchor::MiddleCenter, {0.5f, 0.5f});
  // The cache is static and outlives a test, so entries left by earlier ones would upset the
  // counts.
  TextCache::Clear();
  // The caller owns each rendered surface and frees it at once, as only the cache matters here.
  SDL_FreeSurface(rs->RenderToSurface());
  SDL_FreeSurface(rs->RenderToSurface());
  EXPECT_EQ(TextCache::size(), 1u);
  t->color = {1, 0, 0, 0.5f};  // colour and fades reuse the picture
  SDL_FreeSurface(rs->RenderToSurface());
  EXPECT_EQ(TextCache::size(), 1u);
  t->text = "other";
  SDL_FreeSurface(rs->RenderToSurface());
  // The entry for the former text stays, so new content adds a second one.
  EXPECT_EQ(TextCache::size(), 2u);
}

}  // namespace
}  // namespace vp
