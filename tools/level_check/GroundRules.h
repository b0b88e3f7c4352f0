#pragma once
// The ground's own rules: where it ends (the map's length, solid ground at y = 0 at both ends)
// and solid pieces that would trap the monkey.
#include <optional>
#include <string>

#include "tools/level_check/Finding.h"
#include "tools/level_check/GroundMap.h"

namespace vp::tools {

class GroundRules {
 public:
  // Lengths and positions agree within this many metres.
  static constexpr float kTolerance = 0.01f;

  // `expected` is the scene's length for this ground (named by `source`, e.g.
  // "groundLengthLevel[2]"); nullopt when the scene has none.
  static void CheckEnds(const GroundMap& map, std::optional<float> expected, const std::string& source,
                        Findings& out);
  // Every stretch without lasting solid ground (a gap) has a dead zone below, or a fall never
  // ends.
  static void CheckFalls(const GroundMap& map, Findings& out);
  // Interpenetrating solid pieces and solid ceilings lower than `monkeyHeight` over a walkable top.
  static void CheckTraps(const GroundMap& map, float monkeyHeight, Findings& out);
};

}  // namespace vp::tools
