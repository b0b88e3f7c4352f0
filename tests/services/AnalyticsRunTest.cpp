// The analytics log of whole launches of the game binary: a bot's level 1 and a level lost by a
// fall, with the player's agreement given before; and nothing at all without it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "tests/GameRun.h"

namespace {

std::vector<std::string> Events(const std::filesystem::path& dir) {
  std::vector<std::string> out;
  std::ifstream in(dir / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    vp::Json j = vp::Json::parse(line);
    out.push_back(j.contains("event") ? j["event"].get<std::string>()
                                      : "property " + j["property"].get<std::string>());
  }
  return out;
}

class AnalyticsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vp-analytics-run-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process with the same id would add old lines to the log.
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(AnalyticsRun, ABotPlayedLevelOneLogsTheLevelsEventsInOrder) {
  struct Case {
    const char* what;
    std::string script;
    std::vector<std::string> args;
    std::vector<std::string> events;
  };
  // Both cases end with these three session entries, so they are kept apart and appended to each
  // case's own events before comparing.
  const std::vector<std::string> quit = {"Session_Time_Day_Under_5m", "Session_Time_Game_Under_5m",
                                         "Session_Time_OpenGame_Day_1"};
  const Case cases[] = {
      {"the bot wins",
       "",
       {"--level", "1", "--bot", "--seed", "1"},
       {"property sign_up_method", "login", "Level_Start_1", "Level_Victory_1", "Banana_Earn_CompleteGame",
        "Level_User_2"}},
      {"a fall, then giving up",
       "0.5 click BtnStartGame\n11 click BtnGiveUp\n",
       {"--level", "1", "--seed", "2", "--seconds", "40"},
       {"property sign_up_method", "login", "Level_Start_1", "Die_By_Ground_FirstGround",
        "Distance_Under 100m", "Banana_Earn_FailedGame", "Level_Failed_1", "Level_User_1"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    GameRun::Options o;
    // The first case writes to folder 1, the second to folder 2.
    o.dataDir = dir_ / std::to_string(++n);
    o.script = c.script;
    o.args = c.args;
    o.analyticsAnswer = true;
    GameRun::Result r = GameRun::Play(o);
    ASSERT_EQ(r.exitCode, 0) << c.what << "\n" << r.log;
    std::vector<std::string> expected = c.events;
    expected.insert(expected.end(), quit.begin(), quit.end());
    EXPECT_EQ(Events(o.dataDir), expected) << c.what;
  }
}

TEST_F(AnalyticsRun, WithoutTheAgreementARunWritesNoAnalyticsAtAll) {
  for (std::optional<bool> answer : {std::optional<bool>(false), std::optional<bool>()}) {
    GameRun::Options o;
    o.dataDir = dir_ / (answer ? "declined" : "never-asked");
    o.args = {"--level", "1", "--bot", "--seed", "1"};
    o.analyticsAnswer = answer;
    GameRun::Result r = GameRun::Play(o);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    // The win matters here: it shows the run got as far as the events that are logged when consent
    // is given.
    EXPECT_EQ(r.report["outcome"], "Victory");
    EXPECT_FALSE(std::filesystem::exists(o.dataDir / "analytics.jsonl")) << o.dataDir;
  }
}

}  // namespace
