/*
 * Builds the visible part of a filled image as a triangle list in the unit square. Bars are one
 * rectangle; a radial fill is a fan from the centre to points on the square's border, found with
 * Edge.
 */
#include "platform/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace vp {

namespace {
void AddRect(std::vector<Vec2>& out, float x0, float y0, float x1, float y1) {
  out.insert(out.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}});
}

// Where the ray from the centre at `deg` leaves the unit square.
Vec2 Edge(float deg) {
  float a = deg * kDeg2Rad;
  Vec2 d{std::cos(a), std::sin(a)};
  // Scales the direction until its larger component reaches 0.5: at 45 degrees both are 0.707, so
  // t is 0.707 and the point is (1, 1).
  float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
  return {0.5f + d.x * t, 0.5f + d.y * t};
}
}  // namespace

std::vector<Vec2> FillTriangles(FillMethod method, int origin, float amount, bool clockwise) {
  std::vector<Vec2> out;
  amount = Mathf::Clamp01(amount);
  if (amount <= 0) return out;
  switch (method) {
    case FillMethod::Horizontal:
      if (origin == FillOrigin::Right)
        AddRect(out, 1 - amount, 0, 1, 1);
      else
        AddRect(out, 0, 0, amount, 1);
      return out;
    case FillMethod::Vertical:
      if (origin == FillOrigin::Top)
        AddRect(out, 0, 1 - amount, 1, 1);
      else
        AddRect(out, 0, 0, 1, amount);
      return out;
    case FillMethod::Radial360: {
      if (amount >= 1) {
        AddRect(out, 0, 0, 1, 1);
        return out;
      }
      static const float starts[4] = {-90, 0, 90, 180};
      float start = starts[std::clamp(origin, 0, 3)];
      float dir = clockwise ? -1.0f : 1.0f;
      float sweep = amount * 360;
      // Boundary points: the start ray, every corner the sweep passes, the end ray.
      std::vector<Vec2> rim{Edge(start)};
      // Angles from the start, along the sweep, of the corners the sweep passes.
      std::vector<float> passed;
      for (float corner = 45; corner < 360; corner += 90) {
        // Adding 720 keeps fmod's operand positive. Clockwise from the bottom (-90), corner 225
        // gives -315 + 720 = 405, so 45 degrees into the sweep.
        float rel = std::fmod((corner - start) * dir + 720.0f, 360.0f);
        if (rel > 0 && rel < sweep) passed.push_back(rel);
      }
      // Corners were visited by angle, not in sweep order; unsorted, the fan would overlap itself.
      std::sort(passed.begin(), passed.end());
      for (float rel : passed) rim.push_back(Edge(start + dir * rel));
      rim.push_back(Edge(start + dir * sweep));
      Vec2 c{0.5f, 0.5f};
      for (size_t i = 0; i + 1 < rim.size(); ++i) out.insert(out.end(), {c, rim[i], rim[i + 1]});
      return out;
    }
  }
  return out;
}

// Absolute areas are summed, so winding does not matter and overlaps count twice.
float TrianglesArea(const std::vector<Vec2>& t) {
  float a = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3)
    a += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) -
                   (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) *
         0.5f;
  return a;
}

}  // namespace vp
