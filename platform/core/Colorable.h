#pragma once
// Implemented by components that have a tint (sprites, UI images and texts, skeletons), so
// tweens and keyframe clips can fade and colour them without knowing their kind.
#include "platform/core/Math.h"

namespace vp {

class Colorable {
 public:
  virtual ~Colorable() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color c) = 0;
};

}  // namespace vp
