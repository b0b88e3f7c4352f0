#pragma once
// Runs one animation track over time: loop flag, time scale, and the complete and event
// callbacks. Update advances the clock and fires callbacks; Apply poses a skeleton.
#include <functional>
#include <memory>
#include <string>

#include "platform/skeleton/Animation.h"

namespace vp {

class Skeleton;
class SkeletonData;

struct TrackEntry {
  const Animation* animation = nullptr;
  bool loop = false;
  float timeScale = 1;
  double trackTime = 0;  // seconds played since SetAnimation, not wrapped
  bool updated = false;  // an Update has run since SetAnimation

  float duration() const { return animation ? animation->duration : 0.0f; }
  // Time inside the animation: wrapped when looping, held at the end otherwise.
  float animationTime() const;
  // A non-looping animation that has reached its end (and holds the last frame).
  bool isComplete() const { return !loop && trackTime >= duration(); }
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Starts `name` from its beginning, replacing whatever played. False (logged) when the
  // skeleton has no such animation; the track is then left as it was.
  bool SetAnimation(const std::string& name, bool loop);
  bool SetAnimation(const Animation* animation, bool loop);
  // Stops the track; the skeleton keeps its last pose.
  void ClearTrack();

  TrackEntry* current() { return playing_ ? &track_ : nullptr; }
  const TrackEntry* current() const { return playing_ ? &track_ : nullptr; }
  const Animation* FindAnimation(const std::string& name) const;
  const SkeletonData& data() const { return *data_; }

  // Advances the track by delta × timeScale × the track's time scale and fires the callbacks
  // crossed, in time order: each key event, and `complete` at each loop end (once at the end
  // for a non-looping animation). The first update after SetAnimation includes time 0.
  // Callbacks may set or clear the track; events of the replaced animation then stop.
  void Update(float delta);
  // Resets the skeleton to its setup pose and applies the track's animation at its current
  // time. False when no animation plays (the pose is then left alone).
  bool Apply(Skeleton& skeleton) const;

  float timeScale = 1;
  std::function<void(const TrackEntry&)> complete;
  std::function<void(const TrackEntry&, const Event&)> event;

 private:
  std::shared_ptr<const SkeletonData> data_;
  TrackEntry track_;
  bool playing_ = false;
  unsigned serial_ = 0;  // bumped whenever the track is replaced or cleared
};

}  // namespace vp
