/*
 * Decodes a compressed image held in memory into tightly packed RGBA bytes, or returns nothing
 * when any step fails.
 */
#include "platform/net/ImageData.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

#include "platform/core/ImageHeader.h"

namespace vp {

std::optional<ImageData> DecodeImage(const unsigned char* data, size_t size) {
  // SDL takes the size as an int, so larger buffers are refused before the cast.
  if (!data || size == 0 || size > INT_MAX) return std::nullopt;
  if (!ImageHeader::Check(data, size, "download")) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return std::nullopt;
  // The 1 makes SDL_image close rw, on failure too.
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  ImageData image;
  if (rgba->w > 0 && rgba->h > 0 && SDL_LockSurface(rgba) == 0) {
    image.width = rgba->w;
    image.height = rgba->h;
    size_t row = static_cast<size_t>(rgba->w) * 4;
    image.rgba.resize(row * static_cast<size_t>(rgba->h));
    const auto* src = static_cast<const unsigned char*>(rgba->pixels);
    // Copied row by row because the pitch may exceed the width times 4.
    for (int y = 0; y < rgba->h; ++y)
      std::memcpy(image.rgba.data() + row * static_cast<size_t>(y),
                  src + static_cast<size_t>(rgba->pitch) * y, row);
    SDL_UnlockSurface(rgba);
  }
  SDL_FreeSurface(rgba);
  // A failed lock or a surface without pixels leaves rgba empty.
  if (image.rgba.empty()) return std::nullopt;
  return image;
}

}  // namespace vp
