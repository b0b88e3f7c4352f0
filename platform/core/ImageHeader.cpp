/*
 * Finds the format and pixel size of a picture from its leading bytes, without decoding pixels.
 * Read tries one parser per format, and each parser returns nullopt when its signature or layout
 * does not match. Check runs Read and then applies the size limits, logging a refusal. The file
 * functions load only the head of the file and send it down the same path.
 */
#include "platform/core/ImageHeader.h"

#include <climits>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/core/Log.h"

namespace vp {
namespace {

// Each byte is widened to unsigned before the shift, because a byte of 0x80 or more shifted by 24
// would overflow a signed int. Bytes 00 00 01 00 give 256.
std::uint32_t Be32(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
unsigned Be16(const unsigned char* p) {
  return (unsigned(p[0]) << 8) | p[1];
}

// The signature fills bytes 0-7, the chunk length 8-11, its type 12-15, the width 16-19 and the
// height 20-23, hence the 24 bytes needed.
std::optional<ImageHeader> ReadPng(const unsigned char* d, size_t n) {
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (n < 8 || std::memcmp(d, kSig, 8) != 0) return std::nullopt;
  // The first chunk must be IHDR (13 bytes): width, height, ...
  if (n < 24 || Be32(d + 8) != 13 || std::memcmp(d + 12, "IHDR", 4) != 0) return std::nullopt;
  const std::uint32_t w = Be32(d + 16), h = Be32(d + 20);
  // Larger values would not fit the int fields. Zero gets through here and is refused by Check.
  if (w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
  ImageHeader out;
  out.format = ImageHeader::Format::Png;
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  return out;
}

bool IsStartOfFrame(unsigned char m) {
  // SOF0-SOF15 except DHT (C4), JPG (C8) and DAC (CC).
  return m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc;
}

// Walks the segments after the start marker, skipping each by its length until a frame header
// gives the size. Data that ends before one yields nullopt.
std::optional<ImageHeader> ReadJpeg(const unsigned char* d, size_t n) {
  if (n < 4 || d[0] != 0xff || d[1] != 0xd8) return std::nullopt;
  size_t i = 2;
  while (i + 4 <= n) {
    if (d[i] != 0xff) return std::nullopt;
    unsigned char marker = d[i + 1];
    // Moves on one byte only, so the next 0xff can be the start of the real marker.
    if (marker == 0xff) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // no length
      i += 2;
      continue;
    }
    if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // end or scan before any frame
    const unsigned len = Be16(d + i + 2);
    // The length counts its own two bytes, so a smaller value cannot be valid.
    if (len < 2) return std::nullopt;
    if (IsStartOfFrame(marker)) {
      // Seven bytes cover the length, the precision, the height and the width; the width's last
      // byte is at i + 8.
      if (len < 7 || i + 9 > n) return std::nullopt;
      ImageHeader out;
      out.format = ImageHeader::Format::Jpeg;
      // A frame header stores the height before the width.
      out.height = static_cast<int>(Be16(d + i + 5));
      out.width = static_cast<int>(Be16(d + i + 7));
      return out;
    }
    // The marker's two bytes are not part of len: a segment at 2 with len 16 is followed by one at
    // 20.
    i += 2 + len;
  }
  return std::nullopt;
}

// Assembled unsigned, then made signed, because a BMP height may be negative: FF FF FF FF gives
// -1.
std::int32_t Le32(const unsigned char* p) {
  return static_cast<std::int32_t>(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                   (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24));
}

std::optional<ImageHeader> ReadBmp(const unsigned char* d, size_t n) {
  // The height field ends at byte 25, so 26 bytes are the least that both header kinds need here.
  if (n < 26 || d[0] != 'B' || d[1] != 'M') return std::nullopt;
  const std::int32_t dib = Le32(d + 14);
  ImageHeader out;
  out.format = ImageHeader::Format::Bmp;
  if (dib == 12) {  // the old core header: 16-bit sizes
    out.width = d[18] | (d[19] << 8);
    out.height = d[20] | (d[21] << 8);
    return out;
  }
  const std::int32_t w = Le32(d + 18), h = Le32(d + 22);  // a negative height runs top-down
  // INT32_MIN has no positive counterpart, so negating it below would overflow. Other negative
  // widths pass and are refused by Check.
  if (dib < 40 || w == INT32_MIN || h == INT32_MIN) return std::nullopt;
  out.width = w;
  out.height = h < 0 ? -h : h;
  return out;
}

}  // namespace

// Applies no size limits, so a caller that needs them must go through Check.
std::optional<ImageHeader> ImageHeader::Read(const unsigned char* data, size_t size) {
  if (!data) return std::nullopt;
  if (auto png = ReadPng(data, size)) return png;
  if (auto bmp = ReadBmp(data, size)) return bmp;
  return ReadJpeg(data, size);
}

bool ImageHeader::Check(const unsigned char* data, size_t size, const std::string& what) {
  auto h = Read(data, size);
  if (!h) {
    Log::Error("picture ", what, " is not a PNG, JPEG or BMP picture; not decoded");
    return false;
  }
  // The product is taken in 64 bits so it cannot overflow. 8192 x 2048 is exactly kMaxPixels and
  // passes; 8192 x 2049 does not.
  if (h->width <= 0 || h->height <= 0 || h->width > kMaxSide || h->height > kMaxSide ||
      std::int64_t(h->width) * h->height > kMaxPixels) {
    Log::Error("picture ", what, " claims ", h->width, " x ", h->height, " pixels, more than the ", kMaxSide,
               " a side and ", kMaxPixels, " in all it may have; not decoded");
    return false;
  }
  return true;
}

bool ImageHeader::CheckFile(const std::filesystem::path& file) {
  return CheckedFile(file).has_value();
}

std::optional<ImageHeader> ImageHeader::CheckedFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("cannot read picture ", file.string());
    return std::nullopt;
  }
  std::vector<unsigned char> head(256 * 1024);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  // A file shorter than the buffer ends the read early, and gcount gives the bytes that really
  // arrived.
  head.resize(static_cast<size_t>(in.gcount()));
  if (!Check(head.data(), head.size(), file.string())) return std::nullopt;
  // Check returns only a bool, so the header is parsed again; the same bytes have just passed, so
  // this has a value.
  return Read(head.data(), head.size());
}

}  // namespace vp
