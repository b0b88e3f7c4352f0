/*
 * Checks rectangle packing by the properties of the layout rather than by fixed coordinates, so a
 * different but valid arrangement still passes. Pack takes sizes and options and returns a page
 * size with one placement per input, or an error. A shared helper tests spacing and bounds, and
 * the tests add page limits, power-of-two sizing, tight pages and repeatability.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/atlas_packer/AtlasPacker.h"

namespace vp::tools {
namespace {

using Size = AtlasPacker::Size;

bool IsPow2(int v) {
  // Clearing the lowest set bit leaves zero only for a power of two: 256 & 255 is 0, while 96 & 95
  // is 64. Zero would pass that test too, hence v > 0.
  return v > 0 && (v & (v - 1)) == 0;
}

// Every rect keeps its size, stays `padding` clear of the page edges, and no two
// rects come closer than `padding` to each other.
void ExpectValidLayout(const std::vector<Size>& sizes, const AtlasPacker::Result& r, int padding) {
  // Placements are matched to sizes by index, so the counts must agree before the loop. A failed
  // ASSERT leaves only this helper, and the calling test carries on.
  ASSERT_EQ(r.placements.size(), sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    const auto& p = r.placements[i];
    EXPECT_EQ(p.w, sizes[i].w) << "rect " << i;
    EXPECT_EQ(p.h, sizes[i].h) << "rect " << i;
    EXPECT_GE(p.x, padding) << "rect " << i;
    EXPECT_GE(p.y, padding) << "rect " << i;
    EXPECT_LE(p.x + p.w + padding, r.width) << "rect " << i;
    EXPECT_LE(p.y + p.h + padding, r.height) << "rect " << i;
    for (size_t j = i + 1; j < sizes.size(); ++j) {
      const auto& q = r.placements[j];
      // A full padding gap on one axis is enough. With padding 2, a rect at x = 2 that is 60 wide
      // lets its right-hand neighbour start at x = 64 or later.
      const bool apart = p.x + p.w + padding <= q.x || q.x + q.w + padding <= p.x ||
                         p.y + p.h + padding <= q.y || q.y + q.h + padding <= p.y;
      EXPECT_TRUE(apart) << "rects " << i << " and " << j << " are closer than the padding";
    }
  }
}

std::vector<Size> Repeat(Size s, int n) {
  return std::vector<Size>(static_cast<size_t>(n), s);
}

struct PackCase {
  std::string name;
  std::vector<Size> sizes;
  int maxSize;
  bool fits;
};

TEST(AtlasPacker, PlacesEveryRectInsideThePageWithoutOverlap) {
  // The limit cases count 2 px of padding on both sides: 252 + 4 is exactly 256, but 254 + 4 is
  // 258. Five 1000x1000 rects cover 5,000,000 px, more than the 4,194,304 of a 2048x2048 page.
  const std::vector<PackCase> cases{
      {"one", {{10, 10}}, 4096, true},
      {"squares", Repeat({64, 64}, 37), 4096, true},
      {"character set",
       {{150, 160},
        {112, 136},
        {46, 84},
        {40, 78},
        {52, 52},
        {52, 86},
        {44, 82},
        {80, 48},
        {256, 128},
        {128, 128},
        {112, 112},
        {96, 96},
        {256, 384}},
       4096,
       true},
      {"strips", {{1000, 3}, {3, 1000}, {500, 7}, {7, 500}, {1, 1}}, 4096, true},
      {"exactly the limit", {{252, 252}}, 256, true},
      {"one side too long", {{5000, 10}}, 4096, false},
      {"too big with padding", {{254, 10}}, 256, false},
      {"too much area", Repeat({1000, 1000}, 5), 2048, false},
      {"empty rect", {{0, 5}}, 4096, false},
  };
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.name);
    AtlasPacker::Options opt;
    opt.maxSize = c.maxSize;
    const AtlasPacker::Result r = AtlasPacker::Pack(c.sizes, opt);
    ASSERT_EQ(r.ok, c.fits) << r.error;
    // A refused pack must give a reason and leave no partial layout behind.
    if (!c.fits) {
      EXPECT_FALSE(r.error.empty());
      EXPECT_TRUE(r.placements.empty());
      continue;
    }
    EXPECT_TRUE(IsPow2(r.width) && IsPow2(r.height)) << r.width << "x" << r.height;
    EXPECT_LE(r.width, c.maxSize);
    EXPECT_LE(r.height, c.maxSize);
    ExpectValidLayout(c.sizes, r, opt.padding);
  }
}

TEST(AtlasPacker, PicksTheSmallestPowerOfTwoPageThatHolds) {
  // 16 tiles of 60x60 with 2 px padding need 62 px each: 4x4 fits 256x256 exactly.
  const std::vector<Size> tiles = Repeat({60, 60}, 16);
  const AtlasPacker::Result r = AtlasPacker::Pack(tiles, {});
  ASSERT_TRUE(r.ok) << r.error;
  // Four tiles and the leading padding take 4 * 62 + 2 = 250 px. Halving one side to 128 leaves
  // room for two tiles across it (126 px), so only 8 of the 16 would fit.
  EXPECT_EQ(r.width, 256);
  EXPECT_EQ(r.height, 256);
  ExpectValidLayout(tiles, r, 2);
}

TEST(AtlasPacker, TightPagesEndAtTheLastRectPlusPadding) {
  AtlasPacker::Options opt;
  opt.powerOfTwo = false;
  opt.padding = 3;
  const std::vector<Size> sizes{{100, 40}, {30, 90}, {50, 50}, {20, 20}};
  const AtlasPacker::Result r = AtlasPacker::Pack(sizes, opt);
  ASSERT_TRUE(r.ok) << r.error;
  int right = 0, bottom = 0;
  for (const auto& p : r.placements) {
    // The expected size is derived from the placements themselves, so the check holds for whatever
    // arrangement the packer picks.
    right = std::max(right, p.x + p.w + opt.padding);
    bottom = std::max(bottom, p.y + p.h + opt.padding);
  }
  EXPECT_EQ(r.width, right);
  EXPECT_EQ(r.height, bottom);
  ExpectValidLayout(sizes, r, opt.padding);
}

TEST(AtlasPacker, SameInputGivesTheSameLayout) {
  // The two equal 64x64 rects are a tie that sorting by size can't settle; both runs must still
  // give them the same places.
  const std::vector<Size> sizes{{33, 71}, {120, 20}, {64, 64}, {64, 64}, {5, 90}, {200, 30}};
  const AtlasPacker::Result a = AtlasPacker::Pack(sizes, {});
  const AtlasPacker::Result b = AtlasPacker::Pack(sizes, {});
  ASSERT_TRUE(a.ok && b.ok);
  ASSERT_EQ(a.placements.size(), b.placements.size());
  for (size_t i = 0; i < a.placements.size(); ++i) {
    EXPECT_EQ(a.placements[i].x, b.placements[i].x);
    EXPECT_EQ(a.placements[i].y, b.placements[i].y);
  }
}

}  // namespace
}  // namespace vp::tools
