#pragma once
// One region to draw, in slot draw order. The strings view into the SkeletonData, which
// outlives the skeleton that produced the quad.
#include <string_view>

#include "platform/core/Math.h"

namespace vp {

struct SkeletonQuad {
  std::string_view region;      // "<atlas>/<name>"
  std::string_view atlas;       // "<atlas>"
  std::string_view regionName;  // "<name>" inside the atlas index
  // Corners matching the region's bottom-left, bottom-right, top-right and top-left texels.
  // A flip reverses their winding.
  Vec2 corners[4];
  Color color;
  int slot = 0;
};

}  // namespace vp
