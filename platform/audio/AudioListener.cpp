/*
 * Registers enabled listeners with the AudioSystem and keeps the master volume, mute and pause
 * there, so the settings outlive any single listener object.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace vp {
namespace {
AudioSystem& Sys() {
  return *Engine::Get().System<AudioSystem>();
}
}  // namespace

void AudioListener::OnEnable() {
  Sys().AddListener(this);
}
void AudioListener::OnDisable() {
  // FindSystem can come back empty, and with no system there is no list to leave.
  if (auto* s = Engine::Get().FindSystem<AudioSystem>()) s->RemoveListener(this);
}

float AudioListener::volume() {
  return Sys().listenerVolume;
}
void AudioListener::SetVolume(float v) {
  Sys().listenerVolume = Mathf::Clamp01(v);
}
bool AudioListener::mute() {
  return Sys().listenerMute;
}
void AudioListener::SetMute(bool m) {
  Sys().listenerMute = m;
}
bool AudioListener::pause() {
  return Sys().listenerPause;
}
void AudioListener::SetPause(bool p) {
  Sys().listenerPause = p;
}

}  // namespace vp
