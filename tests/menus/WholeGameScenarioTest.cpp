// The whole game through the binary, by clicks from the menu: into a run and out of it to the
// chapter or the menu, and the progress a won level leaves in the save and on the chapter screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/GameRun.h"

namespace {

namespace fs = std::filesystem;
using vp::Json;

// The menu's first-launch tutorial invitation answered "later", then the given lines.
constexpr const char* kFromMenu = "0.3 click btnTutorialNo\n";

class WholeGameScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    work_ = fs::temp_directory_path() / ("vp-wholegame-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(work_);
  }
  void TearDown() override { fs::remove_all(work_); }
  fs::path Dir(const std::string& name) { return work_ / name; }
  static GameRun::Result Play(const fs::path& data, const std::string& lines, std::vector<std::string> args) {
    GameRun::Result r = GameRun::Play({data, std::string(kFromMenu) + lines, std::move(args)});
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_TRUE(r.report.is_object() && r.save.is_object()) << r.log;
    // Every click found its button: each screen on the way was there.
    EXPECT_EQ(r.report.value("input_errors", Json::array()), Json::array()) << r.report.dump();
    return r;
  }
  static int Key(const GameRun::Result& r, const char* key) { return r.save["keys"][key].get<int>(); }
  fs::path work_;
};

TEST_F(WholeGameScenario, ChapterLevelOneLoadingPlayPauseQuitLandsOnTheChapter) {
  GameRun::Result r = Play(Dir("pause-quit"),
                           "0.6 click btnPlaySellectChapter\n"
                           "1.2 click Level1\n"
                           "8 click BtnStartGame\n"  // Play is up after the loading bar (~2.5 s)
                           "10 click btnPause\n"     // the pause shows an interstitial over the box
                           "12.2 click BtnAdClose\n"
                           "12.8 click BtnQuit\n",
                           {"--seed", "1", "--seconds", "15"});
  EXPECT_EQ(r.report["scene"], "Chapter");
  EXPECT_EQ(r.report["screen"], "PageChapter");
}

TEST_F(WholeGameScenario, EndlessFromTheMenuReviveOfferGiveUpResultHomeLandsOnTheMenu) {
  // No jumps: the monkey falls into the first pit at about 6 s; seed 1 draws no lucky spin.
  GameRun::Result r = Play(Dir("endless"),
                           "0.6 click btnPlayRunEnless\n"
                           "9 click BtnGiveUp\n"  // the game over's paced interstitial comes first
                           "11.2 click BtnAdClose\n"
                           "11.8 click FormEndlessComplete/Panel/BtnHome\n",
                           {"--seed", "1", "--seconds", "14"});
  EXPECT_EQ(r.report["scene"], "Menu");
  EXPECT_GT(Key(r, "HighScore"), 0) << "the result screen stored the run's metres";
}

TEST_F(WholeGameScenario, ABotWinOfLevelOneOpensLevelTwoOnTheChapterScreen) {
  const fs::path data = Dir("win");
  GameRun::Result won = Play(data,
                             "0.6 click btnPlaySellectChapter\n"
                             "1.2 click Level1\n"
                             "45 click FormLevelComplete/Panel/BtnChapter\n",
                             {"--bot", "--seed", "1", "--seconds", "50"});
  EXPECT_EQ(won.report["outcome"], "Victory");
  EXPECT_EQ(won.report["scene"], "Chapter");
  const int stars = won.save["keys"]["LevelData"][0];
  EXPECT_GT(stars, 0);
  EXPECT_EQ(won.save["keys"]["LevelData"][1], 0) << "level 2 open";
  EXPECT_EQ(won.save["keys"]["LevelData"][2], -1);
  // The achievements counted the stars and one first pass.
  EXPECT_EQ(Key(won, "CollectStar"), stars);
  EXPECT_EQ(Key(won, "PassLevel"), 1);

  // On the chapter screen level 2's button starts level 2; level 3's is still locked.
  GameRun::Result two =
      Play(data, "0.6 click btnPlaySellectChapter\n1.2 click Level2\n", {"--seed", "1", "--seconds", "4"});
  EXPECT_EQ(two.report["scene"], "Play");
  EXPECT_EQ(two.report["level"], 2);
  GameRun::Result three =
      Play(data, "0.6 click btnPlaySellectChapter\n1.2 click Level3\n", {"--seed", "1", "--seconds", "3"});
  EXPECT_EQ(three.report["scene"], "Chapter");
  EXPECT_EQ(three.report["screen"], "BoxLevelWar");

  // Won again: the stars count again, the pass does not.
  GameRun::Result again = GameRun::Play({data, "", {"--level", "1", "--bot", "--seed", "1"}});
  ASSERT_EQ(again.report["outcome"], "Victory") << again.log;
  EXPECT_EQ(Key(again, "CollectStar"), stars + again.report["stars"].get<int>());
  EXPECT_EQ(Key(again, "PassLevel"), 1) << "a replayed level is no new pass";
}

TEST_F(WholeGameScenario, EndlessMetresFeedTheDistanceCountersByRide) {
  GameRun::Result r =
      GameRun::Play({Dir("metres"), "", {"--endless", "--bot", "--seed", "1", "--seconds", "120"}});
  ASSERT_EQ(r.report["screen"], "FormEndlessComplete") << r.log;
  ASSERT_GT(r.report["metres"].get<int>(), 500);
  const Json& tasks = r.save["keys"]["TaskData"];
  // Over 500 m on foot finished the first marathon task; its counter stops until the reward.
  EXPECT_EQ(tasks[38], 2);
  EXPECT_EQ(Key(r, "RunMarathon"), 0);
  // The metres on a ride went to that ride's counter, not to the marathon.
  const int onRides =
      Key(r, "RunFlying") + Key(r, "RunRhino") + Key(r, "RunSkateboard") + Key(r, "RunStupidBird");
  EXPECT_GT(onRides, 0);
  EXPECT_LT(onRides, r.report["metres"].get<int>());
}

TEST_F(WholeGameScenario, EscOnTheMenuAsksToQuitAndNoKeepsTheGameRunning) {
  GameRun::Result r = Play(Dir("esc"),
                           "0.6 key esc down\n"
                           "0.65 key esc up\n"
                           "1.0 click btnNoQuit\n",
                           {"--seconds", "2"});
  EXPECT_EQ(r.report["scene"], "Menu");
  EXPECT_NEAR(r.report["sim_seconds"].get<double>(), 2.0, 0.05) << "the game did not quit";
}

}  // namespace
