#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace vp {

FramePacer::FramePacer(int fps, bool vsyncPaces)
    : period_(
          std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / std::max(1, fps)))),
      sleep_(!vsyncPaces) {}

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now) {
  if (!started_) {
    started_ = true;
    deadline_ = now + period_;
    windowStart_ = now;
    return now;
  }
  if (!sleep_) {
    // Vsync that does not hold back presents (a virtual display) would let frames run free:
    // over a second's worth of frames, more than a quarter too many means sleeping instead.
    if (++windowFrames_ >= 60) {
      if (now - windowStart_ < period_ * windowFrames_ * 3 / 4) sleep_ = true;
      windowStart_ = now;
      windowFrames_ = 0;
    }
    if (!sleep_) return now;
    deadline_ = now + period_;
    return now;
  }
  Clock::time_point wake = deadline_;
  deadline_ += period_;
  if (now > wake + period_ * 2) {
    // Late by more than two frames (a load, a stall): start the schedule again from now.
    deadline_ = now + period_;
    return now;
  }
  return std::max(wake, now);
}

double FramePacer::Wait() {
  Clock::time_point now = Clock::now();
  Clock::time_point until = Next(now);
  if (until <= now) return 0;
  std::this_thread::sleep_until(until);
  return std::chrono::duration<double, std::milli>(Clock::now() - now).count();
}

}  // namespace vp
