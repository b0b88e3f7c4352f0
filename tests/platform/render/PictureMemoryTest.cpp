// What a window holds of its pictures: decoded when first drawn (or ahead, on a thread),
// given back when not drawn for a while, read again when they come back, and looking the same.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>

#include "RenderFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace vp {
namespace {

// A window's game drops the pixels it has uploaded; tests run with them kept.
struct WindowLikePixels {
  // The setting is static, shared by all textures in the process, so the destructor must put back
  // what other tests rely on.
  WindowLikePixels() { Texture::SetKeepPixels(false); }
  ~WindowLikePixels() { Texture::SetKeepPixels(true); }
};

// Runs `f` with the log sink replaced and returns the error lines logged meanwhile. The sink
// refers to the local `lines`, so the old one must be back before this returns.
std::vector<std::string> ErrorsDuring(const std::function<void()>& f) {
  std::vector<std::string> lines;
  auto previous = Log::SetSink([&](LogLevel l, std::string_view line) {
    if (l == LogLevel::Error) lines.emplace_back(line);
  });
  f();
  Log::SetSink(previous);
  return lines;
}

bool IsRed(SDL_Color c) {
  return c.r > 240 && c.g < 15 && c.b < 15;
}

// The fixture's atlas picture with its body cut short: the header still reads fine.
std::filesystem::path Truncated(const test::RenderFixtureRoot& fixture) {
  std::ifstream in(fixture.root / "Atlases" / "fx.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::create_directories(fixture.root / "Textures");
  auto file = fixture.root / "Textures" / "cut.png";
  // A PNG's signature and size header take 33 bytes, so 60 keep the width and height but cut the
  // picture data. The unnamed stream closes at the end of this statement, so the file is complete
  // before its path is returned.
  std::ofstream(file, std::ios::binary) << bytes.substr(0, 60);
  return file;
}

TEST(PictureMemoryTest, DecodedOnFirstUseAndABrokenBodyIsTheCheckerboard) {
  test::RenderFixtureRoot fixture;
  auto tex = RenderAssets::LoadTexture("Atlases/fx");
  EXPECT_EQ(tex->width(), 96);
  EXPECT_EQ(tex->height(), 16);
  EXPECT_EQ(tex->surface(), nullptr) << "only the header is read at load";
  ASSERT_TRUE(tex->EnsurePixels());
  // Column 70 lies in the red left half of fx/halves, which starts at column 64.
  EXPECT_TRUE(IsRed(test::PixelAt(tex->surface(), 70, 8)));
  EXPECT_TRUE(tex->opaque());

  Truncated(fixture);
  auto cut = RenderAssets::LoadTexture("Textures/cut");
  EXPECT_FALSE(cut->placeholder()) << "its header is sound";
  auto errors = ErrorsDuring([&] {
    ASSERT_TRUE(cut->EnsurePixels());
    // The second call must not log the failure again: one error line is expected in all.
    cut->EnsurePixels();
  });
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cut.png"), std::string::npos) << errors[0];
  EXPECT_TRUE(cut->placeholder());
  ASSERT_TRUE(cut->surface());
  EXPECT_EQ(cut->surface()->w, 96) << "the stand-in has the size the sprites expect";
}

TEST(PictureMemoryTest, DecodedAheadOnTheThreadAndTakenOnFirstUse) {
  test::RenderFixtureRoot fixture;
  Truncated(fixture);
  Texture::SetDecodeAhead(true);
  auto& decoder = PictureDecoder::Instance();
  auto good = RenderAssets::LoadTexture("Atlases/fx");
  auto cut = RenderAssets::LoadTexture("Textures/cut");
  {
    // Gone while queued or being decoded: nothing is left behind.
    Texture brief((fixture.root / "Atlases" / "fx.png").string(), 96, 16);
  }
  for (int i = 0; i < 500 && decoder.queued() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // An empty queue is not enough, as the last picture may have left it and still be decoding. This
  // waits up to 500 x 2 ms more for the 96 x 16 x 4 = 6144 bytes of the good picture.
  for (int i = 0; i < 500 && decoder.aheadBytes() < 96u * 16 * 4; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_EQ(decoder.queued(), 0u);
  EXPECT_EQ(decoder.aheadBytes(), 96u * 16 * 4) << "the sound picture waits decoded, the cut one does not";
  ASSERT_TRUE(good->EnsurePixels());
  EXPECT_EQ(decoder.aheadBytes(), 0u);
  EXPECT_TRUE(IsRed(test::PixelAt(good->surface(), 70, 8)));
  // A failed decode ahead must still be reported on first use, once, and end in the checkerboard.
  auto errors = ErrorsDuring([&] { ASSERT_TRUE(cut->EnsurePixels()); });
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(cut->placeholder());
  Texture::SetDecodeAhead(false);
  EXPECT_FALSE(decoder.running());
}

TEST(PictureMemoryTest, RowsWhollyTransparentAtTopAndBottomAreFound) {
  struct Case {
    int first, last;  // rows painted, -1: none
    // `top` is the first row with content and `bottom` one past the last: rows 3 to 5 give 3 and
    // 6. With nothing painted both are the height, 8, so bottom - top is 0.
    int top, bottom;
  } cases[] = {{3, 5, 3, 6}, {0, 7, 0, 8}, {-1, -1, 8, 8}, {7, 7, 7, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    // White with alpha 0 must count as empty: alpha decides, not colour. The mark below is the
    // reverse, black with alpha 1.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    if (c.first >= 0) {
      SDL_Rect r{6, c.first, 1, c.last - c.first + 1};  // one faint column is content too
      SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 0, 0, 0, 1));
    }
    Texture t(s, "rows");
    EXPECT_EQ(t.contentTop(), c.top);
    EXPECT_EQ(t.contentBottom(), c.bottom);
  }
}

class IdlePictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rs = scope->System<RenderSystem>();
    rs->SetResolution(64, 64);
    auto* cam = scope->CreateGameObject("cam")->AddComponent<Camera>();
    cam->orthographicSize = 2;  // 16 px a unit
  }
  // Draws a whole frame to read one pixel, so a call also counts as a frame for the idle limits.
  SDL_Color Centre() {
    SDL_Surface* s = rs->RenderToSurface();
    SDL_Color c = test::PixelAt(s, 32, 32);
    SDL_FreeSurface(s);
    return c;
  }
  void Frames(uint64_t n) {
    for (uint64_t i = 0; i < n; ++i) SDL_FreeSurface(rs->RenderToSurface());
  }
  test::RenderFixtureRoot fixture;
  // Made before `scope` and destroyed after it, so pixels are dropped for as long as the engine
  // lives.
  WindowLikePixels window;
  EngineScope scope;
  RenderSystem* rs = nullptr;
};

TEST_F(IdlePictureTest, APictureNotDrawnForAWhileIsGivenBackAndReadAgain) {
  auto* sr = scope->CreateGameObject("red")->AddComponent<SpriteRenderer>();
  sr->sprite = SpriteRef("fx/red");
  sr->transform().SetLocalScale({1.6f, 1.6f});  // drawn at 1.6x: the whole 16 px fills the centre
  EXPECT_TRUE(IsRed(Centre()));
  // Used to the end of the test: the picture's contents are given back, while the Texture object
  // stays.
  Texture* tex = sr->sprite.get()->texture.get();
  ASSERT_TRUE(tex->uploaded());
  EXPECT_EQ(tex->surface(), nullptr) << "a window holds an uploaded picture once";
  sr->gameObject()->SetActive(false);
  Frames(Texture::kIdleFrames / 2);
  EXPECT_TRUE(tex->uploaded()) << "not yet idle long enough";
  // Together with the first half this goes 61 frames past kIdleFrames.
  Frames(Texture::kIdleFrames / 2 + 61);
  EXPECT_FALSE(tex->uploaded());
  EXPECT_EQ(tex->scaledCopies(), 0);
  sr->gameObject()->SetActive(true);
  EXPECT_TRUE(IsRed(Centre())) << "read again from its file";
}

TEST_F(IdlePictureTest, ABackgroundDrawnOnlyResampledKeepsOnlyItsCopy) {
  auto* m = scope->CreateGameObject("far")->AddComponent<MeshRenderer>();
  m->material.mainTexture = SpriteRef("Textures/jungle_far");
  m->size = {6, 4};  // 96 x 64 px of a 1024 x 512 picture
  Frames(2 * Texture::kStableAsks);
  SDL_Surface* before = rs->RenderToSurface();
  Texture* tex = m->material.mainTexture.get()->texture.get();
  ASSERT_EQ(rs->lastStats().prescaled, 1);
  // The background is still drawn in these frames, but from its resampled copy, so the full-size
  // picture counts as idle and is given back.
  Frames(Texture::kBaseIdleFrames + 61);
  EXPECT_FALSE(tex->uploaded());
  EXPECT_EQ(tex->scaledCopies(), 1);
  SDL_Surface* after = rs->RenderToSurface();
  EXPECT_EQ(rs->lastStats().prescaled, 1);
  // Both frames come from the same copy, so they must match byte for byte, with no tolerance for
  // rounding.
  EXPECT_EQ(std::memcmp(before->pixels, after->pixels, static_cast<size_t>(before->pitch) * before->h), 0);
  SDL_FreeSurface(before);
  SDL_FreeSurface(after);
}

}  // namespace
}  // namespace vp
