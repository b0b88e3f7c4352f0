/*
 * Builds the Box2D shapes for one collider in the space of the body. Each Add method maps its
 * local points or centre through Point, drops what is too small to be a shape and appends the rest
 * to shapes_. AddPolygon passes a convex outline that fits Box2D's vertex limit straight to
 * AddConvex and cuts others with Triangulate first. AddConvex rebuilds the outline with Hull after
 * mapping, so neither the input's winding nor a mirroring scale matters.
 */
#include "platform/physics/ShapeContext.h"

#include <algorithm>
#include <cmath>

namespace vp {
namespace {
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull (monotone chain), collinear and near-duplicate points dropped.
std::vector<b2Vec2> Hull(std::vector<b2Vec2> p) {
  // The chain needs its points in order of x, then y.
  std::sort(p.begin(), p.end(), [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  const float weld = 0.5f * b2_linearSlop;
  std::vector<b2Vec2> u;
  for (b2Vec2 v : p)
    if (std::none_of(u.begin(), u.end(), [&](b2Vec2 w) { return b2DistanceSquared(v, w) < weld * weld; }))
      u.push_back(v);
  // Fewer than three distinct points enclose nothing; the empty hull makes AddConvex return false.
  if (u.size() < 3) return {};
  std::vector<b2Vec2> h(2 * u.size());
  size_t k = 0;
  // Lower chain, left to right. A point is popped unless it makes a left turn, so (0,0), (1,0),
  // (2,0) gives a cross product of 0 and loses (1,0).
  for (size_t i = 0; i < u.size(); ++i) {
    while (k >= 2 && Cross(h[k - 2], h[k - 1], u[i]) <= 1e-7f) --k;
    h[k++] = u[i];
  }
  // Upper chain, right to left, starting one before the last point, which is already in h. The
  // bound t keeps the lower chain from being popped.
  for (size_t i = u.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && Cross(h[k - 2], h[k - 1], u[i]) <= 1e-7f) --k;
    h[k++] = u[i];
  }
  // The upper chain ends on the starting point again, so that repeat is cut off.
  h.resize(k > 0 ? k - 1 : 0);
  return h;
}

// Shoelace formula; positive for the counter-clockwise order that Hull produces.
float Area(const std::vector<b2Vec2>& h) {
  float a = 0;
  for (size_t i = 0; i < h.size(); ++i) {
    b2Vec2 p = h[i], q = h[(i + 1) % h.size()];
    a += p.x * q.y - p.y * q.x;
  }
  return 0.5f * a;
}
}  // namespace

ShapeContext::ShapeContext(Vec2 scale, float relRotationDeg, Vec2 relPosition)
    : scale_(scale),
      cos_(std::cos(relRotationDeg * kDeg2Rad)),
      sin_(std::sin(relRotationDeg * kDeg2Rad)),
      pos_(relPosition) {}

b2Vec2 ShapeContext::Point(Vec2 local) const {
  // Scale comes before rotation and offset. With scale (2,1), 90 degrees and position (5,0), local
  // (1,0) becomes (2,0), then (0,2), then (5,2).
  float x = local.x * scale_.x, y = local.y * scale_.y;
  return {cos_ * x - sin_ * y + pos_.x, sin_ * x + cos_ * y + pos_.y};
}

float ShapeContext::Radius(float r) const {
  return r * std::max(std::fabs(scale_.x), std::fabs(scale_.y));
}

void ShapeContext::AddCircle(Vec2 localCentre, float localRadius) {
  float r = Radius(localRadius);
  // Written as a negated test so that a NaN radius is rejected too.
  if (!(r > b2_linearSlop * 0.5f)) return;
  auto c = std::make_unique<b2CircleShape>();
  c->m_p = Point(localCentre);
  c->m_radius = r;
  shapes_.push_back(std::move(c));
}

bool ShapeContext::AddConvex(const std::vector<Vec2>& localPoints, float skinRadius) {
  std::vector<b2Vec2> pts;
  pts.reserve(localPoints.size());
  for (Vec2 p : localPoints) pts.push_back(Point(p));
  std::vector<b2Vec2> h = Hull(std::move(pts));
  // A hull with too many corners is refused whole, not trimmed.
  if (h.size() < 3 || h.size() > b2_maxPolygonVertices || Area(h) < 1e-5f) return false;
  auto s = std::make_unique<b2PolygonShape>();
  s->Set(h.data(), static_cast<int32>(h.size()));
  s->m_radius = std::max(skinRadius, b2_polygonRadius);
  shapes_.push_back(std::move(s));
  return true;
}

void ShapeContext::AddPolygon(const std::vector<Vec2>& localPoints) {
  if (localPoints.size() < 3) return;
  if (localPoints.size() <= b2_maxPolygonVertices && IsConvex(localPoints)) {
    AddConvex(localPoints);
    return;
  }
  // Slivers that AddConvex refuses are left out without stopping the others.
  for (auto& tri : Triangulate(localPoints)) AddConvex(tri);
}

void ShapeContext::AddEdge(Vec2 a, Vec2 b) {
  b2Vec2 pa = Point(a), pb = Point(b);
  if (b2DistanceSquared(pa, pb) < b2_linearSlop * b2_linearSlop) return;
  auto e = std::make_unique<b2EdgeShape>();
  e->SetTwoSided(pa, pb);
  shapes_.push_back(std::move(e));
}

bool ShapeContext::IsConvex(const std::vector<Vec2>& poly) {
  size_t n = poly.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    float c = Cross(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]);
    // A flat corner has no turn direction, so it does not vote.
    if (std::fabs(c) < 1e-9f) continue;
    int s = c > 0 ? 1 : -1;
    if (sign == 0)
      sign = s;
    else if (s != sign)
      return false;
  }
  // Still zero when all corners are flat: a line is not convex here.
  return sign != 0;
}

std::vector<std::vector<Vec2>> ShapeContext::Triangulate(const std::vector<Vec2>& polygon) {
  std::vector<std::vector<Vec2>> out;
  std::vector<Vec2> p = polygon;
  if (p.size() < 3) return out;
  float area = 0;
  for (size_t i = 0; i < p.size(); ++i)
    area += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
  if (area < 0) std::reverse(p.begin(), p.end());  // counter-clockwise from here on
  auto inside = [](Vec2 a, Vec2 b, Vec2 c, Vec2 q) {
    // The border counts as inside, so a vertex touching the candidate triangle also blocks the
    // ear.
    return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
  };
  size_t guard = p.size() * p.size();
  while (p.size() > 3 && guard-- > 0) {
    size_t n = p.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      if (Cross(a, b, c) <= 1e-9f) continue;  // reflex or flat
      bool ear = true;
      for (size_t j = 0; j < n && ear; ++j) {
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
        if (inside(a, b, c, p[j])) ear = false;
      }
      if (!ear) continue;
      out.push_back({a, b, c});
      // Removing the tip leaves a smaller polygon, and the search restarts at index 0; a
      // five-point outline ends as three triangles.
      p.erase(p.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not a simple polygon; keep what we have
  }
  if (p.size() == 3) out.push_back(p);
  return out;
}

}  // namespace vp
