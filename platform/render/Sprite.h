#pragma once
// A rectangle of a texture with a pivot: an atlas region or a whole picture.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace vp {

struct Sprite {
  std::string name;  // "<atlas>/<region>" or the texture path
  std::shared_ptr<Texture> texture;
  Rect rect;               // pixels in the texture, origin top-left
  Vec2 pivot{0.5f, 0.5f};  // fraction of the rect from its bottom-left corner
  bool missing = false;    // drawn with the placeholder
  Vec2 size() const { return {rect.w, rect.h}; }
};

}  // namespace vp
