#pragma once
// The play scene's music: the level track, and the ride track while the monkey rides. The
// monkey asks for the switch (PlayerController::onChangeSound); each switch fades the old track
// out over 0.5 s and the new one in over 0.5 s.
#include <string>
#include <vector>

#include "menus/MenuComponents.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"

namespace vp {
class AudioSource;
}

class SoundsInGame : public vp::Component {
 public:
  static inline SoundsInGame* Instance = nullptr;

  // Level music by resource path; entries 0 and 1 are drawn at random, entry 3 plays on every
  // fifth level.
  std::vector<std::string> backClips;
  std::string backSpecialClip;  // the ride track
  float volFX = 1;
  vp::Handle<vp::AudioSource> sourceBack;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // true: the ride track; false: the level track. A repeated request changes nothing.
  void ChangeSound(bool isSpecial);
  // The lucky spin opens over the run: the music steps back.
  void SoundChangeSpinShow();

  bool special() const { return isSpecial; }
  // The clip the music source holds ("Music/ride"); empty before the first switch has played.
  const std::string& playing() const { return playing_; }

 private:
  std::string LevelClip() const;

  bool isSpecial = true;  // so that the first ChangeSound(false) starts the level music
  std::string playing_;
  vp::RoutineHandle switch_;
};
