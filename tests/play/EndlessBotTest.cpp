// The autopilot's long endless run on the real blocks and maps: 300 simulated seconds on seed 1
// reach 3000 m without a death. Headless; about 16 s of wall time in a RelWithDebInfo build.
#include <chrono>
#include <cstdio>

#include "PlayFixture.h"

namespace {

class EndlessBotTest : public PlayFixture {};

TEST_F(EndlessBotTest, ReachesThreeThousandMetresInFiveMinutes) {
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(StartRun(0, true, true));
  RunUntilQuitOr(300);
  vp::Json r = Report();
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("endless bot, seed 1: %s (%.1f s wall)\n", r.dump().c_str(), wall);
  EXPECT_GE(r["metres"].get<int>(), 3000) << r.dump();
  EXPECT_EQ(r["deaths"], 0) << "through every speed tier without a death: " << r.dump();
  EXPECT_EQ(r["level"], 0);
}

}  // namespace
