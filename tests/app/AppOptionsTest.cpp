/*
 * Checks two pure pieces of the app: the parsing of command-line flags into options, and the frame
 * statistics with the JSON report made from them. The parser tests pass argument lists directly
 * and read back either the options or the error text, so no game is started. The tables name each
 * case in the failure output, by its arguments or by the error message.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/Report.h"

using namespace vp;

TEST(AppOptions, ParsesTheDocumentedFlags) {
  std::string err;
  auto o = ParseOptions({"--headless", "--seed", "12", "--seconds", "2.5", "--report", "-", "--level", "7",
                         "--screenshot", "s.png", "--at", "2", "--data-dir", "/tmp/x", "--size", "800x600"},
                        err);
  // Stops here on a failed parse, since the lines below dereference `o`.
  ASSERT_TRUE(o) << err;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->seed, 12u);
  EXPECT_DOUBLE_EQ(o->seconds, 2.5);
  EXPECT_EQ(o->report, "-");
  EXPECT_EQ(o->level, 7);
  EXPECT_EQ(o->screenshot, "s.png");
  EXPECT_DOUBLE_EQ(o->screenshotAt, 2);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->width, 800);
  EXPECT_EQ(o->height, 600);
}

TEST(AppOptions, AHeadlessBotRunGetsATimeLimitUnlessGivenOne) {
  struct Case {
    std::vector<std::string> args;
    double seconds;
    bool byDefault;
  };
  // The default limit needs both --headless and --bot, and either --seconds or --frames turns it
  // off. A `seconds` of -1 means no time limit was set.
  const Case cases[] = {
      {{"--headless", "--bot", "--level", "3"}, AppOptions::kHeadlessBotSeconds, true},
      {{"--headless", "--bot", "--seconds", "30"}, 30, false},
      {{"--headless", "--bot", "--frames", "100"}, -1, false},
      {{"--bot", "--level", "3"}, -1, false},  // a window: the player can close it
      {{"--headless", "--level", "3"}, -1, false},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    std::string err;
    auto o = ParseOptions(c.args, err);
    ASSERT_TRUE(o) << err;
    EXPECT_DOUBLE_EQ(o->seconds, c.seconds);
    EXPECT_EQ(o->secondsByDefault, c.byDefault);
  }
}

TEST(AppOptions, RejectsBadValuesWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string expect;
  };
  // The values just outside the level range, 0 and 61, are both tried. The C library reads "nan"
  // and "inf" as valid doubles, so refusing malformed text alone would let them through.
  for (const Case& c : std::vector<Case>{{{"--level", "61"}, "1 to 60"},
                                         {{"--level", "0"}, "1 to 60"},
                                         {{"--seed", "-3"}, "--seed"},
                                         {{"--seconds", "abc"}, "--seconds"},
                                         {{"--seconds", "nan"}, "--seconds"},
                                         {{"--seconds", "inf"}, "--seconds"},
                                         {{"--at", "nan"}, "--at"},
                                         {{"--frames"}, "needs a value"},
                                         {{"--size", "10x10"}, "--size"},
                                         {{"--bogus"}, "unknown option"}}) {
    std::string err;
    EXPECT_FALSE(ParseOptions(c.args, err)) << c.args[0];
    EXPECT_NE(err.find(c.expect), std::string::npos) << err;
  }
}

TEST(Report, NearestRankPercentiles) {
  FrameStats s;
  EXPECT_EQ(s.Percentile(50), 0);
  // With the samples 1 to 100 the nearest rank for p is the p-th sample, so percentile 95 should
  // be 95.
  for (int i = 1; i <= 100; ++i) s.Add(i);
  // Within the histogram's half a percent.
  EXPECT_NEAR(s.Percentile(50), 50, 0.25);
  // Half a percent of 95 is 0.475, which the 0.5 tolerance covers.
  EXPECT_NEAR(s.Percentile(95), 95, 0.5);
  EXPECT_NEAR(s.Percentile(99), 99, 0.5);
  EXPECT_EQ(s.Percentile(100), 100);
  // Made from frame figures alone, yet the game's own fields, such as level and deaths, must be
  // present too.
  Json r = MakeReport(s, 100, 10, 0.5);
  for (const char* k :
       {"frames", "sim_seconds", "wall_seconds", "frame_ms_p50", "frame_ms_p95", "frame_ms_p99",
        "peak_rss_mb", "outcome", "level", "metres", "progress", "bananas", "stars", "deaths"})
    EXPECT_TRUE(r.contains(k)) << k;
  EXPECT_GT(r["peak_rss_mb"].get<double>(), 0);
}
