#pragma once
// Plays a skeleton's animations by name for the monkey and every world actor. A request for the
// animation already playing is ignored, so callers may ask every frame. Actors (not isPlayer)
// keep their skeleton switched off while far ahead of or behind the monkey.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"

namespace vp {
class SkeletonAnimation;
}

class AnimationControl : public vp::Component {
 public:
  bool isPlayer = false;
  vp::Handle<vp::SkeletonAnimation> skeletonAnimation;
  // Distance switching, in world units along x from the monkey; the followed camera's view (with a
  // margin for the actors' art) widens the window where it reaches further.
  float switchOnAhead = 15;
  float switchOffBehind = -5;
  static constexpr float kViewMargin = 3;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // Starts `Name` on track 0; returns its play length (duration / speed), or 0 when nothing
  // started. `action` runs after length / speed seconds of game time.
  float Play(const std::string& Name, bool loop, float speed, std::function<void()> action = {});
  // Runs `action` after `time` seconds of game time (frozen while paused).
  vp::RoutineHandle DelayAction(float time, std::function<void()> action);

  const std::string& current() const { return currentAnimation; }
  bool hasPendingEnd() const;
  // Whether the skeleton is switched on (its object active, its component enabled).
  bool skeletonOn() const;

 private:
  void SetSkeletonOn(bool on);

  std::string currentAnimation;
  vp::RoutineHandle endCall_;
};
