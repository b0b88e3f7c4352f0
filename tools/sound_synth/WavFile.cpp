/*
 * Converts between float samples and 16-bit little-endian WAV data. Write builds the whole file in
 * memory, a 44-byte header and then the samples, and moves it into place with a rename. Read loads
 * the whole file and walks its chunks up to the samples, stepping over those it has no use for.
 * Both directions scale by 32767, and bytes are put together by shifts, so the host's byte order
 * plays no part.
 */
#include "tools/sound_synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace vp::tools {
namespace {

void Put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
uint32_t Get32(const std::string& s, size_t at) {
  uint32_t v = 0;
  // The cast to unsigned char stops bytes of 0x80 and above from sign-extending into the higher
  // bits. The caller must have checked that four bytes exist at `at`.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
  return v;
}
uint16_t Get16(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(s[at]) |
                               (static_cast<unsigned char>(s[at + 1]) << 8));
}

}  // namespace

bool WavFile::Write(const std::string& path, const AudioBuffer& buffer, std::string& error) {
  const uint32_t dataBytes = static_cast<uint32_t>(buffer.samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // This size leaves out the RIFF tag and the size field itself: 44 header bytes less 8 gives 36.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<uint16_t>(buffer.channels));
  Put32(out, static_cast<uint32_t>(buffer.sampleRate));
  Put32(out, static_cast<uint32_t>(buffer.sampleRate * buffer.channels * 2));
  Put16(out, static_cast<uint16_t>(buffer.channels * 2));
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  for (float s : buffer.samples) {
    // Clamping comes before the cast so that a loud sample of 1.5 becomes 32767 instead of
    // wrapping to a negative value.
    const long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  // Write to a temporary name first so an interrupted build leaves no half file.
  const std::string tmp = path + ".tmp";
  {
    // The inner block closes the stream, and so flushes it, before the rename.
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!f.good()) {
      error = "cannot write " + tmp;
      return false;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    error = "cannot rename " + tmp + " to " + path;
    return false;
  }
  return true;
}

bool WavFile::Read(const std::string& path, AudioBuffer& buffer, std::string& error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot open " + path;
    return false;
  }
  const std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) {
    error = path + " is not a RIFF/WAVE file";
    return false;
  }
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= s.size();) {
    const std::string id = s.substr(at, 4);
    const uint32_t size = Get32(s, at + 4);
    const size_t body = at + 8;
    // Checked before the body is used, so the format fields and samples read below lie inside the
    // file.
    if (body + size > s.size()) {
      error = path + ": chunk '" + id + "' runs past the end";
      return false;
    }
    if (id == "fmt " && size >= 16) {
      if (Get16(s, body) != 1 || Get16(s, body + 14) != 16) {
        error = path + " is not 16-bit PCM";
        return false;
      }
      buffer.channels = Get16(s, body + 2);
      buffer.sampleRate = static_cast<int>(Get32(s, body + 4));
      // A format with zero channels does not count, so the data chunk after it is refused.
      haveFormat = buffer.channels > 0;
    } else if (id == "data") {
      if (!haveFormat) {
        error = path + ": data before format";
        return false;
      }
      // Two bytes make a sample; an odd last byte is dropped.
      buffer.samples.resize(size / 2);
      // -32768 / 32767 falls just below -1, so the lower bound brings it back into range.
      for (size_t i = 0; i < buffer.samples.size(); ++i)
        buffer.samples[i] =
            static_cast<float>(std::max(-1.0, static_cast<int16_t>(Get16(s, body + 2 * i)) / 32767.0));
      return true;
    }
    // Chunks are padded to an even length: a size of 5 moves on by 6.
    at = body + size + (size & 1);
  }
  error = path + " has no data chunk";
  return false;
}

}  // namespace vp::tools
