#pragma once
// The size a picture's header claims, read before anything decodes it: a header that claims
// 65535 x 65535 would have the decoder allocate gigabytes. PNG, JPEG and BMP are the formats the
// game loads (its own art, downloaded avatars and icons); anything else is refused.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vp {

struct ImageHeader {
  enum class Format { Png, Jpeg, Bmp };
  static constexpr int kMaxSide = 8192;
  static constexpr std::int64_t kMaxPixels = 4096LL * 4096;

  Format format = Format::Png;
  int width = 0;
  int height = 0;

  // The header of encoded bytes; nullopt when they are no PNG, JPEG or BMP header.
  static std::optional<ImageHeader> Read(const unsigned char* data, size_t size);
  // True when the bytes are a picture of those formats whose size is within the limits; otherwise logs why,
  // naming `what`, and returns false.
  static bool Check(const unsigned char* data, size_t size, const std::string& what);
  // The same for a picture file (reads at most its first 256 KB: a JPEG's size may sit behind
  // its metadata).
  static bool CheckFile(const std::filesystem::path& file);
  // The header CheckFile passes; nullopt (logged) when it does not.
  static std::optional<ImageHeader> CheckedFile(const std::filesystem::path& file);
};

}  // namespace vp
