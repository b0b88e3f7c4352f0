// Checks of what the build generates from assets/art and assets/sounds.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tools/atlas_packer/AtlasDocument.h"
#include "tools/sound_synth/WavFile.h"

namespace vp::tools {
namespace {

namespace fs = std::filesystem;
// kGen holds the build's output and kArt the SVG sources it is compared with; both roots come from
// compile definitions.
const fs::path kGen = VP_TEST_GEN_ASSETS;
const fs::path kArt = fs::path(VP_TEST_ASSETS) / "art";

std::string ReadAll(const fs::path& p) {
  // Binary mode keeps the bytes unchanged. A file that can't be opened yields an empty string,
  // which PngSize refuses by its length and AtlasDocument::FromJson by throwing.
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Width and height from a PNG's IHDR chunk.
bool PngSize(const fs::path& p, int& w, int& h) {
  const std::string s = ReadAll(p);
  // The 8-byte signature has "PNG" at offset 1. The IHDR chunk's length and type fill bytes 8 to
  // 15, so width starts at 16, height at 20, and 24 bytes are the least that will do.
  if (s.size() < 24 || s.compare(1, 3, "PNG") != 0) return false;
  auto be32 = [&](size_t at) {
    // Without the unsigned casts, a byte of 0x80 or above could be sign-extended and spoil the
    // higher bits. Bytes 0, 0, 2, 0 give 512.
    return (static_cast<unsigned char>(s[at]) << 24) | (static_cast<unsigned char>(s[at + 1]) << 16) |
           (static_cast<unsigned char>(s[at + 2]) << 8) | static_cast<unsigned char>(s[at + 3]);
  };
  w = be32(16);
  h = be32(20);
  return true;
}

// The root element's width/height: one SVG unit is one pixel.
bool SvgSize(const fs::path& p, int& w, int& h) {
  const std::string s = ReadAll(p);
  std::smatch m;
  // Matches only whole-number values without a unit, with width before height in the same tag. The
  // \s keeps attributes such as stroke-width from matching.
  if (!std::regex_search(s, m, std::regex(R"re(<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)")re")))
    return false;
  w = std::stoi(m[1]);
  h = std::stoi(m[2]);
  return true;
}

AtlasDocument LoadAtlas(const std::string& name) {
  return AtlasDocument::FromJson(ReadAll(kGen / "Atlases" / (name + ".json")));
}

struct AtlasCase {
  std::string atlas;
  std::vector<std::string> regions;
};

TEST(GeneratedContent, AtlasesHoldEveryPictureAtItsSvgSize) {
  const std::vector<AtlasCase> cases{
      {"demo",
       {"head", "torso", "upper_arm", "lower_arm", "hand", "upper_leg", "lower_leg", "foot", "ground",
        "crate", "banana", "coin", "tree"}},
      {"ui", {"button", "panel", "bar_bg", "bar_fill", "timer_ring", "icon_bg", "star"}},
  };
  for (const AtlasCase& c : cases) {
    SCOPED_TRACE(c.atlas);
    AtlasDocument doc;
    // A missing or malformed index throws; catching it here turns that into a failure labelled
    // with the atlas name.
    ASSERT_NO_THROW(doc = LoadAtlas(c.atlas));
    EXPECT_EQ(doc.image, c.atlas + ".png");
    int pw = 0, ph = 0;
    ASSERT_TRUE(PngSize(kGen / "Atlases" / doc.image, pw, ph));
    EXPECT_EQ(pw, doc.width);
    EXPECT_EQ(ph, doc.height);
    // Every SVG in the folder is packed, and nothing else.
    std::set<std::string> svgs;
    for (const auto& e : fs::recursive_directory_iterator(kArt / c.atlas))
      if (e.path().extension() == ".svg") {
        // Region names are paths below the atlas folder without the extension, so a file
        // hero/foot.svg would be "hero/foot". generic_string keeps the slash the same on every
        // platform.
        std::string rel = fs::relative(e.path(), kArt / c.atlas).replace_extension().generic_string();
        svgs.insert(rel);
      }
    std::set<std::string> regions;
    for (const auto& [name, r] : doc.regions) regions.insert(name);
    EXPECT_EQ(regions, svgs);
    // The set comparison above would still hold if a picture vanished from both the art folder and
    // the atlas; this fixed list catches that.
    for (const std::string& name : c.regions) {
      SCOPED_TRACE(name);
      ASSERT_EQ(doc.regions.count(name), 1u);
      const AtlasRegion& r = doc.regions.at(name);
      int sw = 0, sh = 0;
      ASSERT_TRUE(SvgSize(kArt / c.atlas / (name + ".svg"), sw, sh));
      EXPECT_EQ(r.w, sw);
      EXPECT_EQ(r.h, sh);
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.w, doc.width);
      EXPECT_LE(r.y + r.h, doc.height);
    }
    // Starting b after a visits each pair once. Touching edges count as apart here, so this checks
    // overlap only, not padding.
    for (auto a = doc.regions.begin(); a != doc.regions.end(); ++a)
      for (auto b = std::next(a); b != doc.regions.end(); ++b) {
        const AtlasRegion &p = a->second, &q = b->second;
        EXPECT_TRUE(p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y)
            << a->first << " overlaps " << b->first;
      }
  }
  // The tree stands on its trunk base (data-pivot="0.5 0.0").
  const AtlasDocument demo = LoadAtlas("demo");
  EXPECT_EQ(demo.regions.at("tree").pivot, (std::array<double, 2>{0.5, 0.0}));
  EXPECT_EQ(demo.regions.at("crate").pivot, (std::array<double, 2>{0.5, 0.5}));
}

// Pixel checks go through SDL_image, the same loader the packer writes with.
class LoadedPicture {
 public:
  explicit LoadedPicture(const fs::path& p) {
    SDL_Surface* raw = IMG_Load(p.string().c_str());
    if (raw) {
      // RGBA32 means the bytes lie in R, G, B, A order on any endianness, so At(x, y)[3] is alpha
      // whatever format the file had.
      surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~LoadedPicture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  // The object owns its surface, and a copy would free it a second time.
  LoadedPicture(const LoadedPicture&) = delete;
  LoadedPicture& operator=(const LoadedPicture&) = delete;
  // Must be checked first: w(), h() and At() dereference the surface, which is null after a failed
  // load.
  bool ok() const { return surface_ != nullptr; }
  int w() const { return surface_->w; }
  int h() const { return surface_->h; }
  const uint8_t* At(int x, int y) const {
    // Rows are stepped by pitch because SDL may pad them beyond w * 4 bytes. The coordinates
    // aren't range-checked.
    return static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

TEST(GeneratedContent, BackgroundLayersTileHorizontally) {
  for (const char* name : {"jungle_far", "jungle_near"}) {
    SCOPED_TRACE(name);
    const LoadedPicture pic(kGen / "Textures" / (std::string(name) + ".png"));
    ASSERT_TRUE(pic.ok()) << IMG_GetError();
    EXPECT_EQ(pic.w(), 1024);
    EXPECT_EQ(pic.h(), 512);
    // The last column must flow into the first one like any two neighbouring columns do.
    auto columnStep = [&](int a, int b) {
      double sum = 0;
      for (int y = 0; y < pic.h(); ++y)
        for (int c = 0; c < 4; ++c) sum += std::abs(pic.At(a, y)[c] - pic.At(b, y)[c]);
      return sum / pic.h();
    };
    std::vector<double> steps;
    for (int x = 1; x < pic.w(); ++x) steps.push_back(columnStep(x - 1, x));
    // Takes the median of the 1023 neighbouring steps, which a few sharp outlines inside the
    // picture barely move. nth_element reorders steps, so their column order is lost afterwards.
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    const double typical = steps[steps.size() / 2];
    const double join = columnStep(pic.w() - 1, 0);
    // A shape cut at the edge or a ridge that does not meet itself shows as a far larger step.
    EXPECT_LE(join, 2.5 * typical + 0.5) << "seam at the wrap; typical column step " << typical;
  }
  // The near layer leaves its sky clear for the far one to show through.
  const LoadedPicture near(kGen / "Textures" / "jungle_near.png");
  ASSERT_TRUE(near.ok());
  // Row 0 is the top, so these sample one fully transparent pixel in the sky and one fully opaque
  // pixel near the bottom.
  EXPECT_EQ(near.At(512, 10)[3], 0);
  EXPECT_EQ(near.At(512, 505)[3], 255);
}

TEST(GeneratedContent, RegionEdgesAreExtrudedIntoThePadding) {
  // Without it a repeated ground tile shows a faint transparent seam under filtering.
  const AtlasDocument demo = LoadAtlas("demo");
  const LoadedPicture page(kGen / "Atlases" / demo.image);
  ASSERT_TRUE(page.ok()) << IMG_GetError();
  const AtlasRegion& g = demo.regions.at("ground");
  // Every seventh row is sampled. Column g.x - 1 lies outside the region, so the packer has to
  // leave at least one pixel to its left.
  for (int y = g.y; y < g.y + g.h; y += 7) {
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(page.At(g.x - 1, y)[c], page.At(g.x, y)[c]) << "left edge, row " << y;
      EXPECT_EQ(page.At(g.x + g.w, y)[c], page.At(g.x + g.w - 1, y)[c]) << "right edge, row " << y;
    }
  }
  // Below the region only alpha is compared, at the middle column.
  EXPECT_EQ(page.At(g.x + g.w / 2, g.y + g.h)[3], page.At(g.x + g.w / 2, g.y + g.h - 1)[3]);
}

TEST(GeneratedContent, FontsAreCopiedIn) {
  for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    const fs::path p = kGen / "Fonts" / font;
    ASSERT_TRUE(fs::exists(p)) << p;
    // The size floor catches an empty or badly truncated copy that mere existence would let
    // through.
    EXPECT_GT(fs::file_size(p), 100000u) << p;
  }
}

struct SoundCase {
  std::string path;
  double minSeconds, maxSeconds;
  int channels;
  // Chooses the check on the ends: a looping track must join up with itself, a one-shot must begin
  // and end near silence.
  bool loops;
};

TEST(GeneratedContent, SoundsAreAudibleUnclippedAndMusicLoopsCleanly) {
  std::vector<SoundCase> cases;
  for (const char* fx :
       {"click", "jump", "drop", "banana", "powerup", "smash", "death", "revive", "spin_tick", "win", "fail"})
    cases.push_back({std::string("Sounds/") + fx + ".wav", 0.01, 3.0, 1, false});
  for (const char* mus : {"menu", "level1", "level2", "level3", "ride", "spin"})
    cases.push_back({std::string("Music/") + mus + ".wav", 10.0, 20.0, 2, true});
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.path);
    AudioBuffer b;
    std::string error;
    ASSERT_TRUE(WavFile::Read((kGen / c.path).string(), b, error)) << error;
    EXPECT_EQ(b.sampleRate, 44100);
    EXPECT_EQ(b.channels, c.channels);
    EXPECT_GE(b.Seconds(), c.minSeconds);
    EXPECT_LE(b.Seconds(), c.maxSeconds);
    float peak = 0;
    double energy = 0;
    for (float s : b.samples) {
      peak = std::max(peak, std::abs(s));
      energy += static_cast<double>(s) * s;
    }
    EXPECT_LT(peak, 0.95f) << "too close to clipping";
    // This is the root mean square over the samples of all channels, so a lone loud click in an
    // otherwise silent file doesn't pass as audible.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(b.samples.size())), 0.01) << "nearly silent";
    // Samples are interleaved: channel k of frame i sits at i * ch + k, so in stereo the second
    // channel of frame 3 is sample 7.
    const size_t ch = static_cast<size_t>(b.channels), n = b.Frames();
    if (c.loops) {
      for (size_t k = 0; k < ch; ++k) {
        float inside = 0;
        for (size_t i = 1; i < n; ++i)
          inside = std::max(inside, std::abs(b.samples[i * ch + k] - b.samples[(i - 1) * ch + k]));
        // The jump from the last frame back to the first may be no larger than the biggest step
        // between neighbouring frames of the same channel, so the limit adapts to each track.
        EXPECT_LE(std::abs(b.samples[k] - b.samples[(n - 1) * ch + k]), inside) << "click at the loop point";
      }
    } else {
      // One-shots start and end at rest.
      EXPECT_LT(std::abs(b.samples.front()), 0.01f);
      // One-shots are expected to be mono, so front and back are the first and last frames.
      EXPECT_LT(std::abs(b.samples.back()), 0.01f);
    }
  }
}

}  // namespace
}  // namespace vp::tools
