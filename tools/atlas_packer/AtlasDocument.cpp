/*
 * Converts an atlas description to JSON text and back. Writing turns the regions map into one
 * object keyed by region name; reading checks the version before it looks at the other fields and
 * reports bad text, fields or pivots as std::runtime_error.
 */
#include "tools/atlas_packer/AtlasDocument.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace vp::tools {

std::string AtlasDocument::ToJson() const {
  nlohmann::ordered_json j;
  j["version"] = version;
  j["image"] = image;
  j["width"] = width;
  j["height"] = height;
  // Starts as an empty object so that an atlas without regions writes {} and not null.
  nlohmann::ordered_json regs = nlohmann::ordered_json::object();
  for (const auto& [name, r] : regions) {
    regs[name] = {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}, {"pivot", {r.pivot[0], r.pivot[1]}}};
  }
  j["regions"] = regs;
  return j.dump(1) + "\n";
}

AtlasDocument AtlasDocument::FromJson(const std::string& text) {
  // With exceptions off, bad text gives a discarded value, which the next line turns into this
  // function's own error.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw std::runtime_error("atlas is not a JSON object");
  AtlasDocument doc;
  try {
    doc.version = j.at("version").get<int>();
    if (doc.version != kVersion)
      throw std::runtime_error("unsupported atlas version " + std::to_string(doc.version));
    doc.image = j.at("image").get<std::string>();
    doc.width = j.at("width").get<int>();
    doc.height = j.at("height").get<int>();
    for (const auto& [name, r] : j.at("regions").items()) {
      AtlasRegion reg;
      reg.x = r.at("x").get<int>();
      reg.y = r.at("y").get<int>();
      reg.w = r.at("w").get<int>();
      reg.h = r.at("h").get<int>();
      // A region without a pivot keeps the default of 0.5, 0.5.
      if (r.contains("pivot")) {
        const auto& p = r.at("pivot");
        if (!p.is_array() || p.size() != 2)
          throw std::runtime_error("region '" + name + "' pivot is not [x,y]");
        reg.pivot = {p[0].get<double>(), p[1].get<double>()};
      }
      doc.regions[name] = reg;
    }
  } catch (const nlohmann::json::exception& e) {
    // The version and pivot errors thrown above are not json exceptions, so they pass this handler
    // with their own messages.
    throw std::runtime_error(std::string("atlas field missing or of the wrong type: ") + e.what());
  }
  return doc;
}

}  // namespace vp::tools
