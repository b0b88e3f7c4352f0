/*
 * Maps sorting layer names to their position in a fixed back-to-front list.
 */
#include "platform/render/SortingLayers.h"

#include <set>

#include "platform/core/Log.h"

namespace vp {

const std::vector<std::string>& SortingLayers::names() {
  static const std::vector<std::string> n{"Background", "Far",     "Default", "Characters",
                                          "Foreground", "Effects", "UI"};
  return n;
}

int SortingLayers::IndexOf(const std::string& name) {
  const auto& n = names();
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i);
  static std::set<std::string> reported;
  // insert reports true just for a name not seen before, which limits the log to one line per
  // name.
  if (reported.insert(name).second) Log::Error("SortingLayers: unknown sorting layer \"", name, "\"");
  // The index of "Default" in names(); it must follow any reordering of that list.
  return 2;
}

}  // namespace vp
