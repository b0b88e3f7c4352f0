#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace vp {
namespace {

// 320x180 output, camera size 5 at the origin: 18 px per world unit, centre at (160, 90).
class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rs = scope->System<RenderSystem>();
    rs->SetResolution(320, 180);
    cam = scope->CreateGameObject("cam")->AddComponent<Camera>();
    cam->backgroundColor = {0, 0, 0, 1};
  }
  SDL_Surface* Frame() {
    SDL_Surface* s = rs->RenderToSurface();
    EXPECT_NE(s, nullptr);
    return s;
  }
  SpriteRenderer* Sprite(const char* name, Vec2 pos, float ppu = 16) {
    auto* sr = scope->CreateGameObject(name)->AddComponent<SpriteRenderer>();
    sr->sprite = SpriteRef(name);
    sr->pixelsPerUnit = ppu;  // 16 px sprites are one unit
    sr->transform().SetPosition(pos);
    return sr;
  }
  static bool Is(SDL_Color c, Uint8 r, Uint8 g, Uint8 b) {
    return std::abs(c.r - r) < 40 && std::abs(c.g - g) < 40 && std::abs(c.b - b) < 40;
  }

  test::RenderFixtureRoot fixture;
  EngineScope scope;
  RenderSystem* rs = nullptr;
  Camera* cam = nullptr;
};

TEST_F(DrawTest, SpritesLandWhereTheCameraPutsThemWithPivotAndTint) {
  Sprite("fx/red", {0, 0});
  Sprite("fx/blue", {3, 0});  // pivot at the bottom: spans y 0..1
  auto* tinted = Sprite("fx/yellow", {-3, 2});
  tinted->color = {1, 0, 0, 1};  // yellow times red leaves red
  SDL_Surface* s = Frame();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, 320);
  EXPECT_EQ(s->h, 180);
  EXPECT_TRUE(Is(test::PixelAt(s, 160, 90), 255, 0, 0));
  EXPECT_TRUE(Is(test::PixelAt(s, 160 + 10, 90), 0, 0, 0)) << "red spans only half a unit right of centre";
  EXPECT_TRUE(Is(test::PixelAt(s, 160 + 54, 90 - 9), 0, 0, 255)) << "blue sits above its pivot";
  EXPECT_TRUE(Is(test::PixelAt(s, 160 + 54, 90 + 5), 0, 0, 0)) << "nothing of blue below y = 0";
  EXPECT_TRUE(Is(test::PixelAt(s, 160 - 54, 90 - 36), 255, 0, 0)) << "tint multiplies";
  SDL_FreeSurface(s);
}

TEST_F(DrawTest, FlipSwapsTheHalvesAndLaterOrderDrawsOnTop) {
  auto* plain = Sprite("fx/halves", {-4, 0});
  auto* flipped = Sprite("fx/halves", {4, 0});
  flipped->flipX = true;
  auto* under = Sprite("fx/green", {0, 0});
  auto* over = Sprite("fx/yellow", {0, 0});
  under->sortingOrder = 2;
  over->sortingOrder = 1;
  (void)plain;
  SDL_Surface* s = Frame();
  ASSERT_TRUE(s);
  int y = 90;
  EXPECT_TRUE(Is(test::PixelAt(s, 160 - 72 - 9, y), 255, 0, 0));
  EXPECT_TRUE(Is(test::PixelAt(s, 160 - 72 + 9, y), 0, 0, 255));
  EXPECT_TRUE(Is(test::PixelAt(s, 160 + 72 - 9, y), 0, 0, 255));
  EXPECT_TRUE(Is(test::PixelAt(s, 160 + 72 + 9, y), 255, 0, 0));
  EXPECT_TRUE(Is(test::PixelAt(s, 160, y), 0, 255, 0)) << "higher sorting order draws over";
  SDL_FreeSurface(s);
}

TEST_F(DrawTest, MeshTextureOffsetScrollsTheRepeatsAcrossTheRectangle) {
  // "halves" repeated twice across 4 units: red|blue|red|blue, each one unit (18 px) wide.
  auto* m = scope->CreateGameObject("bg")->AddComponent<MeshRenderer>();
  m->material.mainTexture = SpriteRef("fx/halves");
  m->material.mainTextureScale = {2, 1};
  m->size = {4, 2};
  auto colourAt = [&](float worldX) {
    SDL_Surface* s = Frame();
    SDL_Color c = test::PixelAt(s, static_cast<int>(160 + worldX * 18), 90);
    SDL_FreeSurface(s);
    return c;
  };
  EXPECT_TRUE(Is(colourAt(-1.5f), 255, 0, 0));
  EXPECT_TRUE(Is(colourAt(-0.5f), 0, 0, 255));
  EXPECT_TRUE(Is(colourAt(0.5f), 255, 0, 0));
  m->material.mainTextureOffset = {0.5f, 0};  // half a repeat: one colour band
  EXPECT_TRUE(Is(colourAt(-1.5f), 0, 0, 255)) << "shifted by one colour band";
  EXPECT_TRUE(Is(colourAt(-0.5f), 255, 0, 0));
  // The rectangle is cut at each repeat seam: 0.5..2.5 is 3 pieces.
  DrawList counter(nullptr, {320, 180});
  DrawContext ctx{counter, cam->view()};
  m->Draw(ctx);
  counter.Flush();
  EXPECT_EQ(counter.stats().quads, 3);
  EXPECT_EQ(counter.stats().drawCalls, 1);
}

TEST_F(DrawTest, SameTextureRunsBatchIntoOneCall) {
  // Turned sprites go out as triangles (upright ones are plain copies on the software renderer).
  for (int i = 0; i < 10; ++i)
    Sprite("fx/red", {static_cast<float>(i) - 5, 0})->transform().SetLocalRotation(10);
  Sprite("fx/green", {0, 2})->transform().SetLocalRotation(30);  // same atlas picture: same batch
  SDL_Surface* s = rs->RenderToSurface();
  SDL_FreeSurface(s);
  EXPECT_EQ(rs->lastStats().quads, 11);
  EXPECT_EQ(rs->lastStats().drawCalls, 1);
}

}  // namespace
}  // namespace vp

namespace vp {
namespace {

// A full-screen quad of a large picture used to crash SDL's software triangle filler and to
// shear along its diagonal when clipped; it must come out whole.
TEST(LargeQuadTest, FullScreenBackgroundOfALargePictureDrawsWhole) {
  test::RenderFixtureRoot fixture;
  std::filesystem::create_directories(fixture.root / "Textures");
  SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 1024, 512, 32, SDL_PIXELFORMAT_RGBA32);
  test::FillRect(pic, 0, 0, 512, 512, 255, 0, 0);
  test::FillRect(pic, 512, 0, 512, 512, 0, 0, 255);
  IMG_SavePNG(pic, (fixture.root / "Textures" / "big.png").string().c_str());
  SDL_FreeSurface(pic);
  EngineScope scope;
  auto* rs = scope->System<RenderSystem>();
  rs->SetResolution(1280, 720);
  scope->CreateGameObject("cam")->AddComponent<Camera>();
  auto* m = scope->CreateGameObject("bg")->AddComponent<MeshRenderer>();
  m->material.mainTexture = SpriteRef("Textures/big");
  m->size = {20, 10};  // wider than the 17.8-unit view
  for (float offset : {0.0f, 0.0368f, 0.3f}) {
    m->material.mainTextureOffset = {offset, 0};
    SDL_Surface* s = rs->RenderToSurface();
    ASSERT_NE(s, nullptr);
    // The red/blue border sits at u = 0.5 (+ offset): one vertical line, the same on every row.
    float borderX = 640 + ((0.5f - offset) * 20 - 10) * 72;
    for (int y : {5, 200, 360, 520, 715}) {
      SDL_Color left = test::PixelAt(s, static_cast<int>(borderX) - 4, y);
      SDL_Color right = test::PixelAt(s, static_cast<int>(borderX) + 4, y);
      EXPECT_GT(left.r, 200) << "offset " << offset << " row " << y;
      EXPECT_GT(right.b, 200) << "offset " << offset << " row " << y;
    }
    SDL_FreeSurface(s);
  }
}

}  // namespace
}  // namespace vp
