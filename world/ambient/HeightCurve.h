#pragma once
// A height over time for the ambient bird: keys joined by straight lines, repeating after the
// last key's time.
#include <cmath>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

struct HeightCurve {
  std::vector<vp::Vec2> keys;  // (time, height), times rising
  void Serialize(vp::Fields& f) { f("keys", keys); }

  float Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys[0].y;
    float start = keys.front().x, length = keys.back().x - start;
    if (length > 0) t = start + std::fmod(std::fmod(t - start, length) + length, length);
    for (size_t i = 1; i < keys.size(); ++i) {
      if (t <= keys[i].x) {
        float span = keys[i].x - keys[i - 1].x;
        float k = span > 0 ? (t - keys[i - 1].x) / span : 1;
        return keys[i - 1].y + (keys[i].y - keys[i - 1].y) * k;
      }
    }
    return keys.back().y;
  }
};
