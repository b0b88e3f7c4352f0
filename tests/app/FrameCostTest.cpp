// Frame figures a long run must keep right, and the pacing of windowed frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/FrameBreakdown.h"
#include "app/FramePacer.h"
#include "app/Report.h"

namespace vp {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(FrameStatsTest, PercentilesOfAMillionFramesStayWithinTheBucketWidth) {
  // A long run's mix: mostly 16-17 ms, some hitches, a few huge stalls, a few near zero.
  FrameStats s;
  std::vector<double> all;
  uint32_t seed = 11;
  for (int i = 0; i < 1000000; ++i) {
    seed = seed * 1664525u + 1013904223u;
    double u = seed / 4294967296.0;
    double ms = u < 0.9 ? 16 + u : u < 0.999 ? 30 + 100 * (u - 0.9) : u < 0.9995 ? 2000 * u : 0.0004;
    s.Add(ms);
    all.push_back(ms);
  }
  std::sort(all.begin(), all.end());
  for (double p : {1.0, 50.0, 95.0, 99.0, 99.9, 100.0}) {
    double exact =
        all[std::clamp<size_t>(static_cast<size_t>(std::ceil(p / 100 * all.size())), 1, all.size()) - 1];
    EXPECT_NEAR(s.Percentile(p), exact, exact * 0.006 + 1e-3) << "p" << p;
  }
  EXPECT_EQ(s.count(), 1000000u);
  EXPECT_EQ(s.Percentile(100), all.back()) << "the largest is kept exactly";
  FrameStats odd;
  for (double bad : {-1.0, std::nan(""), 1e9}) odd.Add(bad);
  EXPECT_EQ(odd.count(), 3u);
  EXPECT_GE(odd.Percentile(50), 0);
}

TEST(FramePacerTest, SleepsToDeadlinesThatAdvanceByWholePeriods) {
  FramePacer p(50, false);  // 20 ms frames
  Clock::time_point t0{};
  EXPECT_EQ(p.Next(t0), t0) << "the first frame starts at once";
  // A frame that took 5 ms waits until 20 ms; one that overslept to 21 ms keeps the next at 40.
  EXPECT_EQ(p.Next(t0 + milliseconds(5)), t0 + milliseconds(20));
  EXPECT_EQ(p.Next(t0 + milliseconds(21)), t0 + milliseconds(40));
  // Late, but within two frames: no sleep, the schedule keeps its beat.
  EXPECT_EQ(p.Next(t0 + milliseconds(75)), t0 + milliseconds(75));
  EXPECT_EQ(p.Next(t0 + milliseconds(79)), t0 + milliseconds(80));
  // A stall: the schedule starts again from now instead of racing to catch up.
  EXPECT_EQ(p.Next(t0 + milliseconds(500)), t0 + milliseconds(500));
  EXPECT_EQ(p.Next(t0 + milliseconds(505)), t0 + milliseconds(520));
}

TEST(FramePacerTest, VsyncThatDoesNotHoldTheRateFallsBackToSleeping) {
  FramePacer held(60, true);
  Clock::time_point t{};
  for (int i = 0; i < 200; ++i, t += microseconds(16667)) EXPECT_EQ(held.Next(t), t);
  EXPECT_FALSE(held.sleeping()) << "presents came at the display rate";
  FramePacer free(60, true);
  t = {};
  for (int i = 0; i < 61; ++i, t += milliseconds(2)) free.Next(t);
  EXPECT_TRUE(free.sleeping()) << "presents came five times too fast";
  Clock::time_point next = free.Next(t);
  auto gap = std::chrono::duration<double, std::milli>(free.Next(t + milliseconds(1)) - next).count();
  EXPECT_NEAR(gap, 1000.0 / 60, 0.01) << "then paced by sleeping";
}

TEST(FrameBreakdownTest, MeansPerFrameWithUpdateAsTheRest) {
  FrameBreakdown b;
  FrameSample a;
  a.stepMs = 10;
  a.physicsMs = 1;
  a.drawMs = 5;
  a.presentMs = 2;
  a.draw.drawCalls = 40;
  a.draw.pixels = 2e6;
  a.draw.cleared = true;
  FrameSample headless;
  headless.stepMs = 2;
  headless.physicsMs = 1;
  b.Add(a);
  b.Add(headless);
  Json j = b.ToJson();
  EXPECT_DOUBLE_EQ(j["update_ms"].get<double>(), (2 + 1) / 2.0);
  EXPECT_DOUBLE_EQ(j["physics_ms"].get<double>(), 1);
  EXPECT_DOUBLE_EQ(j["draw_ms"].get<double>(), 2.5);
  EXPECT_DOUBLE_EQ(j["draw_calls"].get<double>(), 20);
  EXPECT_DOUBLE_EQ(j["pixels_filled"].get<double>(), 1e6);
  EXPECT_DOUBLE_EQ(j["cleared"].get<double>(), 0.5);
}

}  // namespace
}  // namespace vp
