/*
 * Adds up the time between Start and Stop pairs until TakePhysicsMs collects it and resets the
 * sum.
 */
#include "app/PhaseClock.h"

namespace vp {

namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point gStart;
bool gRunning = false;
double gMs = 0;
}  // namespace

void PhaseClock::Start() {
  gStart = Clock::now();
  gRunning = true;
}

void PhaseClock::Stop() {
  if (!gRunning) return;
  // A frame can hold several fixed steps, so add.
  gMs += std::chrono::duration<double, std::milli>(Clock::now() - gStart).count();
  gRunning = false;
}

double PhaseClock::TakePhysicsMs() {
  double ms = gMs;
  gMs = 0;
  return ms;
}

}  // namespace vp
