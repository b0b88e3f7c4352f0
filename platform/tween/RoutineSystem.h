#pragma once
// Runs timed routines. Waits end at frame boundaries: after every component's Update for frame
// and time waits, after each physics step for WaitForFixedUpdate. A routine with an owner stops
// (its frame freed, never resumed again) when the owner component is destroyed or its object is
// deactivated; a routine without an owner runs until it ends or is stopped.
//   RoutineHandle h = StartRoutine(this, Countdown());
//   StartRoutine(this, [this]() -> Routine { co_await WaitForSeconds(1); Fire(); });
//   Invoke(this, 0.75f, [this] { EndRoll(); });
//   StopRoutine(h);  StopAllRoutines(this);
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/tween/Routine.h"
#include "platform/tween/RoutineHandle.h"
#include "platform/tween/RoutineState.h"
#include "platform/tween/RoutineWaits.h"

namespace vp {

class Component;

class RoutineSystem : public EngineSystem {
 public:
  RoutineSystem() = default;
  ~RoutineSystem() override;
  RoutineSystem(const RoutineSystem&) = delete;
  RoutineSystem& operator=(const RoutineSystem&) = delete;

  int Order() const override { return 100; }
  void BeginFrame() override { ++frame_; }
  void FixedStep(float dt) override;
  void Update() override;
  void EndFrame() override;

  RoutineHandle Start(Component* owner, Routine r);
  void Stop(RoutineHandle h);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle h) const;
  // Routines started and not yet ended or stopped.
  size_t count() const;

  // Called by the waits when a routine suspends.
  void Suspend(RoutineState* s, WaitKind kind, double until = 0, std::function<bool()> pred = {});

 private:
  bool OwnerGone(const RoutineState& s) const;
  bool Ready(const RoutineState& s) const;
  void Resume(RoutineState* s);
  void RunPass(bool fixed);
  void Sweep();
  RoutineState* Find(uint64_t id) const;

  std::vector<std::unique_ptr<RoutineState>> entries_;
  long frame_ = 0;
  long fixedStep_ = 0;
  int busy_ = 0;  // inside a pass or a resume: removal waits for Sweep
};

RoutineHandle StartRoutine(Component* owner, Routine r);
void StopRoutine(RoutineHandle h);
void StopAllRoutines(const Component* owner);

namespace detail {
// Keeps the callable (and its captures) alive in this frame for as long as its routine runs.
template <class F>
Routine RunCallable(F fn) {
  co_await fn();
}
}  // namespace detail

// Starts a lambda that returns a Routine; unlike calling the lambda yourself, its captures stay
// valid for the routine's whole life.
template <class F>
requires std::is_invocable_r_v<Routine, F&> RoutineHandle StartRoutine(Component* owner, F fn) {
  return StartRoutine(owner, detail::RunCallable(std::move(fn)));
}

// Calls fn once after `delay` seconds of game time (or real time).
RoutineHandle Invoke(Component* owner, float delay, std::function<void()> fn, bool realtime = false);
// Calls fn after `delay`, then every `interval` seconds until stopped.
RoutineHandle InvokeRepeating(Component* owner, float delay, float interval, std::function<void()> fn,
                              bool realtime = false);

}  // namespace vp
