#pragma once
// What a routine can wait for:
//   co_await WaitForSeconds(1);          // scaled game time: a time scale of 0 freezes it
//   co_await WaitForSecondsRealtime(1);  // real time, whatever the time scale
//   co_await NextFrame();                // resumes next frame, after Update
//   co_await WaitForFixedUpdate();       // resumes after the next physics step
//   co_await WaitUntil([&] { return ready; });
//   co_await WaitWhile([&] { return busy; });
//   co_await OtherRoutine();             // runs it to its end first
//   co_await someRoutineHandle;          // until that started routine ends
// Every wait resumes at a frame boundary; a seconds wait resumes on the first frame at which
// at least that much of its clock has passed (a wait of 0 or less lasts one frame). A condition
// already met does not wait at all.
#include <functional>

#include "platform/tween/Routine.h"

namespace vp {

class RoutineHandle;

struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
  bool await_ready() const { return !pred || pred(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
  bool await_ready() const { return !pred || !pred(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// co_await handle: waits until the routine it names has ended (or was stopped).
WaitWhile operator co_await(const RoutineHandle& h);

}  // namespace vp
