/*
 * Turns a JSON index into named sprites that all point at one shared texture, then finds them by
 * region key. An unusable index stops the load, but a region that is not an object is only logged
 * and skipped, so the others still load.
 */
#include "platform/render/Atlas.h"

#include <filesystem>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/RenderAssets.h"

namespace vp {

std::shared_ptr<Atlas> Atlas::Parse(const std::string& name, const std::string& jsonText,
                                    const std::string& fileName, const std::string& imageDir) {
  // With exceptions turned off, bad text comes back as a discarded value, which the next check
  // catches.
  Json j = Json::parse(jsonText, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("regions") || !j["regions"].is_object()) {
    Log::Error("Atlas: ", fileName, " is not a valid atlas index");
    return nullptr;
  }
  auto atlas = std::make_shared<Atlas>();
  atlas->name_ = name;
  std::string image =
      j.contains("image") && j["image"].is_string() ? j["image"].get<std::string>() : name + ".png";
  auto imageFile = Resources::InFolder(imageDir, image, fileName);
  atlas->texture_ = imageFile ? RenderAssets::LoadTextureFile(imageFile->string()) : Texture::Placeholder();
  const Texture& tex = *atlas->texture_;
  for (auto& [key, r] : j["regions"].items()) {
    if (!r.is_object()) {
      Log::Error("Atlas: ", fileName, ": region \"", key, "\" is not an object");
      continue;
    }
    auto s = std::make_shared<Sprite>();
    // For atlas "demo" and key "head" the sprite is named "demo/head", while the map below is
    // keyed by "head" alone.
    s->name = name + "/" + key;
    s->texture = atlas->texture_;
    // A missing or non-numeric entry counts as 0, so a region without "w" gets zero width.
    auto num = [&r](const char* k) { return r.contains(k) && r[k].is_number() ? r[k].get<float>() : 0.0f; };
    s->rect = {num("x"), num("y"), num("w"), num("h")};
    if (r.contains("pivot") && r["pivot"].is_array() && r["pivot"].size() == 2 && r["pivot"][0].is_number() &&
        r["pivot"][1].is_number())
      s->pivot = {r["pivot"][0].get<float>(), r["pivot"][1].get<float>()};
    // The index's rectangles were measured on the real picture, so each region shows the whole
    // placeholder instead.
    if (tex.placeholder()) {
      s->rect = {0, 0, static_cast<float>(tex.width()), static_cast<float>(tex.height())};
      s->missing = true;
    }
    atlas->regions_[key] = s;
  }
  return atlas;
}

std::shared_ptr<const Sprite> Atlas::Find(const std::string& region) const {
  auto it = regions_.find(region);
  return it == regions_.end() ? nullptr : it->second;
}

}  // namespace vp
