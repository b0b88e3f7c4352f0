#pragma once
// The named layers of game objects (0..31). Names come from the content file "Config/Layers"
// ({"layers": [...]}); the physics collision matrix lives in the same file.
#include <string>
#include <vector>

namespace vp {

class Layers {
 public:
  // -1 for an unknown name.
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);
  static void SetNames(const std::vector<std::string>& names);
  // Bit mask of the named layers (unknown names are logged and skipped).
  static unsigned GetMask(const std::vector<std::string>& names);
  static const std::vector<std::string>& names();
};

}  // namespace vp
