#pragma once
// Every sound playing, as state: which clip, from which source, how far in, at what volume.
// Headless runs keep exactly this state and open no device, so tests can ask what plays; with a
// device (SDL_mixer, opened when the engine is not headless) the state drives the mixer's
// channels once per frame.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace vp {

class AudioSource;
class AudioListener;

class AudioSystem : public EngineSystem {
 public:
  struct PlayingSound {
    std::string clip;  // resource path
    float volume = 0;  // what reaches the speakers: source volume, fade, distance, listener
    bool loop = false;
    bool oneShot = false;           // PlayOneShot or PlayClipAtPoint
    bool paused = false;            // by its source or by the listener
    float time = 0;                 // seconds into the clip
    AudioSource* source = nullptr;  // null for PlayClipAtPoint
  };

  AudioSystem();
  ~AudioSystem() override;
  int Order() const override { return 900; }
  void BeginFrame() override;  // advances playback and fades by the real time that passed
  void LateUpdate() override;  // pushes volumes to the mixer

  bool OpenDevice();
  void CloseDevice();
  bool deviceOpen() const { return deviceOpen_; }

  AudioClipPtr Load(const std::string& path);
  void ClearCache() { cache_.clear(); }

  // Sounds that are playing now (not paused), in start order; Voices() includes paused ones.
  std::vector<PlayingSound> Playing() const;
  std::vector<PlayingSound> Voices() const;
  // The first playing sound of a clip, or null.
  std::optional<PlayingSound> Find(const std::string& clip) const;

  // --- used by AudioSource, AudioListener and Audio ---
  int Start(const AudioClipPtr& clip, AudioSource* source, bool oneShot, float volumeScale);
  int StartAt(const AudioClipPtr& clip, Vec2 position, float volume);
  // A one-shot that ignores the listener's distance (buttons and other screen sounds).
  int StartFlat(const AudioClipPtr& clip, float volume);
  void StopVoice(int id);
  void StopSource(AudioSource* source);  // its clip and its one-shots
  void SetPaused(int id, bool paused);
  bool IsActive(int id) const;
  bool IsPaused(int id) const;
  float TimeOf(int id) const;
  void AddSource(AudioSource* s);
  void RemoveSource(AudioSource* s);
  void AddListener(AudioListener* l);
  void RemoveListener(AudioListener* l);

  // Headroom: the mixer sums its channels and clips past full scale, so every channel is scaled
  // by MixGain(), which keeps the loudest the playing sounds can get over the next moments
  // (each one's volume times its clip's peak there) under kMixCeiling. And one clip plays at
  // most kMaxVoicesPerClip times at once (a stack of banana chimes): a new one-shot over the
  // limit stops the oldest of its clip.
  static constexpr float kMixCeiling = 0.89f;
  static constexpr int kMaxVoicesPerClip = 3;
  float MixGain() const;
  // The bound MixGain() works from: the sum of volume x peak of the sounds playing now.
  float MixPeak() const;

  float listenerVolume = 1;
  bool listenerMute = false;
  bool listenerPause = false;

 private:
  struct Voice {
    int id = 0;
    AudioClipPtr clip;
    Handle<AudioSource> source;
    bool hasSource = false;
    bool oneShot = false;
    float volumeScale = 1;  // one-shot scale, or the PlayClipAtPoint volume
    Vec2 point;             // PlayClipAtPoint
    bool atPoint = true;    // false for screen sounds (UI), which ignore distance
    float time = 0;
    bool paused = false;
    int channel = -1;
  };
  const Voice* Get(int id) const;
  Voice* Get(int id);
  float Volume(const Voice& v) const;
  bool Loops(const Voice& v) const;
  PlayingSound Describe(const Voice& v) const;
  void Release(Voice& v);
  int FreeChannel();
  float PeakAhead(const Voice& v) const;
  void PushVolumes();
  int ChannelVolume(const Voice& v, float gain) const;

  std::unordered_map<std::string, AudioClipPtr> cache_;  // null: missing (logged once)
  std::vector<Voice> voices_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  std::vector<bool> channelBusy_;
  int nextVoice_ = 1;
  bool deviceOpen_ = false;
  bool mixerPaused_ = false;
};

}  // namespace vp
