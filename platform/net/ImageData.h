#pragma once
// A decoded picture in memory, as the renderer turns it into a texture.
#include <cstddef>
#include <optional>
#include <vector>

namespace vp {

struct ImageData {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // width * height * 4 bytes, rows top to bottom, R G B A order
};

// Decodes an encoded picture (PNG, JPEG, ...) from memory; nullopt when the bytes are not one.
std::optional<ImageData> DecodeImage(const unsigned char* data, size_t size);

}  // namespace vp
