#pragma once
// A sound loaded by resource path ("Sounds/jump", "Music/menu" -> a .wav or .ogg under the asset
// roots). Its length comes from the file's header, so headless runs know when a sound ends; the
// samples are decoded only when an audio device is open.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"

struct Mix_Chunk;

namespace vp {

class Fields;

class AudioClip {
 public:
  AudioClip(std::string name, float lengthSeconds, int frequency = 44100, int channels = 1);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // Reads the header of a WAV or OGG Vorbis file; null (and an error naming the file) when the
  // file is unreadable or not a sound.
  static std::shared_ptr<AudioClip> FromFile(const std::string& name, const std::filesystem::path& file);
  // Decodes the samples for the mixer (an audio device must be open); tried once.
  bool Decode();

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  const std::filesystem::path& file() const { return file_; }
  Mix_Chunk* chunk() const { return chunk_; }

  // How loud the sound gets (0..1 of full scale) from `seconds` in, over the next `span`
  // seconds: the largest sample there, read from 16-bit PCM WAV data in blocks of kPeakBlock
  // seconds. Unknown (an OGG file, another sample format, a clip made in code): 1.
  static constexpr float kPeakBlock = 0.05f;
  float PeakFrom(float seconds, float span) const;
  float peak() const;
  // One entry per kPeakBlock seconds (tests and clips made in code).
  void SetPeaks(std::vector<float> blocks) { peaks_ = std::move(blocks); }

 private:
  std::string name_;
  float length_;
  int frequency_;
  int channels_;
  std::filesystem::path file_;
  Mix_Chunk* chunk_ = nullptr;
  bool decodeTried_ = false;
  std::vector<float> peaks_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Scene data names a clip by its resource path: "clip": "Sounds/jump" (null for none).
void ReadField(const Json& j, AudioClipPtr& v, Fields& f);

}  // namespace vp
