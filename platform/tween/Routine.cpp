/*
 * Passes control between nested routines by returning the handle to resume next: awaiting a child
 * enters it at once, and its end re-enters the parent. The shared entry's leaf follows along, so
 * the scheduler resumes the innermost routine.
 */
#include "platform/tween/Routine.h"

#include "platform/tween/RoutineState.h"

namespace vp {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = std::exchange(o.h_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    if (p.state) p.state->leaf = p.continuation;
    return p.continuation;
  }
  if (p.state) p.state->finished = true;
  // With no parent to resume, control returns to whoever called resume().
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = h_.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  if (child.state) child.state->leaf = h_;
  return h_;
}

void Routine::await_resume() const {
  // Rethrows the child's error inside the awaiting parent, which may catch it.
  if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

}  // namespace vp
