#pragma once
// Loading and caching of pictures, atlases, sprites and fonts by resource path. Anything
// missing is reported once (with the path) and replaced by a visible stand-in, never a crash.
#include <memory>
#include <string>

#include "platform/render/Atlas.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace vp {

class RenderAssets {
 public:
  // A picture file by its full path; the placeholder when it cannot be read.
  static std::shared_ptr<Texture> LoadTextureFile(const std::string& file);
  // A picture by resource path ("Textures/jungle_far"), extension optional.
  static std::shared_ptr<Texture> LoadTexture(const std::string& path);
  // "Atlases/<name>.json" and its picture; null when missing or malformed.
  static std::shared_ptr<Atlas> LoadAtlas(const std::string& name);
  // "<atlas>/<region>" from an atlas, else a whole picture by resource path; missing ones come
  // back as the placeholder (with `missing` set). Never null.
  static std::shared_ptr<const Sprite> LoadSprite(const std::string& name);
  // "Fonts/DejaVuSans-Bold" (or just "DejaVuSans-Bold") at a pixel size; null when missing.
  static std::shared_ptr<Font> LoadFont(const std::string& name, int pixelSize);
  static void ClearCache();
};

}  // namespace vp
