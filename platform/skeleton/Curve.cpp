#include "platform/skeleton/Curve.h"

#include <algorithm>
#include <cmath>

namespace vp {

namespace {
// One coordinate of the cubic bezier through 0, p1, p2, 1 at parameter s.
inline float Bez(float p1, float p2, float s) {
  float u = 1 - s;
  return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}
inline float BezSlope(float p1, float p2, float s) {
  float u = 1 - s;
  return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
}
}  // namespace

float Curve::Evaluate(float t) const {
  if (t <= 0) return type == Type::Bezier ? 0.0f : std::max(t, 0.0f);
  if (type == Type::Stepped) return t >= 1 ? 1.0f : 0.0f;
  if (t >= 1) return 1;
  if (type == Type::Linear) return t;
  // Control x values are kept in [0, 1] by the loader, so x(s) is monotonic: Newton steps from
  // a guess, falling back to bisection whenever a step leaves the bracket.
  float lo = 0, hi = 1, s = t;
  for (int i = 0; i < 24; ++i) {
    float x = Bez(cx1, cx2, s) - t;
    if (std::fabs(x) < 1e-6f) break;
    if (x > 0)
      hi = s;
    else
      lo = s;
    float d = BezSlope(cx1, cx2, s);
    float next = d > 1e-6f ? s - x / d : -1;
    s = (next > lo && next < hi) ? next : (lo + hi) * 0.5f;
  }
  return Bez(cy1, cy2, s);
}

}  // namespace vp
