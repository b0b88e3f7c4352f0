// The tutorial through the game binary: the bot and an input script completing it, a death with
// the failure box's ways out, the bananas the power-up steps pay, and the menu's invitation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/GameRun.h"

namespace {

namespace fs = std::filesystem;
using vp::Json;

// Answers every instruction of the tutorial in the button scheme (the default) as a player
// would, a little after it comes up. Every step waits for its answer with the game stopped, so
// the times only need to come after the instructions (which a trace of this run shows).
constexpr const char* kComplete =
    "0.3 click btnSkipTutorial\n"
    "5.07 click Group/Up\n"      // jump
    "8.00 click Group/Up\n"      // double jump: the first jump
    "8.97 click Group/Up\n"      // the second, over the wide pit
    "12.10 click Group/Down\n"   // drop through the plank
    "15.58 click Group/Power\n"  // surf once the gauge is full
    "18.48 click UseMagnet\n"    // no magnet yet: the in-run shop opens
    "18.88 click BtnBuy\n"       // paid with the step's 200 bananas
    "19.28 click UseMagnet\n"
    "22.50 click UseProtect\n"
    "22.90 click BtnBuy\n"
    "23.30 click UseProtect\n"
    "26.92 click UseX2Banana\n"
    "27.32 click BtnBuy\n"
    "27.72 click UseX2Banana\n";

// Swipes down where the jump is asked for: the monkey runs into the first pit (the failure box
// is up from about 7.2 s).
constexpr const char* kDie = "0.3 click btnSkipTutorial\n5.07 click Group/Down\n";

class TutorialScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    work_ = fs::temp_directory_path() / ("vp-tutorial-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(work_);
  }
  void TearDown() override { fs::remove_all(work_); }
  fs::path Dir(const std::string& name) { return work_ / name; }
  static GameRun::Result Play(const fs::path& data, const std::string& script,
                              std::vector<std::string> args) {
    GameRun::Result r = GameRun::Play({data, script, std::move(args)});
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_TRUE(r.report.is_object() && r.save.is_object()) << r.log;
    EXPECT_EQ(r.report.value("input_errors", Json::array()), Json::array()) << r.report.dump();
    return r;
  }
  static int Key(const GameRun::Result& r, const char* key) {
    const Json& k = r.save["keys"];
    return k.contains(key) ? k[key].get<int>() : 0;
  }
  static std::string Text(const GameRun::Result& r, const char* key) {
    const Json& k = r.save["keys"];
    return k.contains(key) && k[key].is_string() ? k[key].get<std::string>() : "";
  }
  fs::path work_;
};

TEST_F(TutorialScenario, BotCompletesItAndContinueBanksTheBananasOnTheChapterScreen) {
  GameRun::Result done = Play(Dir("bot"), "", {"--tutorial", "--bot", "--seed", "1"});
  ASSERT_EQ(done.report["screen"], "PopupFinishTutorial") << done.log;
  EXPECT_EQ(done.report["deaths"], 0);
  const int bananas = done.report["bananas"].get<int>();
  EXPECT_GT(bananas, 10) << "the level's bananas were collected";
  // The three walkthroughs' 600 bananas bought the three items, which were used.
  EXPECT_EQ(Key(done, "TotalCoin"), bananas);
  for (const char* item : {"TotalMagnet", "TotalProtect", "Total2XBanana"})
    EXPECT_EQ(Key(done, item), 0) << item;
  EXPECT_EQ(Text(done, "Tutorialfirstime"), "true");

  // The same run again (same seed, same frames), with the continue button pressed.
  const double at = done.report["sim_seconds"].get<double>() + 0.2;
  GameRun::Result next =
      Play(Dir("bot-next"), std::to_string(at) + " click btnTusNext\n",
           {"--tutorial", "--bot", "--seed", "1", "--frames", std::to_string(int(at * 60) + 120)});
  EXPECT_EQ(next.report["scene"], "Chapter");
  EXPECT_EQ(next.report["screen"], "Tutorial") << "the chapter screen's hint about the tutorial, once";
  EXPECT_EQ(Key(next, "TotalCoin"), bananas) << "banked once, not again on the way out";
  EXPECT_EQ(Text(next, "Tutorialfirstime"), "true");
}

TEST_F(TutorialScenario, InputScriptCompletesItHeadless) {
  GameRun::Result r = Play(Dir("script"), kComplete, {"--tutorial", "--seed", "1", "--seconds", "40"});
  EXPECT_EQ(r.report["screen"], "PopupFinishTutorial");
  EXPECT_EQ(r.report["deaths"], 0);
  EXPECT_GT(r.report["bananas"].get<int>(), 10);
  EXPECT_EQ(Key(r, "TotalCoin"), r.report["bananas"].get<int>());
}

TEST_F(TutorialScenario, EachPowerUpStepPaysTwoHundredBananasThatBuyItsItem) {
  // Stopped at points of the walkthroughs (the game stands still through each of them).
  struct Row {
    const char* at;
    int coins, magnet, protect;
  } rows[] = {
      {"18.7", 200, 0, 0},  // magnet step shown, its shop open
      {"19.1", 0, 1, 0},    // bought
      {"19.5", 0, 0, 0},    // used
      {"22.7", 200, 0, 0},  // shield step: its own 200, the magnet's spent
      {"23.1", 0, 0, 1},
  };
  for (const Row& row : rows) {
    GameRun::Result r = Play(Dir(std::string("pay-") + row.at), kComplete,
                             {"--tutorial", "--seed", "1", "--seconds", row.at});
    EXPECT_EQ(Key(r, "TotalCoin"), row.coins) << row.at;
    EXPECT_EQ(Key(r, "TotalMagnet"), row.magnet) << row.at;
    EXPECT_EQ(Key(r, "TotalProtect"), row.protect) << row.at;
  }
}

TEST_F(TutorialScenario, DeathOpensTheFailureBoxWhoseWaysOutReplayOrLeaveForTheChapter) {
  struct Row {
    const char* name;
    std::string lines;
    const char* seconds;
    const char* scene;
    const char* screen;
  } rows[] = {
      {"box", "", "9", "Tutorial", "UITutFail"},
      {"replay", "8 click btnReplay\n", "9", "Tutorial", "PanelTutorial"},  // the slides again
      // The chapter screen then shows its hint about the tutorial once.
      {"continue", "8 click btnNext\n", "9", "Chapter", "Tutorial"},
      // The countdown: 20 s of real time from about 7.2 s.
      {"still-counting", "", "26.5", "Tutorial", "UITutFail"},
      {"countdown-ends", "", "28", "Chapter", "Tutorial"},
  };
  for (const Row& row : rows) {
    GameRun::Result r = Play(Dir(row.name), std::string(kDie) + row.lines,
                             {"--tutorial", "--seed", "1", "--seconds", row.seconds});
    EXPECT_EQ(r.report["scene"], row.scene) << row.name;
    EXPECT_EQ(r.report["screen"], row.screen) << row.name;
    EXPECT_EQ(Key(r, "TotalCoin"), 0) << row.name << ": nothing banked after a death";
    EXPECT_EQ(Text(r, "Tutorialfirstime"), "true") << row.name;
  }
}

TEST_F(TutorialScenario, MenuInvitesUntilTheTutorialHasBeenStartedAndItsButtonStartsIt) {
  const fs::path data = Dir("menu");
  GameRun::Result fresh = Play(data, "", {"--seconds", "1"});
  EXPECT_EQ(fresh.report["screen"], "Popup_tutorial");
  // Yes: the loading screen, then the tutorial's slides.
  GameRun::Result yes = Play(data, "0.5 click btnTutorialYes\n", {"--seconds", "7"});
  EXPECT_EQ(yes.report["scene"], "Tutorial");
  EXPECT_EQ(yes.report["screen"], "PanelTutorial");
  EXPECT_EQ(Text(yes, "Tutorialfirstime"), "true");
  // Left at once; the invitation stays away.
  GameRun::Result back = Play(data, "", {"--seconds", "1"});
  EXPECT_EQ(back.report["scene"], "Menu");
  EXPECT_NE(back.report["screen"], "Popup_tutorial");
}

}  // namespace
