/*
 * Reads a sound's length, rate and channel count straight from the file's bytes, and for 16-bit
 * PCM WAV also a table of block peaks. FromFile tries the WAV reader, then the OGG one, and moves
 * the result into a clip that holds no samples yet. Decode loads the samples into a mixer chunk
 * later, and the clip owns that chunk until its destructor. The peak queries work from the table
 * alone, so they need no decoding.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/audio/Audio.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace vp {
namespace {

// Bytes are combined by hand, so the result does not depend on the host's byte order; the cast
// keeps the top byte from being shifted into an int's sign bit.
uint32_t Le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

struct Header {
  float length = 0;
  int frequency = 0;
  int channels = 0;
  std::vector<float> peaks;  // 16-bit PCM only
};

// The largest |sample| per block of AudioClip::kPeakBlock seconds, as a share of full scale.
std::vector<float> BlockPeaks(const unsigned char* data, size_t bytes, int channels, int frequency) {
  std::vector<float> out;
  size_t frame = static_cast<size_t>(channels) * 2;
  // Frames per block: 44100 Hz times 0.05 s is 2205. A rate below 20 Hz gives 0 and would keep the
  // loop from advancing, hence the check below.
  auto perBlock = static_cast<size_t>(static_cast<float>(frequency) * AudioClip::kPeakBlock);
  if (frame == 0 || perBlock == 0) return out;
  size_t frames = bytes / frame;
  for (size_t start = 0; start < frames; start += perBlock) {
    int top = 0;
    size_t end = std::min(frames, start + perBlock);
    for (size_t i = start * frame; i < end * frame; i += 2) {
      int v = static_cast<int16_t>(Le16(data + i));
      // Done in int, so -32768 negates without overflow and becomes exactly 1.0 after the
      // division.
      top = std::max(top, v < 0 ? -v : v);
    }
    out.push_back(static_cast<float>(top) / 32768.0f);
  }
  return out;
}

bool ReadWav(std::string_view b, Header& h) {
  auto* p = reinterpret_cast<const unsigned char*>(b.data());
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return false;
  int blockAlign = 0, bits = 0, format = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    std::string_view id = b.substr(at, 4);
    uint32_t size = Le32(p + at + 4);
    size_t body = at + 8;
    if (id == "fmt " && body + 16 <= b.size()) {
      format = Le16(p + body);
      h.channels = Le16(p + body + 2);
      h.frequency = static_cast<int>(Le32(p + body + 4));
      blockAlign = Le16(p + body + 12);
      bits = Le16(p + body + 14);
    } else if (id == "data") {
      // The fmt chunk has to come before the data, otherwise these are still 0 and the file is
      // refused.
      if (h.frequency <= 0 || blockAlign <= 0) return false;
      size_t bytes = std::min<size_t>(size, b.size() - body);  // a truncated file plays what it has
      // Whole frames over the rate: 176400 bytes at 4 bytes a frame and 44100 Hz last 1 second.
      h.length =
          static_cast<float>(bytes / static_cast<size_t>(blockAlign)) / static_cast<float>(h.frequency);
      if (format == 1 && bits == 16 && h.channels > 0)
        h.peaks = BlockPeaks(p + body, bytes, h.channels, h.frequency);
      return true;
    }
    // Chunks are padded to an even size: a body of 5 bytes is followed by one filler byte.
    at = body + size + (size & 1);
  }
  return false;
}

bool ReadOgg(std::string_view b, Header& h) {
  auto* p = reinterpret_cast<const unsigned char*>(b.data());
  if (b.size() < 28 || b.substr(0, 4) != "OggS") return false;
  // Byte 26 holds the number of one-byte table entries, so with one entry the packet starts at 28.
  size_t packet = 27 + p[26];  // after the first page's segment table
  if (packet + 16 > b.size() || p[packet] != 1 || b.substr(packet + 1, 6) != "vorbis") return false;
  h.channels = p[packet + 11];
  h.frequency = static_cast<int>(Le32(p + packet + 12));
  if (h.frequency <= 0) return false;
  // The last page's granule position is the stream's length in samples.
  size_t last = b.rfind("OggS");
  if (last == std::string_view::npos || last + 14 > b.size()) return false;
  uint64_t granule = Le32(p + last + 6) | (uint64_t(Le32(p + last + 10)) << 32);
  h.length = static_cast<float>(static_cast<double>(granule) / h.frequency);
  return true;
}

}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency, int channels)
    : name_(std::move(name)), length_(lengthSeconds), frequency_(frequency), channels_(channels) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& name, const std::filesystem::path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) return nullptr;  // ReadFile logged it
  Header h;
  if (!ReadWav(*bytes, h) && !ReadOgg(*bytes, h)) {
    Log::Error("audio: ", file.string(), " is not a WAV or OGG Vorbis sound");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(name, h.length, h.frequency, h.channels);
  clip->file_ = file;
  clip->peaks_ = std::move(h.peaks);
  return clip;
}

float AudioClip::PeakFrom(float seconds, float span) const {
  if (peaks_.empty()) return 1;
  auto block = [](float t) { return static_cast<long>(std::floor(t / kPeakBlock)); };
  // A start of 0.12 s with a span of 0.2 s covers blocks 2 to 6; blocks past the end add nothing,
  // so a range beyond the sound gives 0.
  long first = std::max(0L, block(seconds)), last = block(seconds + span);
  auto n = static_cast<long>(peaks_.size());
  float top = 0;
  for (long i = first; i <= last && i < n; ++i) top = std::max(top, peaks_[static_cast<size_t>(i)]);
  return top;
}

float AudioClip::peak() const {
  if (peaks_.empty()) return 1;
  float top = 0;
  for (float v : peaks_) top = std::max(top, v);
  return top;
}

bool AudioClip::Decode() {
  if (chunk_ || decodeTried_ || file_.empty()) return chunk_ != nullptr;
  // Set before the attempt, so a file that fails is not read and logged again at the next play.
  decodeTried_ = true;
  chunk_ = Mix_LoadWAV(file_.string().c_str());
  if (!chunk_) Log::Error("audio: cannot decode ", file_.string(), ": ", Mix_GetError());
  return chunk_ != nullptr;
}

void ReadField(const Json& j, AudioClipPtr& v, Fields& f) {
  if (j.is_null()) {
    v = nullptr;
  } else if (j.is_string()) {
    v = Audio::LoadClip(j.get<std::string>());
  } else {
    f.Error("expected a clip path");
  }
}

}  // namespace vp
