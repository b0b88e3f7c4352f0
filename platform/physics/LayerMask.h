#pragma once
// A set of physics layers as a bit mask (bit n = layer n). Data files give it as a number or
// as a list of layer names: "whatIsGround": ["Ground", "Water"].
#include <initializer_list>
#include <string>

#include "platform/core/Fields.h"

namespace vp {

struct LayerMask {
  unsigned value = 0;
  constexpr LayerMask() = default;
  constexpr LayerMask(unsigned v) : value(v) {}
  constexpr operator unsigned() const { return value; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u); }
  void Add(int layer) {
    if (layer >= 0 && layer < 32) value |= 1u << layer;
  }
  void Remove(int layer) {
    if (layer >= 0 && layer < 32) value &= ~(1u << layer);
  }
  // Bit mask of the named layers; unknown names are logged and skipped.
  static unsigned GetMask(std::initializer_list<std::string> names);
  static int NameToLayer(const std::string& name);
  static std::string LayerToName(int layer);

  static constexpr unsigned Everything = 0xFFFFFFFFu;
  static constexpr unsigned IgnoreRaycastLayer = 1u << 2;
  // What queries look at when no mask is given: everything but "Ignore Raycast".
  static constexpr unsigned DefaultRaycastLayers = ~IgnoreRaycastLayer;
};

void ReadField(const Json& j, LayerMask& v, Fields& f);

}  // namespace vp
