/*
 * Measures a ground's collider boxes in map metres and turns each broken geometry rule into a
 * finding. The public checks are independent of one another: each reads the map, keeps nothing
 * between calls and only appends to the caller's findings. They build on small helpers that
 * flatten ground objects into boxes, measure how deep two boxes overlap and sum what a set of
 * intervals leaves open. Comparisons allow a small tolerance, so pieces that merely touch count as
 * joined and not as overlapping.
 */
#include "tools/level_check/GroundRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace vp::tools {
namespace {

constexpr float kEps = GroundRules::kTolerance;
constexpr float kPi = 3.14159265f;

std::string Metres(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f m", static_cast<double>(v));
  return buf;
}

// The owner points into the map's object list, so a piece is valid only while that map lives and
// its list is unchanged.
struct Piece {
  const PlacedObject* owner;
  Box box;
};

// Ground pieces only: the other obstacles and the enemies are met, not stood on.
std::vector<Piece> Solids(const GroundMap& map, bool includeMoving) {
  // An object with two solid boxes gives two pieces with the same owner; callers compare owner
  // pointers to tell an object's own boxes from a neighbour's.
  std::vector<Piece> out;
  for (const auto& o : map.objects)
    if (o.groundPiece() && (includeMoving || !o.moving))
      for (const auto& b : o.solid) out.push_back({&o, b});
  return out;
}

// How deep two boxes overlap along the axis where they overlap least (<= 0: apart or touching).
float Penetration(const Box& a, const Box& b) {
  // For upright boxes the overlap is measured on x and y directly. Boxes spanning x 0 to 10, y -2
  // to 0 and x 9.5 to 20, y -1 to 0 overlap by 0.5 and 1, so the depth is 0.5.
  if (a.axisAligned() && b.axisAligned())
    return std::min(std::min(a.right(), b.right()) - std::max(a.left(), b.left()),
                    std::min(a.top(), b.top()) - std::max(a.bottom(), b.bottom()));
  // Rotated boxes need the separating axis test: two rectangles are apart exactly when their
  // projections are apart on one of their edge directions, so both directions of both boxes are
  // tried.
  auto axes = [](const Box& x) {
    float r = x.rotation * kPi / 180;
    return std::array<Vec2, 2>{Vec2{std::cos(r), std::sin(r)}, Vec2{-std::sin(r), std::cos(r)}};
  };
  // Half the length of the box's shadow on the axis. A box with half size 2 by 1 turned by 90
  // degrees has radius 1 along x.
  auto radius = [&](const Box& x, Vec2 axis) {
    auto ax = axes(x);
    return x.half.x * std::fabs(ax[0].x * axis.x + ax[0].y * axis.y) +
           x.half.y * std::fabs(ax[1].x * axis.x + ax[1].y * axis.y);
  };
  float depth = 1e9f;
  for (const Box* x : {&a, &b})
    for (Vec2 axis : axes(*x)) {
      float d = std::fabs((b.centre.x - a.centre.x) * axis.x + (b.centre.y - a.centre.y) * axis.y);
      depth = std::min(depth, radius(a, axis) + radius(b, axis) - d);
    }
  return depth;
}

// Length of [lo, hi] left once the given intervals are taken out.
float Uncovered(float lo, float hi, std::vector<std::pair<float, float>> cover) {
  // Sorting by left edge lets one sweep handle overlapping intervals without counting them twice.
  // For [0, 10] with (2, 4) and (3, 6), the free parts are 0 to 2 and 6 to 10, so the result is 6.
  std::sort(cover.begin(), cover.end());
  float free = 0, at = lo;
  for (auto [l, r] : cover) {
    if (r <= at) continue;
    if (l >= hi) break;
    if (l > at) free += l - at;
    at = std::max(at, r);
    if (at >= hi) break;
  }
  if (at < hi) free += hi - at;
  return free;
}

}  // namespace

void GroundRules::CheckEnds(const GroundMap& map, std::optional<float> expected, const std::string& source,
                            Findings& out) {
  // A missing length is reported but the checks go on with the fallback width; a length that is
  // present but not positive ends them, as there is no right end to measure against.
  if (!map.hasLength) {
    out.push_back({map.shown, "map",
                   "the map property \"length\" is missing (the game falls back to the map's width, " +
                       Metres(map.length) + ")"});
  } else if (map.length <= 0) {
    out.push_back(
        {map.shown, "map", "the map property \"length\" must be positive, is " + Metres(map.length)});
    return;
  }
  if (expected && std::fabs(*expected - map.length) > kEps)
    out.push_back(
        {map.shown, "map",
         "length is " + Metres(map.length) + " but the scene's " + source + " says " + Metres(*expected)});
  if (map.length <= 0) return;

  // The neighbour's ground runs on into plain ground: a river, cliff or bridge does not count.
  const std::vector<Piece> solids = Solids(map, false);
  // Touching the end is not enough: the piece must also reach inwards. At a right end of 50, a
  // piece from 40 to 50 passes, while one from 50 to 60 does not.
  auto endCovered = [&](float x) {
    return std::any_of(solids.begin(), solids.end(), [&](const Piece& p) {
      return p.owner->tag == "Ground" && p.box.left() <= x + kEps && p.box.right() >= x - kEps &&
             std::fabs(p.box.top()) <= kEps && (x <= 0 ? p.box.right() > x + kEps : p.box.left() < x - kEps);
    });
  };
  if (!endCovered(0))
    out.push_back({map.shown, "map",
                   "no solid ground with its top at y = 0 at the left end (x = 0): the ground must abut the "
                   "block before it"});
  if (!endCovered(map.length))
    out.push_back({map.shown, "map",
                   "no solid ground with its top at y = 0 at the right end (x = " + Metres(map.length) +
                       "): the ground must abut the block after it"});
  for (const auto& o : map.objects)
    if (o.position.x < -kEps || o.position.x > map.length + kEps)
      out.push_back({map.shown, o.label,
                     "placed at x = " + Metres(o.position.x) + ", outside the ground (0 to " +
                         Metres(map.length) + "): it lands on the neighbouring block"});
  // Here the edges of the boxes count, not the object's position, and moving pieces are included.
  for (const Piece& p : Solids(map, true)) {
    if (p.box.left() < -kEps)
      out.push_back({map.shown, p.owner->label,
                     "reaches " + Metres(-p.box.left()) + " past the left end into the block before it"});
    if (p.box.right() > map.length + kEps)
      out.push_back(
          {map.shown, p.owner->label,
           "reaches " + Metres(p.box.right() - map.length) + " past the right end into the block after it"});
  }
}

void GroundRules::CheckFalls(const GroundMap& map, Findings& out) {
  std::vector<std::pair<float, float>> ground, dead;
  for (const auto& o : map.objects) {
    // A moving stone leaves, a bridge collapses and the monkey drops through a one-way plank:
    // none of them closes a gap.
    if (o.groundPiece() && !o.moving && o.obstacle != ObstacleType::BridgeCollapsed)
      for (const auto& b : o.solid) ground.emplace_back(b.left(), b.right());
    if (o.tag == "Dead")
      for (const auto& b : o.triggers) dead.emplace_back(b.left(), b.right());
  }
  // The sweep below needs the pieces in order of their left edge, with `at` as the furthest right
  // edge reached so far.
  std::sort(ground.begin(), ground.end());
  float at = 0;
  auto gap = [&](float lo, float hi) {
    // Several dead zones may share one gap, but together they must span it. A gap from 10 to 14
    // with a dead zone from 10 to 12 leaves 2 m open and is reported.
    if (hi - lo <= kEps || Uncovered(lo, hi, dead) <= kEps) return;
    out.push_back({map.shown, "map",
                   "the gap from x " + Metres(lo) + " to " + Metres(hi) +
                       " has no dead zone (tag \"Dead\") below it: a monkey falling there never dies"});
  };
  for (auto [l, r] : ground) {
    if (l > at) gap(at, std::min(l, map.length));
    at = std::max(at, r);
    if (at >= map.length) break;
  }
  // Covers the stretch after the last piece, or the whole length when the map has no lasting
  // ground at all.
  if (at < map.length) gap(at, map.length);
}

void GroundRules::CheckTraps(const GroundMap& map, float monkeyHeight, Findings& out) {
  const std::vector<Piece> solids = Solids(map, true);
  for (size_t i = 0; i < solids.size(); ++i)
    for (size_t j = i + 1; j < solids.size(); ++j) {
      // Boxes of one object may overlap freely; only different objects are compared, each pair
      // once.
      if (solids[i].owner == solids[j].owner) continue;
      float depth = Penetration(solids[i].box, solids[j].box);
      if (depth > kEps)
        out.push_back({map.shown, solids[j].owner->label,
                       "solid piece runs " + Metres(depth) + " into " + solids[i].owner->label});
    }

  struct Top {
    const PlacedObject* owner;
    float y, left, right;
  };
  std::vector<Top> tops;
  // A tilted box has no level top, so it is neither a floor nor, further down, a ceiling.
  for (const Piece& p : solids)
    if (p.box.axisAligned()) tops.push_back({p.owner, p.box.top(), p.box.left(), p.box.right()});
  // One-way planks can be walked on, so they are floors here, but they are absent from the solids
  // and so never act as ceilings.
  for (const auto& o : map.objects)
    if (o.groundPiece())
      for (const auto& b : o.oneWay)
        if (b.axisAligned()) tops.push_back({&o, b.top(), b.left(), b.right()});

  for (const Top& w : tops)
    for (const Piece& c : solids) {
      if (c.owner == w.owner || !c.box.axisAligned()) continue;
      const float gap = c.box.bottom() - w.y;
      // With a monkey 1.3 m tall, a ceiling 0.9 m above the top is a trap, one at 1.3 m lets it
      // through, and one at 0 rests on the top.
      if (gap <= kEps || gap >= monkeyHeight) continue;
      const float lo = std::max(w.left, c.box.left()), hi = std::min(w.right, c.box.right());
      if (hi - lo <= kEps) continue;
      // Pieces standing on the top fill the slot there; their own tops are checked on their own.
      std::vector<std::pair<float, float>> filled;
      for (const Piece& p : solids)
        if (p.owner != w.owner && p.owner != c.owner && p.box.bottom() <= w.y + kEps &&
            p.box.top() > w.y + kEps)
          filled.emplace_back(p.box.left(), p.box.right());
      // The slot is harmless once other pieces fill its whole width; any open remainder wider than
      // the tolerance is reported.
      if (Uncovered(lo, hi, filled) <= kEps) continue;
      out.push_back({map.shown, c.owner->label,
                     "hangs " + Metres(gap) + " over the top of " + w.owner->label + " (x " + Metres(lo) +
                         " to " + Metres(hi) + "), lower than the monkey (" + Metres(monkeyHeight) +
                         "): the monkey gets stuck under it"});
    }
}

}  // namespace vp::tools
