#pragma once
// Scheduling entry of one started routine: its owner, the coroutine to resume next (the
// innermost nested routine) and what that coroutine waits for.
#include <coroutine>
#include <cstdint>
#include <functional>

#include "platform/core/Object.h"
#include "platform/tween/Routine.h"

namespace vp {

enum class WaitKind { None, NextFrame, Seconds, Realtime, FixedUpdate, Until, While };

struct RoutineState {
  uint64_t id = 0;
  ObjectId owner;  // component; generation 0 = no owner (lives until done)
  bool hasOwner = false;
  Routine root;
  std::coroutine_handle<> leaf;
  WaitKind wait = WaitKind::None;
  double until = 0;            // end time of a seconds wait, in its own clock
  long stamp = 0;              // frame (or fixed step) in which the wait began
  std::function<bool()> pred;  // Until: resume when true; While: resume when false
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

}  // namespace vp
