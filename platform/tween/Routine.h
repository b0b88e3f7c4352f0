#pragma once
// A timed routine: a C++20 coroutine that waits on game time, real time, frames or conditions.
//   Routine Blink(SpriteRenderer* s) {
//     for (;;) { s->SetEnabled(!s->enabled()); co_await WaitForSeconds(0.5f); }
//   }
//   StartRoutine(this, Blink(sprite));
// A routine runs at once up to its first wait; the RoutineSystem resumes it at frame boundaries.
// Awaiting another Routine runs it to its end before going on. A routine is lazy: nothing runs
// until it is started or awaited. Take parameters by value: the frame outlives the caller's
// temporaries.
#include <coroutine>
#include <exception>
#include <utility>

namespace vp {

struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;         // the scheduling entry of the outermost routine
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }

  // Awaiting a routine from another routine runs it as a nested step.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const;

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

}  // namespace vp
