/*
 * Forwards static calls to the AudioSystem of the current engine, looked up anew on each call so
 * that no state is kept here, and registers the two audio component types by name.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"

namespace vp {

AudioSystem& Audio::system() {
  return *Engine::Get().System<AudioSystem>();
}

AudioClipPtr Audio::LoadClip(const std::string& path) {
  return system().Load(path);
}

void Audio::PlayClipAtPoint(const AudioClipPtr& clip, Vec2 position, float volume) {
  system().StartAt(clip, position, volume);
}

void Audio::PlayFlat(const AudioClipPtr& clip, float volume) {
  system().StartFlat(clip, volume);
}

void RegisterAudioComponents() {
  // Scene data finds the types by these strings, so renaming one breaks scenes that use it.
  ComponentRegistry::Register<AudioSource>("AudioSource");
  ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace vp
