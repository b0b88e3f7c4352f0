/*
 * Checks Curve::Evaluate, which maps a fraction of time between two keys to a fraction of the
 * value change. Linear, stepped and some Bezier results are known in closed form; the others are
 * compared with a slow double-precision solver defined here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/skeleton/Curve.h"

namespace vp {
namespace {

// Reference by plain bisection in double precision: find s with x(s) = t, return y(s).
double ReferenceBezier(double cx1, double cy1, double cx2, double cy2, double t) {
  // One coordinate of a cubic with its ends fixed at 0 and 1, which is why the first term is
  // missing and the last has no factor.
  auto bez = [](double p1, double p2, double s) {
    double u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
  };
  double lo = 0, hi = 1;
  // Bisection needs x(s) to rise steadily, which holds for time controls within 0 to 1. Eighty
  // halvings go beyond the precision of a double.
  for (int i = 0; i < 80; ++i) {
    double mid = (lo + hi) / 2;
    (bez(cx1, cx2, mid) < t ? lo : hi) = mid;
  }
  return bez(cy1, cy2, (lo + hi) / 2);
}

struct CurveCase {
  const char* what;
  Curve curve;
  float t;
  double expected;
};

TEST(CurveTest, EvaluatesTable) {
  const CurveCase cases[] = {
      {"linear midpoint", Curve::Linear(), 0.5f, 0.5},
      {"linear quarter", Curve::Linear(), 0.25f, 0.25},
      {"linear start", Curve::Linear(), 0.0f, 0.0},
      {"stepped holds early", Curve::Stepped(), 0.01f, 0.0},
      {"stepped holds late", Curve::Stepped(), 0.99f, 0.0},
      // Symmetric ease in/out passes through the middle.
      {"ease in-out midpoint", Curve::Bezier(0.25f, 0, 0.75f, 1), 0.5f, 0.5},
      // Thirds on the time axis make x(s) = s, so the value is the cubic in closed form.
      {"time thirds, ease in", Curve::Bezier(1 / 3.0f, 0, 2 / 3.0f, 0), 0.5f, 0.125},
      {"time thirds, overshoot", Curve::Bezier(1 / 3.0f, 1.5f, 2 / 3.0f, 1.5f), 0.5f,
       3 * 0.25 * 0.5 * 1.5 + 3 * 0.5 * 0.25 * 1.5 + 0.125},
      {"identity bezier", Curve::Bezier(1 / 3.0f, 1 / 3.0f, 2 / 3.0f, 2 / 3.0f), 0.3f, 0.3},
      {"ease in, asymmetric", Curve::Bezier(0.42f, 0, 1, 1), 0.5f, ReferenceBezier(0.42, 0, 1, 1, 0.5)},
      {"ease out, early", Curve::Bezier(0, 0, 0.58f, 1), 0.1f, ReferenceBezier(0, 0, 0.58, 1, 0.1)},
      {"steep start", Curve::Bezier(0, 1, 0, 1), 0.05f, ReferenceBezier(0, 1, 0, 1, 0.05)},
      {"flat start", Curve::Bezier(1, 0, 1, 0), 0.95f, ReferenceBezier(1, 0, 1, 0, 0.95)},
  };
  for (const CurveCase& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-4) << c.what;
}

TEST(CurveTest, BezierIsMonotonicForMonotonicControls) {
  // The time controls are crossed, 0.8 before 0.2, which makes the middle steep, while the value
  // controls still rise, so the output may not dip by more than rounding.
  Curve c = Curve::Bezier(0.8f, 0.1f, 0.2f, 0.9f);
  float prev = 0;
  for (int i = 1; i <= 100; ++i) {
    float v = c.Evaluate(i / 100.0f);
    EXPECT_GE(v, prev - 1e-5f) << i;
    prev = v;
  }
  EXPECT_NEAR(prev, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace vp
