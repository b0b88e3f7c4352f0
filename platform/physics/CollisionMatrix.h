#pragma once
// Which layers touch which. Read from "Config/Layers":
//   "collisions": {"UI": [], "Item": ["Player", "Skateboard"]}
// A layer with a row touches only the layers of its row; a layer without a row touches every
// layer. Both sides must agree, so a pair touches when neither row leaves the other out.
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Json.h"

namespace vp {

class CollisionMatrix {
 public:
  CollisionMatrix() { Reset(); }
  void Reset();  // every layer touches every layer
  void Load(const Json& config, const std::string& where);
  // Loads "Config/Layers" when it exists; keeps everything colliding otherwise.
  void LoadDefault();

  bool Collides(int a, int b) const {
    return a >= 0 && a < 32 && b >= 0 && b < 32 && (rows_[static_cast<size_t>(a)] >> b & 1u);
  }
  void Set(int a, int b, bool collide);
  // Layers that `layer` touches.
  uint32_t Mask(int layer) const { return layer >= 0 && layer < 32 ? rows_[static_cast<size_t>(layer)] : 0; }

 private:
  std::array<uint32_t, 32> rows_{};
};

}  // namespace vp
