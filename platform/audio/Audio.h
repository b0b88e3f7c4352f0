#pragma once
// Shortcuts to the current engine's AudioSystem.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

namespace vp {

class AudioSystem;

class Audio {
 public:
  // By resource path ("Sounds/jump"); cached. A missing or bad clip logs its path once and
  // returns null, which plays nothing.
  static AudioClipPtr LoadClip(const std::string& path);
  // A one-shot at a point in the world, attenuated like a spatial source with default distances.
  static void PlayClipAtPoint(const AudioClipPtr& clip, Vec2 position, float volume = 1);
  // A one-shot heard at the same volume wherever the listener is (UI sounds).
  static void PlayFlat(const AudioClipPtr& clip, float volume = 1);
  static AudioSystem& system();
};

// Registers AudioSource and AudioListener by name for scene data.
void RegisterAudioComponents();

}  // namespace vp
