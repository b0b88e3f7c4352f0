#pragma once
// A downloaded picture made into a sprite for the UI: the lower-left corner of at most
// maxSide x maxSide pixels, pivot at its lower-left corner, as avatars and game icons are cut.
#include <memory>
#include <string>

#include "platform/net/ImageData.h"
#include "platform/render/Sprite.h"

namespace vp {

std::shared_ptr<const Sprite> PictureSprite(const ImageData& picture, const std::string& name,
                                            int maxSide = 128);

}  // namespace vp
