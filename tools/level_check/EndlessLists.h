#pragma once
// The ground controller's endless lists: `maps` (per map, a count per position) and `blockLevel`
// (per position, the candidate block ids). Every id must name a template and no draw the
// controller can make may run out of acceptable candidates.
#include <string>
#include <vector>

#include "tools/level_check/Finding.h"

namespace vp::tools {

class EndlessLists {
 public:
  // Draw states followed per map before the search gives up (lists that large are not level data).
  static constexpr int kMaxStates = 500000;

  // `templates`: how many endless block templates exist (ids 1 … templates).
  static void Check(const std::vector<std::string>& maps, const std::vector<std::string>& blockLevel,
                    int templates, const std::string& file, Findings& out);
};

}  // namespace vp::tools
