#pragma once
// The click player and the menu music. Lives for the whole run (made in the boot scene). Every
// UI button's click sound goes through it, so the sound setting mutes them all.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class AudioSource;
}

class SoundController : public vp::Component {
 public:
  static inline SoundController* Instance = nullptr;

  vp::Handle<vp::AudioSource> audioSource;  // the music, on this object
  vp::Handle<vp::AudioSource> clickSource;  // added at start, holds audioClips[0]
  std::vector<std::string> audioClips;      // entry 0: the click
  bool isEnable = true;                     // whether the menu music is meant to be audible

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Only "click" plays, at the sound setting's volume.
  static void PlayFX(const std::string& type);
  // A screen's own effect ("banana", "win", "Sounds/spin_tick"): once, at the main camera, at the
  // volume of the sound setting.
  static void PlayOneShot(const std::string& clip);
  void UpdateSetting();
  void ChangeMusic(bool enable);

  // The volume the last click was played at (-1 before any).
  float lastClickVolume = -1;
  int clicksPlayed = 0;
};
