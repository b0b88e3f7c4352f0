/*
 * Checks a decoded RGBA picture, copies it into an SDL surface and wraps that as a sprite showing
 * at most maxSide pixels each way.
 */
#include "platform/services/PictureSprite.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"

namespace vp {

std::shared_ptr<const Sprite> PictureSprite(const ImageData& p, const std::string& name, int maxSide) {
  // The copy below reads width * height * 4 bytes, so a shorter buffer must be refused here.
  if (p.width <= 0 || p.height <= 0 || p.rgba.size() < static_cast<size_t>(p.width) * p.height * 4) {
    Log::Error("picture ", name, " is empty or short");
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.width, p.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log::Error("picture ", name, ": ", SDL_GetError());
    return nullptr;
  }
  // Copied row by row because the surface's pitch may be larger than width * 4.
  for (int y = 0; y < p.height; ++y)
    std::memcpy(static_cast<unsigned char*>(s->pixels) + y * s->pitch, p.rgba.data() + y * p.width * 4,
                static_cast<size_t>(p.width) * 4);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = std::make_shared<Texture>(s, name);
  const float w = static_cast<float>(std::min(p.width, maxSide)),
              h = static_cast<float>(std::min(p.height, maxSide));
  // Rects count from the top; the cut is taken from the bottom.
  sprite->rect = Rect{0, static_cast<float>(p.height) - h, w, h};
  sprite->pivot = {0, 0};
  return sprite;
}

}  // namespace vp
