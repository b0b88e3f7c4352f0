#pragma once
// Names a tween. Every call is safe after the tween has ended or been killed: setters do
// nothing and queries read as inactive. Setters chain:
//   DOScale(t, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).OnComplete(done);
#include <cstdint>
#include <functional>

#include "platform/tween/RoutineWaits.h"
#include "platform/tween/TweenDef.h"

namespace vp {

class Object;
class Tween;

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }

  // Every setting at once, from data (the duration too).
  TweenHandle Set(const TweenDef& def) const;
  TweenHandle SetEase(Ease e) const;
  TweenHandle SetDelay(float seconds) const;
  TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // true: advances by unscaled (real) frame time, so it runs while the game is paused.
  TweenHandle SetUpdate(bool ignoreTimeScale) const;
  TweenHandle SetRelative(bool relative = true) const;
  // Runs from the given value to the current one instead.
  TweenHandle From() const;
  TweenHandle SetAutoKill(bool autoKill) const;
  // The duration given was a speed (units per second); the time follows from the distance.
  TweenHandle SetSpeedBased(bool speedBased = true) const;
  // The tween then follows this object's life and Tweens::Kill(object) reaches it.
  TweenHandle SetTarget(const Object* target) const;
  TweenHandle SetTarget(const void* key) const;
  TweenHandle OnStart(std::function<void()> fn) const;
  TweenHandle OnUpdate(std::function<void()> fn) const;
  TweenHandle OnStepComplete(std::function<void()> fn) const;
  TweenHandle OnComplete(std::function<void()> fn) const;
  TweenHandle OnKill(std::function<void()> fn) const;

  // complete = true jumps to the end first (OnComplete fires).
  void Kill(bool complete = false) const;
  void Complete() const;
  void Pause() const;
  void Play() const;

  // Not yet killed (a finished tween with auto-kill off stays active).
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  float Duration() const;  // one loop, delay excluded
  float Elapsed() const;   // since creation, delay included

  // co_await tween.WaitForCompletion() inside a routine.
  WaitWhile WaitForCompletion() const;

  explicit operator bool() const { return IsActive(); }

 protected:
  Tween* Get() const;

 private:
  uint64_t id_ = 0;
};

}  // namespace vp
