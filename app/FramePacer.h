#pragma once
// Keeps a windowed game to its frame rate without spinning: when the display's vsync already
// holds presents to the rate nothing more is done; otherwise (no vsync, a display that ignores
// it, or a rate below the display's, as in battery saver) the loop sleeps until the next
// frame is due. Deadlines advance by whole periods, so the average rate is exact even though
// each sleep overshoots a little; after a stall the schedule restarts instead of racing.
#include <chrono>

namespace vp {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // `vsyncPaces`: the renderer presents in step with a display running at `fps`.
  FramePacer(int fps, bool vsyncPaces);

  // Call once per frame after presenting; returns how long it slept, in ms.
  double Wait();
  // Same, with the time given (tests); returns the time to sleep until (now when none).
  Clock::time_point Next(Clock::time_point now);

  bool sleeping() const { return sleep_; }
  double periodMs() const { return std::chrono::duration<double, std::milli>(period_).count(); }

 private:
  Clock::duration period_;
  bool sleep_;
  bool started_ = false;
  Clock::time_point deadline_{};
  // Checks that vsync really holds the rate: frames counted since `windowStart_`.
  Clock::time_point windowStart_{};
  int windowFrames_ = 0;
};

}  // namespace vp
