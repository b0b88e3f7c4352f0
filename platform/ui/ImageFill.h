#pragma once
// The shape a filled image shows, as triangles in the unit square (0..1, y up).
#include <string_view>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace vp {

enum class FillMethod { Horizontal, Vertical, Radial360 };
VP_ENUM_NAMES(FillMethod, "Horizontal", "Vertical", "Radial360")

// Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left (where the sweep starts).
namespace FillOrigin {
constexpr int Left = 0, Right = 1;
constexpr int Bottom = 0, Top = 1;
constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;
}  // namespace FillOrigin

// Triangle list (three points per triangle) covering `amount` (0..1) of the unit square.
std::vector<Vec2> FillTriangles(FillMethod method, int origin, float amount, bool clockwise);
// Signed area helper for tests and bounds.
float TrianglesArea(const std::vector<Vec2>& tris);

}  // namespace vp
