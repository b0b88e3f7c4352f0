// Runs that end, played through the game binary as a player would: the bot or an input script
// that clicks the real buttons, the saved state read back with --export-save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/GameRun.h"

namespace {

namespace fs = std::filesystem;
using vp::Json;

// Runs the game binary once or more per case and judges it from outside, by its exit code, its
// final report and the exported save. The report tells which screen the run ended on and what was
// collected, the save what was really banked. Each case plays in a folder of its own under work_,
// emptied before and deleted after, so coins and records start from a fresh save. Fixed seeds keep
// the scripted click times, given in seconds, in step with the run.
class RunEndScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    work_ = fs::temp_directory_path() / ("vp-runend-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(work_);
    fs::create_directories(work_);
  }
  void TearDown() override { fs::remove_all(work_); }
  fs::path Dir(const std::string& name) { return work_ / name; }
  // Callers first assert that the save is an object, since the lookup needs one and the key must
  // exist as a number.
  static int Key(const GameRun::Result& r, const char* key) { return r.save["keys"][key].get<int>(); }
  // Entries count from 0, so level 1 is entry 0; the value holds the stars won.
  static int Level(const GameRun::Result& r, int i) { return r.save["keys"]["LevelData"][i].get<int>(); }
  fs::path work_;
};

TEST_F(RunEndScenario, TheBotWinsLevelOneAndTheCompleteScreenBanksBeforeTheProcessEnds) {
  GameRun::Result r = GameRun::Play({Dir("win"), "", {"--level", "1", "--bot", "--seed", "1"}});
  ASSERT_EQ(r.exitCode, 0) << r.log;
  ASSERT_TRUE(r.report.is_object() && r.save.is_object()) << r.log;
  EXPECT_EQ(r.report["screen"], "FormLevelComplete");
  EXPECT_EQ(r.report["outcome"], "Victory");
  const int stars = r.report["stars"], bananas = r.report["bananas"];
  EXPECT_GT(stars, 0);
  // Each star adds 20 coins to the bananas: 100 bananas and 3 stars would bank 160.
  EXPECT_EQ(Key(r, "TotalCoin"), bananas + 20 * stars);
  EXPECT_EQ(Level(r, 0), stars);
  EXPECT_EQ(Level(r, 1), 0) << "the next level opens";
}

// The script never answers the revive offer, so its countdown has to run out within the 40 seconds
// given.
TEST_F(RunEndScenario, NoJumpsTheCountdownRunsOutAndTheFailedScreenBanksNoStars) {
  // Seed 2 skips the lucky spin at the game over.
  GameRun::Result r = GameRun::Play(
      {Dir("fall"), "0.5 click BtnStartGame\n", {"--level", "1", "--seed", "2", "--seconds", "40"}});
  ASSERT_TRUE(r.report.is_object() && r.save.is_object()) << r.log;
  EXPECT_EQ(r.report["screen"], "FormLevelFailed");
  EXPECT_EQ(r.report["deaths"], 1);
  EXPECT_NEAR(r.report["metres"].get<int>(), 41, 3) << "the first pit";
  EXPECT_EQ(Key(r, "TotalCoin"), r.report["bananas"].get<int>());
  EXPECT_EQ(Level(r, 0), 0) << "no stars saved";
}

// The click comes at 11 s and the run stops at 12 s, so the failed screen has one second to
// appear. An empty input_errors shows that the button was there to be clicked.
TEST_F(RunEndScenario, GivingUpAtTheReviveOfferLeadsToTheFailedScreenAtOnce) {
  GameRun::Result r = GameRun::Play({Dir("give-up"),
                                     "0.5 click BtnStartGame\n11 click BtnGiveUp\n",
                                     {"--level", "1", "--seed", "2", "--seconds", "12"}});
  ASSERT_TRUE(r.report.is_object()) << r.log;
  EXPECT_EQ(r.report["input_errors"], Json::array());
  EXPECT_EQ(r.report["screen"], "FormLevelFailed");
}

TEST_F(RunEndScenario, FiveHundredBananasBuyARevival) {
  // A save with exactly 500 bananas, moved in as a player would.
  fs::path data = Dir("revive");
  // A single frame is enough to leave a complete save, which is then exported, edited and imported
  // again.
  ASSERT_EQ(GameRun::Exec({"--headless", "--quiet", "--data-dir", data.string(), "--frames", "1"}).exitCode,
            0);
  Json save = GameRun::Export(data);
  ASSERT_TRUE(save.is_object());
  save["keys"]["TotalCoin"] = 500;
  fs::path file = work_ / "rich.json";
  std::ofstream(file) << save.dump();
  ASSERT_EQ(GameRun::Import(data, file).exitCode, 0);
  GameRun::Result r = GameRun::Play({data,
                                     "0.5 click BtnStartGame\n11 click BtnBuyCoins\n",
                                     {"--level", "1", "--seed", "2", "--seconds", "13"}});
  ASSERT_TRUE(r.report.is_object() && r.save.is_object()) << r.log;
  EXPECT_EQ(r.report["input_errors"], Json::array());
  EXPECT_EQ(r.report["deaths"], 1);
  EXPECT_EQ(r.report["screen"], "PagePlay") << "revived: the run goes on, no box up";
  // The whole 500 is spent, which also shows that a balance exactly equal to the price is enough.
  EXPECT_EQ(Key(r, "TotalCoin"), 0);
}

// The bot stops at 30 s and the game must then end the run by itself, hence a simulated time
// between 30 and 90. In a fresh folder any distance is a record, so HighScore equals the metres.
TEST_F(RunEndScenario, AnEndlessBotRunEndsThroughTheGameWithANewRecord) {
  GameRun::Result r =
      GameRun::Play({Dir("endless"), "", {"--endless", "--bot", "--seed", "1", "--seconds", "30"}});
  ASSERT_EQ(r.exitCode, 0) << r.log;
  ASSERT_TRUE(r.report.is_object() && r.save.is_object()) << r.log;
  EXPECT_EQ(r.report["screen"], "FormEndlessComplete");
  EXPECT_EQ(r.report["outcome"], "RunEnless");
  EXPECT_GT(r.report["sim_seconds"].get<double>(), 30);
  EXPECT_LT(r.report["sim_seconds"].get<double>(), 90) << "within a minute of the bot stopping";
  const int metres = r.report["metres"];
  EXPECT_GT(metres, 100);
  EXPECT_EQ(Key(r, "HighScore"), metres);
  EXPECT_EQ(Key(r, "TotalCoin"), r.report["bananas"].get<int>());
}

}  // namespace
