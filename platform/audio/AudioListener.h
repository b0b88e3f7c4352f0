#pragma once
// Where the game hears from (its object's position; spatial sources are attenuated by distance
// to it) and the global controls: master volume, mute and pause of all sound. The globals belong
// to the current engine. Without a listener in the scene, spatial sources play as if at the
// listener.
#include "platform/core/Component.h"

namespace vp {

class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  static float volume();
  static void SetVolume(float v);  // 0..1
  static bool mute();
  static void SetMute(bool m);
  // Paused sound keeps its place and goes on when unpaused.
  static bool pause();
  static void SetPause(bool p);
};

}  // namespace vp
