/*
 * Passes name lookups on to Layers and reads a mask from JSON given as a number, an object with a
 * numeric "value", or a list of names.
 */
#include "platform/physics/LayerMask.h"

#include <vector>

#include "platform/core/Layers.h"

namespace vp {

unsigned LayerMask::GetMask(std::initializer_list<std::string> names) {
  return Layers::GetMask(std::vector<std::string>(names));
}

int LayerMask::NameToLayer(const std::string& name) {
  return Layers::NameToLayer(name);
}
std::string LayerMask::LayerToName(int layer) {
  return Layers::LayerToName(layer);
}

void ReadField(const Json& j, LayerMask& v, Fields& f) {
  if (j.is_number_integer() || j.is_number_unsigned()) {
    // Keeping the low 32 bits makes -1 read as 0xFFFFFFFF, which is every layer.
    v.value = static_cast<unsigned>(j.get<long long>() & 0xFFFFFFFFll);
    return;
  }
  if (j.is_object() && j.contains("value") && j["value"].is_number()) {
    v.value = static_cast<unsigned>(j["value"].get<long long>() & 0xFFFFFFFFll);
    return;
  }
  if (j.is_array()) {
    unsigned mask = 0;
    for (auto& n : j) {
      // An entry that is not a string is reported like an unknown name, and the remaining names
      // still count.
      int layer = n.is_string() ? Layers::NameToLayer(n.get<std::string>()) : -1;
      if (layer < 0)
        f.Error("unknown layer " + n.dump());
      else
        mask |= 1u << layer;
    }
    v.value = mask;
    return;
  }
  // v keeps its earlier value here.
  f.Error("expected a layer mask (a number or a list of layer names)");
}

}  // namespace vp
