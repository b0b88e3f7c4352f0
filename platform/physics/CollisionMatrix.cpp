/*
 * Keeps, for 32 layers, which pairs may collide, as one bit mask per layer where bit b of row a
 * stands for the pair. Loading starts from everything colliding and clears the pairs that the
 * configuration rules out.
 */
#include "platform/physics/CollisionMatrix.h"

#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace vp {

void CollisionMatrix::Reset() {
  rows_.fill(0xFFFFFFFFu);
}

// Writes both rows so the matrix stays symmetric; layers outside 0 to 31 are ignored.
void CollisionMatrix::Set(int a, int b, bool collide) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
  if (collide) {
    rows_[ua] |= 1u << b;
    rows_[ub] |= 1u << a;
  } else {
    rows_[ua] &= ~(1u << b);
    rows_[ub] &= ~(1u << a);
  }
}

void CollisionMatrix::Load(const Json& config, const std::string& where) {
  Reset();
  if (!config.is_object() || !config.contains("collisions")) return;
  const Json& rows = config["collisions"];
  if (!rows.is_object()) {
    Log::Error(where, ": \"collisions\" must be an object of layer rows");
    return;
  }
  // Layers without a valid row keep all bits set, so they add no limits of their own.
  std::array<uint32_t, 32> allowed;
  allowed.fill(0xFFFFFFFFu);
  for (auto it = rows.begin(); it != rows.end(); ++it) {
    int layer = Layers::NameToLayer(it.key());
    if (layer < 0) {
      Log::Error(where, ": unknown layer \"", it.key(), "\" in \"collisions\"");
      continue;
    }
    if (!it.value().is_array()) {
      Log::Error(where, ": row \"", it.key(), "\" must be a list of layer names");
      continue;
    }
    // Unknown names add no bit, so a row with no valid name collides with nothing.
    uint32_t row = 0;
    for (auto& n : it.value()) {
      int other = n.is_string() ? Layers::NameToLayer(n.get<std::string>()) : -1;
      if (other < 0)
        Log::Error(where, ": unknown layer ", n.dump(), " in row \"", it.key(), "\"");
      else
        row |= 1u << other;
    }
    allowed[static_cast<size_t>(layer)] = row;
  }
  // A pair survives only if both rows allow it. If layer 8 lists only layer 9 and no other row is
  // given, 8 and 0 stop colliding in both directions, while 8 and 9 still do.
  for (int a = 0; a < 32; ++a)
    for (int b = 0; b < 32; ++b) {
      bool ab = allowed[static_cast<size_t>(a)] >> b & 1u;
      bool ba = allowed[static_cast<size_t>(b)] >> a & 1u;
      if (!(ab && ba)) rows_[static_cast<size_t>(a)] &= ~(1u << b);
    }
}

void CollisionMatrix::LoadDefault() {
  Reset();
  if (!Resources::Exists("Config/Layers")) return;
  auto text = Resources::LoadText("Config/Layers");
  if (!text) return;
  auto j = ParseJson(*text, "Config/Layers");
  if (!j) return;  // ParseJson logged it
  Load(*j, "Config/Layers");
}

}  // namespace vp
