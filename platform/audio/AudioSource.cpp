/*
 * Controls one clip voice and any one-shots through the AudioSystem, which does the timing and
 * mixing. Awake registers the source so that the system can advance its fades each frame. Play and
 * OnEnable keep the returned voice id in voice_ for the later pause, time and restart calls.
 * OnDisable stops the sounds, and OnDestroy or the destructor takes the source off the system's
 * list.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"

namespace vp {
namespace {
AudioSystem* Sys() {
  return Engine::Get().System<AudioSystem>();
}
// In a destructor the engine may be going away; never create the system then.
AudioSystem* Existing() {
  return Engine::Exists() ? Engine::Get().FindSystem<AudioSystem>() : nullptr;
}
}  // namespace

AudioSource::~AudioSource() {
  // OnDestroy clears the flag when it runs, so the rest is for sources it did not reach.
  if (!registered_) return;
  if (AudioSystem* s = Existing()) {
    s->StopSource(this);
    s->RemoveSource(this);
  }
}

void AudioSource::Serialize(Fields& f) {
  f("clip", clip)("volume", volume)("loop", loop)("playOnAwake", playOnAwake)("mute", mute)(
      "spatial", spatial)("minDistance", minDistance)("maxDistance", maxDistance);
}

void AudioSource::Awake() {
  Sys()->AddSource(this);
  registered_ = true;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) {
    if (voice_) Sys()->StopVoice(voice_);
    voice_ = Sys()->Start(clip, this, false, 1);
  }
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  if (AudioSystem* s = Existing()) {
    s->StopSource(this);
    s->RemoveSource(this);
  }
  registered_ = false;
  voice_ = 0;
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  AudioSystem* s = Sys();
  if (voice_) s->StopVoice(voice_);
  voice_ = s->Start(clip, this, false, 1);
}

void AudioSource::Stop() {
  if (AudioSystem* s = Existing()) s->StopSource(this);
  voice_ = 0;
}

void AudioSource::Pause() {
  if (voice_) Sys()->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (voice_) Sys()->SetPaused(voice_, false);
}

bool AudioSource::isPlaying() const {
  AudioSystem* s = Existing();
  // voice_ can still hold the id of a sound that has ended, so the system is asked whether it
  // exists.
  return s && voice_ && s->IsActive(voice_) && !s->IsPaused(voice_) && !s->listenerPause;
}

float AudioSource::time() const {
  AudioSystem* s = Existing();
  return s && voice_ ? s->TimeOf(voice_) : 0;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  Sys()->Start(oneShot, this, true, volumeScale);
}

void AudioSource::FadeTo(float target, float seconds, std::function<void()> done) {
  target = Mathf::Clamp01(target);
  // The callback of a replaced fade is dropped without being run.
  fadeDone_ = std::move(done);
  if (seconds <= 0) {
    volume = target;
    fadeSeconds_ = 0;
    if (auto cb = std::move(fadeDone_)) cb();
    return;
  }
  fadeFrom_ = volume;
  fadeTo_ = target;
  fadeSeconds_ = seconds;
  fadeElapsed_ = 0;
}

void AudioSource::AdvanceFade(float realDelta) {
  if (fadeSeconds_ <= 0) return;
  fadeElapsed_ += realDelta;
  if (fadeElapsed_ + 1e-6f >= fadeSeconds_) {
    volume = fadeTo_;
    // The fade is ended before the callback runs, and the callback is moved to a local, so it may
    // start a new fade on this source.
    fadeSeconds_ = 0;
    if (auto cb = std::move(fadeDone_)) cb();
    return;
  }
  // From 1 to 0 over 0.5 s, 0.125 s in gives 0.75.
  volume = fadeFrom_ + (fadeTo_ - fadeFrom_) * (fadeElapsed_ / fadeSeconds_);
}

}  // namespace vp
