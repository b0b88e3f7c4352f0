#pragma once
// Plays named keyframe clips (AnimationClip.h) on its object and the object's children.
//   animator->Play("ShowSpinlucky");
//   animator->Play("Close", [this] { gameObject()->SetActive(false); });
// With `defaultClip` set, enabling the component (or its object) plays that clip from the
// start. `unscaledTime` lets pop-up animations run while the game is paused. Colour and alpha
// reach every Colorable component of the track's object.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/AnimationClip.h"

namespace vp {

class GameObject;

class ClipAnimator : public Component {
 public:
  std::vector<AnimationClip> clips;
  std::string defaultClip;
  bool unscaledTime = false;
  float speed = 1;
  // Called with the clip's name whenever a clip that does not loop reaches its end.
  std::function<void(const std::string&)> onClipComplete;

  void Serialize(Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Starts a clip from its beginning (the first frame applies at once). False for an unknown name.
  bool Play(const std::string& name, std::function<void()> onComplete = {});
  // Plays the clip whose trigger (or, failing that, name) is `trigger`.
  bool SetTrigger(const std::string& trigger);
  void Stop();

  bool IsPlaying() const { return playing_; }
  bool IsPlaying(const std::string& name) const { return playing_ && current() == name; }
  // Name of the clip playing or last played ("" before any).
  const std::string& current() const;
  float time() const { return time_; }
  const AnimationClip* FindClip(const std::string& name) const;
  // Applies the current clip at time t without changing playback (tools and tests).
  void Sample(float t);

 private:
  void Advance(float dt);
  void Finish(std::function<void()> done);

  int index_ = -1;
  float time_ = 0;
  bool playing_ = false;
  bool prepared_ = false;
  std::function<void()> done_;
  std::vector<Handle<GameObject>> targets_;  // one per track of the current clip
};

}  // namespace vp
