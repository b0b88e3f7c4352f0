/*
 * Each await_suspend here hands the routine's state, found through its coroutine promise, to the
 * engine's RoutineSystem along with a wait kind and, where the kind needs one, a wake-up time or a
 * condition.
 */
#include "platform/tween/RoutineWaits.h"

#include "platform/core/Engine.h"
#include "platform/tween/RoutineSystem.h"

namespace vp {
namespace {
RoutineSystem* Sys() {
  return Engine::Get().System<RoutineSystem>();
}
RoutineState* StateOf(Routine::Handle h) {
  return h.promise().state;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  // The wake-up time is absolute: a 2 second wait begun at time 10 is stored as 12.
  Sys()->Suspend(StateOf(h), WaitKind::Seconds, Engine::Get().time().time + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  Sys()->Suspend(StateOf(h), WaitKind::Realtime, Engine::Get().time().realtimeSinceStartup + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
  Sys()->Suspend(StateOf(h), WaitKind::NextFrame);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
  Sys()->Suspend(StateOf(h), WaitKind::FixedUpdate);
}

void WaitUntil::await_suspend(Routine::Handle h) {
  Sys()->Suspend(StateOf(h), WaitKind::Until, 0, std::move(pred));
}

void WaitWhile::await_suspend(Routine::Handle h) {
  Sys()->Suspend(StateOf(h), WaitKind::While, 0, std::move(pred));
}

WaitWhile operator co_await(const RoutineHandle& h) {
  // The lambda copies the handle, so the condition outlives the reference passed in.
  return WaitWhile([h] { return h.IsRunning(); });
}

}  // namespace vp
