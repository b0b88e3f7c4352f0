#pragma once
// Plays a clip on its object: music (loop, fades), effects (PlayOneShot) and positional loops
// (spatial: full volume up to minDistance from the listener, silent from maxDistance, linear in
// between). Volumes are 0..1; the listener's volume and mute apply on top.
// Playback runs in real time: a time scale of 0 freezes the game, not the sound.
#include <functional>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace vp {

class AudioSource : public Component {
 public:
  static constexpr float kDefaultMinDistance = 1;
  static constexpr float kDefaultMaxDistance = 30;

  AudioClipPtr clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = true;  // plays whenever the source becomes enabled
  bool mute = false;
  bool spatial = false;
  float minDistance = kDefaultMinDistance;
  float maxDistance = kDefaultMaxDistance;

  ~AudioSource() override;
  void Serialize(Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // From the start (again, when already playing). Nothing without a clip or while disabled.
  void Play();
  // Stops the clip and this source's one-shots.
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;  // false while paused
  float time() const;      // seconds into the clip
  // Plays a clip once on top of whatever the source plays, at volume x volumeScale.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
  // Moves `volume` to `target` over `seconds` of real time; replaces a running fade.
  void FadeTo(float target, float seconds, std::function<void()> done = {});
  bool isFading() const { return fadeSeconds_ > 0; }

  // Called by the audio system once per frame with the real time that passed.
  void AdvanceFade(float realDelta);

 private:
  int voice_ = 0;  // the AudioSystem voice of Play(); 0 none
  float fadeFrom_ = 0, fadeTo_ = 0, fadeSeconds_ = 0, fadeElapsed_ = 0;
  std::function<void()> fadeDone_;
  bool registered_ = false;
};

}  // namespace vp
