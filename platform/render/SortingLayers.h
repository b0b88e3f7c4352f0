#pragma once
// The named sorting layers, back to front. Renderers draw by layer, then by order inside it.
#include <string>
#include <vector>

namespace vp {

class SortingLayers {
 public:
  // "Background", "Far", "Default", "Characters", "Foreground", "Effects", "UI".
  static const std::vector<std::string>& names();
  // Position in the list; unknown names are logged once and sort as "Default".
  static int IndexOf(const std::string& name);
};

}  // namespace vp
