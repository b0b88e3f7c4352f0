/*
 * Turns a list of offsets into a motion around a start value. PunchPath and ShakePath build such
 * lists, beginning and ending at zero with shrinking or random swings between, and Sample reads a
 * list at a given progress. The randomness is drawn while the path is built, so sampling the same
 * path twice gives the same result.
 */
#include "platform/tween/OffsetTween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"

namespace vp {

OffsetTween::OffsetTween(const TweenDef& d, std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                         std::vector<Vec2> points)
    : Tween(d), get_(std::move(getter)), set_(std::move(setter)), points_(std::move(points)) {
  // Sample divides the path into size - 1 segments and reads both ends, so at least two points
  // must exist.
  if (points_.size() < 2) points_ = {Vec2{}, Vec2{}};
}

Vec2 OffsetTween::Sample(float progress) const {
  if (progress <= 0) return points_.front();
  if (progress >= 1) return points_.back();
  // With 5 points and progress 0.6, f is 2.4: segment 2, blended 0.4 of the way to point 3.
  float f = progress * static_cast<float>(points_.size() - 1);
  size_t i = static_cast<size_t>(f);
  // Float rounding can lift f to the last index, where points_[i + 1] would be out of range.
  if (i >= points_.size() - 1) return points_.back();
  return Vec2::Lerp(points_[i], points_[i + 1], f - static_cast<float>(i));
}

std::vector<Vec2> OffsetTween::PunchPath(Vec2 punch, float duration, int vibrato, float elasticity) {
  elasticity = Mathf::Clamp01(elasticity);
  int swings = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
  std::vector<Vec2> pts;
  pts.reserve(swings + 2);
  pts.push_back({});
  for (int i = 0; i < swings; ++i) {
    // With 5 swings decay runs 1, 0.8, 0.6, 0.4, 0.2; at elasticity 0.5 the punch is scaled by 1,
    // -0.4, 0.6, -0.2, 0.2.
    float decay = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
    float sign = i % 2 == 0 ? 1.0f : -elasticity;
    pts.push_back(punch * (decay * sign));
  }
  pts.push_back({});
  return pts;
}

std::vector<Vec2> OffsetTween::ShakePath(Vec2 strength, float duration, int vibrato, float randomness,
                                         bool fadeOut, bool oneAxis) {
  int jumps = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
  randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
  std::vector<Vec2> pts;
  pts.reserve(jumps + 2);
  pts.push_back({});
  float angle = Random::Range(0.0f, 360.0f);
  float sign = Random::value() < 0.5f ? -1.0f : 1.0f;
  for (int i = 0; i < jumps; ++i) {
    float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(jumps) : 1.0f;
    if (oneAxis) {
      // Alternate sides; randomness trims how far each swing goes.
      float reach = 1.0f - (randomness / 180.0f) * Random::value();
      pts.push_back({strength.x * fade * reach * sign, 0});
      sign = -sign;
    } else {
      // The first jump keeps the random start angle; later ones turn back across the centre,
      // exactly opposite when randomness is 0.
      if (i > 0) angle += 180.0f + Random::Range(-randomness, randomness);
      float rad = angle * kDeg2Rad;
      pts.push_back({std::cos(rad) * strength.x * fade, std::sin(rad) * strength.y * fade});
    }
  }
  pts.push_back({});
  return pts;
}

}  // namespace vp
