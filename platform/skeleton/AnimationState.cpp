/*
 * Runs a clock for one animation and reports the events and loop ends it passes. Update advances
 * trackTime, collects what was crossed into a list, and only then calls back, so callbacks are
 * free to change the track. Apply is separate and just reads the clock. serial_ changes with each
 * set or clear, which lets a running Update notice that its track is gone.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"

namespace vp {

namespace {
// More loop ends than this in one update are skipped: nobody can watch them anyway.
constexpr int kMaxLoopsPerUpdate = 1000;

struct Fired {
  const Event* event;  // null: a completion
};
}  // namespace

float TrackEntry::animationTime() const {
  float d = duration();
  if (loop) return d > 0 ? static_cast<float>(std::fmod(trackTime, static_cast<double>(d))) : 0.0f;
  return static_cast<float>(std::min(trackTime, static_cast<double>(d)));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

const Animation* AnimationState::FindAnimation(const std::string& name) const {
  return data_ ? data_->FindAnimation(name) : nullptr;
}

bool AnimationState::SetAnimation(const std::string& name, bool loop) {
  const Animation* a = FindAnimation(name);
  if (!a) {
    Log::Error("skeleton ", data_ ? data_->name() : std::string("(none)"), ": no animation \"", name, "\"");
    return false;
  }
  return SetAnimation(a, loop);
}

// Keeps the pointer without copying, so the animation must outlive the track. Null leaves the
// current track playing.
bool AnimationState::SetAnimation(const Animation* animation, bool loop) {
  if (!animation) return false;
  // A fresh entry also resets the track's own time scale to 1 and marks the next Update as the
  // first.
  track_ = TrackEntry{};
  track_.animation = animation;
  track_.loop = loop;
  playing_ = true;
  ++serial_;
  return true;
}

void AnimationState::ClearTrack() {
  playing_ = false;
  track_ = TrackEntry{};
  ++serial_;
}

void AnimationState::Update(float delta) {
  if (!playing_) return;
  TrackEntry& t = track_;
  double dt = static_cast<double>(delta) * timeScale * t.timeScale;
  // The negated comparison also catches NaN. A zero step still goes on, so a first update can fire
  // events at time 0.
  if (!(dt > 0) || !std::isfinite(dt)) dt = 0;  // no playing backwards, no poisoned clock
  const bool first = !t.updated;
  const double from = t.trackTime, to = from + dt;
  t.trackTime = to;
  t.updated = true;
  if (!complete && !event) return;

  // An occurrence at time x is crossed when from < x <= to (from <= x on the first update).
  auto crossed = [&](double x) { return (first ? x >= from : x > from) && x <= to; };
  const Animation& anim = *t.animation;
  const double d = anim.duration;
  std::vector<Fired> fired;
  // Without a length there are no loops to count: all events and one completion fire on the first
  // update, looping or not.
  if (d <= 0) {
    if (first) {
      for (const Event& e : anim.events) fired.push_back({&e});
      fired.push_back({nullptr});
    }
  } else if (!t.loop) {
    for (const Event& e : anim.events)
      if (crossed(e.time)) fired.push_back({&e});
    if (crossed(d)) fired.push_back({nullptr});
  } else {
    // Starts at the loop containing the old time. With d = 2, going from 3.5 to 6.5 starts at loop
    // 1 and completes at 4 and 6.
    double k = first ? 0 : std::floor(from / d);
    for (int n = 0; k * d <= to && n < kMaxLoopsPerUpdate; ++k, ++n) {
      const double base = k * d;
      for (const Event& e : anim.events)
        if (crossed(base + e.time)) fired.push_back({&e});
      // Added after the loop's own events and before those of the next, which keeps the list in
      // time order.
      if (base + d > from && base + d <= to) fired.push_back({nullptr});
    }
  }
  if (fired.empty()) return;

  // Callbacks get a copy: they may replace the track under us.
  const TrackEntry entry = t;
  const unsigned serial = serial_;
  for (const Fired& f : fired) {
    // A callback that set or cleared the track changed the serial, so the remaining entries belong
    // to a replaced animation.
    if (serial_ != serial) break;
    if (f.event) {
      if (event) event(entry, *f.event);
    } else if (complete) {
      complete(entry);
    }
  }
}

bool AnimationState::Apply(Skeleton& skeleton) const {
  if (!playing_) return false;
  // Clears what an earlier animation posed; properties this one does not key would otherwise keep
  // those values.
  skeleton.SetToSetupPose();
  track_.animation->Apply(skeleton, track_.animationTime(), track_.loop);
  return true;
}

}  // namespace vp
