#pragma once
#include <string>
#include <vector>

namespace vp::tools {

// Interleaved float samples in -1..1.
struct AudioBuffer {
  int channels = 1;
  int sampleRate = 44100;
  std::vector<float> samples;

  size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

// 16-bit PCM RIFF/WAVE files.
class WavFile {
 public:
  // Returns false (with `error`) when the file cannot be written.
  static bool Write(const std::string& path, const AudioBuffer& buffer, std::string& error);
  // Reads 16-bit PCM only; returns false with `error` on anything else.
  static bool Read(const std::string& path, AudioBuffer& buffer, std::string& error);
};

}  // namespace vp::tools
