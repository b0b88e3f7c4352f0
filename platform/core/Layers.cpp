/*
 * Maps layer names to indexes and bit masks over one shared table of 32 names, which Names() fills
 * on first use.
 */
#include "platform/core/Layers.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace vp {
namespace {
std::vector<std::string>& Names() {
  static std::vector<std::string> names;
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    if (Resources::Exists("Config/Layers"))
      if (auto text = Resources::LoadText("Config/Layers"))
        if (auto j = ParseJson(*text, "Config/Layers");
            j && j->contains("layers") && (*j)["layers"].is_array()) {
          names.clear();
          // A non-string entry keeps its place as an empty name, so later layers keep their index.
          for (auto& n : (*j)["layers"]) names.push_back(n.is_string() ? n.get<std::string>() : "");
        }
    // LayerToName's bound and the shift in GetMask rely on exactly 32 entries.
    names.resize(32);
  }
  return names;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
  // Padded slots hold empty names, so without this test an empty name could match one.
  if (name.empty()) return -1;
  auto& n = Names();
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i);
  return -1;
}

std::string Layers::LayerToName(int layer) {
  auto& n = Names();
  return layer >= 0 && layer < 32 ? n[static_cast<size_t>(layer)] : std::string();
}

void Layers::SetNames(const std::vector<std::string>& names) {
  // This call does the first load if needed, so a later one cannot overwrite the names set here.
  auto& n = Names();
  n = names;
  n.resize(32);
}

unsigned Layers::GetMask(const std::vector<std::string>& names) {
  // With the built-in names, "Water" (4) and "UI" (5) give 16 | 32 = 48.
  unsigned mask = 0;
  for (auto& name : names) {
    int l = NameToLayer(name);
    if (l < 0)
      Log::Error("unknown layer \"", name, "\"");
    else
      mask |= 1u << l;
  }
  return mask;
}

const std::vector<std::string>& Layers::names() {
  return Names();
}

}  // namespace vp
