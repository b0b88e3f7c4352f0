/*
 * Checks how sprites, atlases and fonts are loaded by name, and what callers get when the data is
 * missing or broken. Each test sets up a fixture root with the sample assets before loading
 * anything. The failure tests also capture error lines, since a bad asset must be reported once
 * and then answered with a placeholder or null instead of stopping the program.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/Log.h"
#include "platform/render/AssetRefs.h"
#include "platform/render/RenderAssets.h"

namespace vp {
namespace {

// Takes over the log sink for its lifetime and keeps only error lines; the earlier sink is put
// back at the end. The sink holds a pointer to this object, so it must stay where it was built.
class CapturedErrors {
 public:
  CapturedErrors() {
    previous_ = Log::SetSink([this](LogLevel l, std::string_view line) {
      // The view is copied into a string, so the line outlives the log call.
      if (l == LogLevel::Error) lines.emplace_back(line);
    });
  }
  ~CapturedErrors() { Log::SetSink(previous_); }
  std::vector<std::string> lines;

 private:
  Log::Sink previous_;
};

TEST(RenderAssetsTest, AtlasRegionsKeepTheirRectPivotAndTexture) {
  test::RenderFixtureRoot fixture;
  auto red = RenderAssets::LoadSprite("fx/red");
  auto blue = RenderAssets::LoadSprite("fx/blue");
  ASSERT_TRUE(red && blue);
  EXPECT_FALSE(red->missing);
  EXPECT_EQ(red->rect, (Rect{0, 0, 16, 16}));
  EXPECT_EQ(blue->rect, (Rect{32, 0, 16, 16}));
  EXPECT_EQ(blue->pivot, (Vec2{0.5f, 0}));
  // Compares pointers, not contents: both regions must refer to one loaded picture, told apart
  // only by their rects.
  EXPECT_EQ(red->texture, blue->texture) << "regions share the atlas picture";
  EXPECT_EQ(red->texture->width(), 96);
  EXPECT_EQ(RenderAssets::LoadSprite("fx/red"), red) << "cached";
}

TEST(RenderAssetsTest, MissingPicturesLogOnceWithThePathAndGiveThePlaceholder) {
  test::RenderFixtureRoot fixture;
  CapturedErrors errors;
  struct Case {
    // Three ways to miss: no such region in an existing atlas, no such atlas, and no such loose
    // picture.
    const char* name;
  } cases[] = {{"fx/nope"}, {"nosuchatlas/head"}, {"Textures/not_there"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    errors.lines.clear();
    auto s = RenderAssets::LoadSprite(c.name);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->missing);
    EXPECT_TRUE(s->texture->placeholder());
    EXPECT_GT(s->rect.w, 0);
    // The second load must add no line, so failures are remembered as well as successes.
    RenderAssets::LoadSprite(c.name);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find(c.name), std::string::npos) << errors.lines[0];
  }
}

TEST(RenderAssetsTest, CorruptAtlasIndexAndMissingFontAreReportedNotFatal) {
  test::RenderFixtureRoot fixture;
  // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
  // before the first load.
  std::ofstream(fixture.root / "Atlases" / "broken.json") << "{\"regions\": [1, 2";
  CapturedErrors errors;
  EXPECT_EQ(RenderAssets::LoadAtlas("broken"), nullptr);
  auto s = RenderAssets::LoadSprite("broken/anything");
  EXPECT_TRUE(s->missing);
  EXPECT_EQ(RenderAssets::LoadFont("NoSuchFont", 20), nullptr);
  // A different size of the same missing font must not log again; the report is per name.
  EXPECT_EQ(RenderAssets::LoadFont("NoSuchFont", 30), nullptr);
  int fontLines = 0, atlasLines = 0;
  for (auto& l : errors.lines) {
    // Counts lines by the name they contain, so unrelated errors do not disturb the totals.
    fontLines += l.find("NoSuchFont") != std::string::npos;
    atlasLines += l.find("broken.json") != std::string::npos;
  }
  EXPECT_EQ(fontLines, 1);
  EXPECT_EQ(atlasLines, 1);
}

TEST(RenderAssetsTest, SceneDataNamesSpritesAndFonts) {
  test::RenderFixtureRoot fixture;
  Json j = Json::parse(R"({"sprite": "fx/green", "font": "DejaVuSans", "bad": 3})");
  Fields f(j, "test");
  SpriteRef sprite, bad;
  FontRef font;
  // Calls chain, and a bad value only adds to the error list: the number 3 leaves its reference
  // empty while the other two fields are still read.
  f("sprite", sprite)("font", font)("bad", bad);
  EXPECT_EQ(sprite.name(), "fx/green");
  ASSERT_NE(sprite.get(), nullptr);
  EXPECT_EQ(sprite.get()->rect.x, 16);
  EXPECT_EQ(font.name(), "DejaVuSans");
  EXPECT_EQ(f.errors().size(), 1u) << "a number is not a sprite";
  EXPECT_TRUE(bad.empty());
}

}  // namespace
}  // namespace vp
