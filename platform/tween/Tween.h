#pragma once
// A running tween: timing (delay, loops, ease), target and callbacks. Subclasses say what a
// moment of the tween means (a value between two ends, a shake offset, a sequence position).
// Game code holds a TweenHandle, never a Tween.
#include <cstdint>
#include <functional>

#include "platform/core/Object.h"
#include "platform/tween/TweenDef.h"

namespace vp {

class GameObject;
class TweenSystem;

class Tween {
 public:
  explicit Tween(const TweenDef& def);
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  uint64_t id() const { return id_; }
  TweenDef def;

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // What Tweens::Kill(target) matches: the key, or the object whose life the tween follows, or
  // that object's game object. A tween whose object is gone stops quietly.
  void SetTarget(const void* key);
  void SetTarget(const Object* life);
  void Bind(const void* key, const Object* life, const GameObject* go);
  bool Matches(const void* target) const;
  bool Alive() const;

  // One pass of the body (sequences: their total length).
  virtual double Length() const { return def.duration; }
  // Delay plus every loop; a forever tween counts one loop (inside a sequence).
  double FullLength() const;

  // Moves to `position` seconds since creation, delay included, applying the value and firing
  // callbacks on the way. True once complete (or quietly dead).
  bool Goto(double position);
  void Complete();
  void Kill(bool complete);

  double elapsed() const { return elapsed_; }
  bool started() const { return started_; }
  bool isComplete() const { return complete_; }
  bool killed() const { return killed_; }
  bool paused = false;
  bool inSequence = false;
  // Puts a started child back to its start, for a sequence that rewinds.
  void Rewind();

 protected:
  virtual void Startup() {}
  // `eased` is the eased progress of the current pass; `loop` counts finished incremental loops.
  virtual void Apply(float /*eased*/, int /*loop*/) {}
  virtual void OnLoopStart() {}

 private:
  friend class TweenSystem;
  void ApplyAt(double frac, int loop);
  void MarkKilled();
  void Start();

  uint64_t id_;
  TweenSystem* system_ = nullptr;
  const void* key_ = nullptr;
  const void* lifePtr_ = nullptr;
  const void* goPtr_ = nullptr;
  ObjectId life_;
  bool hasLife_ = false;
  double elapsed_ = 0;
  int loopIndex_ = 0;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
};

}  // namespace vp
