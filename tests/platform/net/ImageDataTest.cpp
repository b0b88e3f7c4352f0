/*
 * Checks vp::DecodeImage on small pictures encoded in memory and on input that is not a picture.
 * Encode turns known RGBA pixels into PNG or BMP bytes, and a table pairs each byte string with
 * the pixels expected back, or with nullopt where decoding must fail.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/net/ImageData.h"

namespace {

// Encodes a 2x2 picture of the given pixel format (pixels given as RGBA) to PNG or BMP.
std::string Encode(Uint32 format, const std::vector<unsigned char>& rgba, bool png) {
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
  if (!src) return {};
  // Rows are copied one at a time because the surface's pitch may be larger than the 8 bytes of a
  // two-pixel row.
  for (int y = 0; y < 2; ++y)
    std::memcpy(static_cast<unsigned char*>(src->pixels) + y * src->pitch, rgba.data() + y * 8, 8);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(src, format, 0);
  SDL_FreeSurface(src);
  std::vector<char> buf(16384);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
  std::string out;
  int rc = png ? IMG_SavePNG_RW(s, rw, 0) : SDL_SaveBMP_RW(s, rw, 0);
  // The buffer is larger than the picture, so the stream position after saving gives the real
  // length. A failed save returns an empty string.
  if (rc == 0) out.assign(buf.data(), static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return out;
}

TEST(DecodeImage, GivesRgbaRowsOrNothing) {
  const std::vector<unsigned char> px = {1, 2, 3, 4, 250, 251, 252, 253, 0, 128, 255, 0, 9, 8, 7, 255};
  std::vector<unsigned char> opaque = px;
  // Alpha sits at bytes 3, 7, 11 and 15. Formats without alpha lose it, so those cases expect 255
  // there.
  for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
  const std::string png = Encode(SDL_PIXELFORMAT_RGBA32, px, true);
  ASSERT_FALSE(png.empty()) << IMG_GetError();
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::vector<unsigned char>> rgba;  // nullopt: not an image
  };
  const std::vector<Case> cases = {
      {"rgba png", png, px},
      {"rgb png", Encode(SDL_PIXELFORMAT_RGB24, px, true), opaque},
      {"bgr bmp", Encode(SDL_PIXELFORMAT_BGR24, px, false), opaque},
      {"empty", "", std::nullopt},
      {"text", "<html>not found</html>", std::nullopt},
      {"png signature only", png.substr(0, 8), std::nullopt},
      {"truncated png", png.substr(0, png.size() / 2), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto img = vp::DecodeImage(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size());
    // Must stop the case on a mismatch, since the pixel comparison below dereferences c.rgba.
    ASSERT_EQ(img.has_value(), c.rgba.has_value());
    if (!img) continue;
    EXPECT_EQ(img->width, 2);
    EXPECT_EQ(img->height, 2);
    EXPECT_EQ(img->rgba, *c.rgba);
  }
  EXPECT_FALSE(vp::DecodeImage(nullptr, 10));
}

}  // namespace
