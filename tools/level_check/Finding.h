#pragma once
// One problem the level checker found: where (file, object) and what.
#include <string>
#include <vector>

namespace vp::tools {

struct Finding {
  std::string file;    // path as shown to the designer ("Levels/Level3.json")
  std::string object;  // "rock3 (id 17)", "map", "GroundController.maps[2]", "level 4 mission 2"
  std::string message;
};

using Findings = std::vector<Finding>;

}  // namespace vp::tools
