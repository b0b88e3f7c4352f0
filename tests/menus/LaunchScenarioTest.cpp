// The game binary from a plain start, as a new player runs it.
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/GameRun.h"

namespace {

// The tests play the game binary through GameRun::Play on a data folder of their own and judge the
// run by its exit code and its report. FreshDir clears a folder named after the process and the
// test and returns a `data` path below it that does not exist yet, so the cleanup removes the
// parent.
std::filesystem::path FreshDir(const std::string& name) {
  auto d = std::filesystem::temp_directory_path() / ("vp-launch-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(d);
  return d / "data";
}

}  // namespace

TEST(LaunchScenarioTest, APlainStartRunsBootAndStopsOnTheMenu) {
  GameRun::Options o;
  o.dataDir = FreshDir("plain");
  o.args = {"--seconds", "5"};
  GameRun::Result r = GameRun::Play(o);
  ASSERT_EQ(r.exitCode, 0) << r.log;
  EXPECT_EQ(r.report["scene"], "Menu");
  std::filesystem::remove_all(o.dataDir.parent_path());
}

TEST(LaunchScenarioTest, ClicksThroughTheMenuAndTheChapterStartLevelOneWhichTheBotFinishes) {
  GameRun::Options o;
  o.dataDir = FreshDir("level1");
  o.script =
      "0.3 click btnTutorialNo\n"
      "0.6 click btnPlaySellectChapter\n"
      "1.2 click Level1\n";
  o.args = {"--bot", "--seed", "1", "--seconds", "120"};
  GameRun::Result r = GameRun::Play(o);
  ASSERT_EQ(r.exitCode, 0) << r.log;
  EXPECT_EQ(r.report["scene"], "Play");
  EXPECT_EQ(r.report["level"], 1);
  EXPECT_EQ(r.report["outcome"], "Victory");
  // A report without the `input_errors` key counts as a run without errors.
  EXPECT_TRUE(r.report.value("input_errors", vp::Json::array()).empty()) << r.report.dump();
  std::filesystem::remove_all(o.dataDir.parent_path());
}
