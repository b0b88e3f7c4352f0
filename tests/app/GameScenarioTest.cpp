// The game binary driven as a player would: input scripts that click through the real UI, and
// the saved state read and moved with --export-save / --import-save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/GameRun.h"

namespace {

namespace fs = std::filesystem;
using vp::Json;

class GameScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    work_ = fs::temp_directory_path() / ("vp-scenario-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(work_);
    fs::create_directories(work_);
  }
  void TearDown() override { fs::remove_all(work_); }

  fs::path Dir(const std::string& name) { return work_ / name; }
  int Backups(const fs::path& dataDir) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dataDir))
      n += e.path().filename().string().rfind("prefs.db.backup-", 0) == 0;
    return n;
  }

  fs::path work_;
};

TEST_F(GameScenarioTest, ClickingTheStartButtonOfLevelOneStartsTheRun) {
  // Without the click the monkey waits on the level panel; with it, it runs until the first pit.
  GameRun::Options waits{Dir("waits"), "", {"--level", "1", "--seed", "1", "--seconds", "10"}};
  GameRun::Options starts{Dir("starts"), "0.5 click BtnStartGame\n", waits.args};
  GameRun::Result idle = GameRun::Play(waits);
  GameRun::Result run = GameRun::Play(starts);
  ASSERT_EQ(run.exitCode, 0) << run.log;
  ASSERT_TRUE(run.report.is_object()) << run.log;
  EXPECT_EQ(run.report["input_errors"], Json::array());
  EXPECT_EQ(run.report["scene"], "Play");
  EXPECT_GT(run.report["metres"].get<int>(), 20);
  EXPECT_LT(idle.report["metres"].get<int>(), 5);
  EXPECT_FALSE(idle.report.contains("input_errors")) << "no script, no script problems";
  EXPECT_TRUE(run.save.is_object()) << "the data folder exports after the run";
}

TEST_F(GameScenarioTest, AClickThatFindsNothingIsInTheReportWithItsLine) {
  GameRun::Result r = GameRun::Play(
      {Dir("typo"), "# start\n0.5 click BtnStart\n", {"--level", "1", "--seed", "1", "--seconds", "3"}});
  ASSERT_TRUE(r.report.is_object()) << r.log;
  ASSERT_EQ(r.report["input_errors"].size(), 1u);
  const std::string e = r.report["input_errors"][0];
  EXPECT_NE(e.find("input.txt:2: click BtnStart: no UI element is named that"), std::string::npos) << e;
  EXPECT_NE(e.find("BtnStartGame"), std::string::npos) << "the likely meant name is offered: " << e;
  EXPECT_LT(r.report["metres"].get<int>(), 5) << "nothing was pressed";
}

TEST_F(GameScenarioTest, ProgressMovesToAnotherDataFolderAndABadFileChangesNothing) {
  const fs::path home = Dir("home"), laptop = Dir("laptop");
  GameRun::Result first = GameRun::Play({home, "", {"--level", "1", "--seed", "1", "--frames", "30"}});
  ASSERT_TRUE(first.save.is_object()) << first.log;
  Json save = first.save;
  save["keys"]["TotalCoin"] = 4321;
  save["keys"]["LevelData"][0] = 3;
  save["keys"]["LevelData"][1] = 0;
  save["keys"]["HighScore"] = 2001;
  const fs::path file = work_ / "progress.json";
  std::ofstream(file) << save.dump(2);

  // The laptop has played a little already: its store is kept aside, then replaced.
  GameRun::Play({laptop, "", {"--level", "1", "--seed", "2", "--frames", "30"}});
  GameRun::Output in = GameRun::Import(laptop, file);
  ASSERT_EQ(in.exitCode, 0) << in.err;
  EXPECT_NE(in.err.find("the old store is kept as"), std::string::npos) << in.err;
  EXPECT_EQ(Backups(laptop), 1);
  Json moved = GameRun::Export(laptop);
  EXPECT_EQ(moved["keys"], save["keys"]);

  // The game starts from the imported state and keeps it.
  GameRun::Result later = GameRun::Play({laptop, "", {"--level", "2", "--seed", "1", "--frames", "30"}});
  EXPECT_EQ(later.save["keys"]["TotalCoin"], 4321) << later.log;
  EXPECT_EQ(later.save["keys"]["HighScore"], 2001);
  EXPECT_FALSE(later.save.contains("unverified"));

  // One bad value refuses the whole file.
  Json bad = save;
  bad["keys"]["TotalCoin"] = 99999;
  bad["keys"]["LevelMagnet"] = "max";
  const fs::path badFile = work_ / "bad.json";
  std::ofstream(badFile) << bad.dump();
  const Json beforeBad = GameRun::Export(laptop);
  GameRun::Output refused = GameRun::Import(laptop, badFile);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("keys.LevelMagnet: expects an integer, not \"max\""), std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("refused; the saved state is unchanged"), std::string::npos);
  EXPECT_EQ(GameRun::Export(laptop), beforeBad);
  EXPECT_EQ(Backups(laptop), 1) << "a refused file makes no backup";

  // A file that is not JSON at all is refused the same way.
  std::ofstream(work_ / "torn.json") << "{\"format\": 1, \"keys\": {\"TotalCoin\": 12";
  EXPECT_EQ(GameRun::Import(laptop, work_ / "torn.json").exitCode, 1);
  EXPECT_EQ(GameRun::Export(laptop), beforeBad);
}

}  // namespace
