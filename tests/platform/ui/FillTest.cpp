/*
 * Checks the triangle lists that FillTriangles builds for a partly filled image, in a unit square
 * with y pointing up. Because the square has area 1, the total triangle area can be compared with
 * the amount directly; the bounding box then shows that the filled part lies on the right side.
 * The tests also cover the limits of the amount and a fine radial sweep.
 */
#include <gtest/gtest.h>

#include "platform/ui/ImageFill.h"

namespace vp {
namespace {

// Starts inside out, minimum at 1 and maximum at 0, so that points between 0 and 1 pull it into
// shape. An empty list leaves it inside out.
struct Bounds {
  float x0 = 1, y0 = 1, x1 = 0, y1 = 0;
};
Bounds BoundsOf(const std::vector<Vec2>& t) {
  Bounds b;
  for (Vec2 p : t)
    b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y), b.x1 = std::max(b.x1, p.x),
    b.y1 = std::max(b.y1, p.y);
  return b;
}

TEST(FillTest, FilledAreaAndExtentMatchTheAmount) {
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Bounds bounds;  // of the filled shape
  } cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, true, 0.25f, {0, 0, 0.25f, 1}},
      {FillMethod::Horizontal, FillOrigin::Left, true, 0.5f, {0, 0, 0.5f, 1}},
      {FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, {0.75f, 0, 1, 1}},
      {FillMethod::Horizontal, FillOrigin::Left, true, 1, {0, 0, 1, 1}},
      {FillMethod::Vertical, FillOrigin::Bottom, true, 0.25f, {0, 0, 1, 0.25f}},
      {FillMethod::Vertical, FillOrigin::Top, true, 0.5f, {0, 0.5f, 1, 1}},
      {FillMethod::Vertical, FillOrigin::Bottom, true, 1, {0, 0, 1, 1}},
      // Clockwise from the top: the first quarter is the top-right quadrant.
      {FillMethod::Radial360, FillOrigin::RadialTop, true, 0.25f, {0.5f, 0.5f, 1, 1}},
      {FillMethod::Radial360, FillOrigin::RadialTop, false, 0.25f, {0, 0.5f, 0.5f, 1}},
      {FillMethod::Radial360, FillOrigin::RadialTop, true, 0.5f, {0.5f, 0, 1, 1}},
      {FillMethod::Radial360, FillOrigin::RadialBottom, true, 0.5f, {0, 0, 0.5f, 1}},
      {FillMethod::Radial360, FillOrigin::RadialRight, true, 0.25f, {0.5f, 0, 1, 0.5f}},
      {FillMethod::Radial360, FillOrigin::RadialLeft, true, 0.5f, {0, 0.5f, 1, 1}},
      {FillMethod::Radial360, FillOrigin::RadialTop, true, 1, {0, 0, 1, 1}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(vpEnumName(c.method)) + " origin " + std::to_string(c.origin) + " amount " +
                 std::to_string(c.amount) + (c.clockwise ? " cw" : " ccw"));
    auto tris = FillTriangles(c.method, c.origin, c.amount, c.clockwise);
    ASSERT_EQ(tris.size() % 3, 0u);
    EXPECT_NEAR(TrianglesArea(tris), c.amount, 1e-4);
    // Area alone cannot tell a quarter filled from the left from one filled from the right; the
    // box can: x runs from 0 to 0.25 against 0.75 to 1.
    Bounds b = BoundsOf(tris);
    EXPECT_NEAR(b.x0, c.bounds.x0, 1e-4);
    EXPECT_NEAR(b.y0, c.bounds.y0, 1e-4);
    EXPECT_NEAR(b.x1, c.bounds.x1, 1e-4);
    EXPECT_NEAR(b.y1, c.bounds.y1, 1e-4);
  }
}

TEST(FillTest, NothingAtZeroAndClampedOutsideTheRange) {
  for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
    EXPECT_TRUE(FillTriangles(m, 0, 0, true).empty());
    EXPECT_TRUE(FillTriangles(m, 0, -0.5f, true).empty());
    // An amount of 3 counts as 1 and fills the whole square.
    EXPECT_NEAR(TrianglesArea(FillTriangles(m, 0, 3, true)), 1, 1e-5);
  }
}

TEST(FillTest, RadialSweepGrowsSteadilyAndStaysInsideTheSquare) {
  float last = 0;
  for (int i = 1; i <= 100; ++i) {
    auto t = FillTriangles(FillMethod::Radial360, FillOrigin::RadialBottom, i / 100.0f, true);
    float a = TrianglesArea(t);
    EXPECT_GT(a, last) << i;
    last = a;
    for (Vec2 p : t) {
      EXPECT_GE(p.x, -1e-5f);
      EXPECT_LE(p.x, 1 + 1e-5f);
      EXPECT_GE(p.y, -1e-5f);
      EXPECT_LE(p.y, 1 + 1e-5f);
    }
  }
  // An eighth clockwise from the bottom reaches the bottom-left corner exactly.
  auto t = FillTriangles(FillMethod::Radial360, FillOrigin::RadialBottom, 0.125f, true);
  // The triangle from the centre to the middle of the bottom edge to the corner (0, 0) has area
  // 0.5 * 0.5 / 2 = 0.125.
  EXPECT_NEAR(TrianglesArea(t), 0.125f, 1e-5);
  EXPECT_NEAR(BoundsOf(t).x0, 0, 1e-5);
  EXPECT_NEAR(BoundsOf(t).y0, 0, 1e-5);
}

}  // namespace
}  // namespace vp
