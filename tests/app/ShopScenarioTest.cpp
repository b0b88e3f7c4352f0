// The shop through the game binary: from an imported save with 5,000 bananas the player opens the
// shop from the menu, buys a magnet, upgrades the magnet once, goes back and plays level 1 with
// the bot; the run reads the upgraded duration and the save holds exactly what was paid.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/GameRun.h"

namespace {

namespace fs = std::filesystem;
using vp::Json;

class ShopScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    work_ =
        fs::temp_directory_path() / ("vp-shop-scenario-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(work_);
    fs::create_directories(work_);
  }
  void TearDown() override { fs::remove_all(work_); }

  // A data folder holding the given keys (and a played tutorial, so the menu opens plainly).
  fs::path Save(const std::string& name, const std::string& keys) {
    const fs::path dir = work_ / name;
    fs::create_directories(dir);
    const fs::path file = work_ / (name + "-save.json");
    std::ofstream(file) << R"({"format": 1, "keys": {"Tutorialfirstime": "true", )" << keys << "}}";
    GameRun::Output out = GameRun::Import(dir, file);
    EXPECT_EQ(out.exitCode, 0) << out.err;
    return dir;
  }

  static std::vector<Json> Trace(const fs::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      Json j = Json::parse(line, nullptr, false);
      if (!j.is_discarded()) lines.push_back(j);
    }
    return lines;
  }

  fs::path work_;
};

TEST_F(ShopScenarioTest, BuyAMagnetUpgradeItThenPlayLevelOneWithTheUpgradedDuration) {
  const fs::path dir = Save("buy", R"("TotalCoin": 5000)");
  const fs::path trace = work_ / "buy-trace.jsonl";
  GameRun::Options o;
  o.dataDir = dir;
  // A new day opens the daily gift on the menu once (opening it lowers the pending flag).
  o.script =
      "0.5 click Popup_DailyrewardOk\n"
      "0.8 click btnShop\n"
      "1.1 click popup_Items/Magnet/btnBuy\n"
      "1.4 click btnUpgrade_I\n"
      "1.7 click popup_Upgrade_I/Magnet/btnUpgrade\n"
      "2.0 click btnExit\n"
      "2.7 click btnPlaySellectChapter\n"
      "3.3 click Level1\n"
      "8.0 click UseMagnet\n";
  o.args = {"--bot", "--seed", "1", "--seconds", "120", "--trace", trace.string()};
  GameRun::Result r = GameRun::Play(o);
  ASSERT_EQ(r.exitCode, 0) << r.log;
  EXPECT_EQ(r.report["input_errors"], Json::array()) << r.report.dump();
  EXPECT_EQ(r.report["scene"], "Play");
  EXPECT_EQ(r.report["level"], 1);

  // Two purchases of exactly the catalogue's prices: a magnet (200) and magnet level 0 -> 1 (500).
  std::vector<int> prices;
  double magnetSeconds = -1;
  int banked = 0;
  bool shopBeforePlay = false, playSeen = false;
  for (const Json& e : Trace(trace)) {
    const std::string ev = e.value("event", "");
    if (ev == "purchase") prices.push_back(e["price"].get<int>());
    if (ev == "bank") banked += e["bananas"].get<int>();
    if (ev == "scene_load" && e["scene"] == "Shop" && !playSeen) shopBeforePlay = true;
    if (ev == "scene_load" && e["scene"] == "Play") playSeen = true;
    if (ev == "powerup" && e.value("name", "") == "Magnet" && e.value("on", false))
      magnetSeconds = e["seconds"].get<double>();
  }
  EXPECT_TRUE(shopBeforePlay);
  EXPECT_EQ(prices, (std::vector<int>{200, 500}));
  EXPECT_EQ(magnetSeconds, 14) << "the run reads the magnet's level-1 duration";

  ASSERT_TRUE(r.save.is_object()) << r.log;
  const Json& keys = r.save["keys"];
  EXPECT_EQ(keys["LevelMagnet"], 1);
  EXPECT_EQ(keys["TotalMagnet"], 0) << "bought one and used it in the run";
  // The end screen banks the run's bananas and star rewards; the shop took exactly 700.
  EXPECT_GT(banked, 0);
  EXPECT_EQ(keys["TotalCoin"].get<int>(), 5000 - 700 + banked);
  EXPECT_FALSE(r.save.contains("unverified")) << r.save.dump();
}

// The same purchases with no run after them: the export shows the balance lowered by exactly both
// prices and the count and level raised.
TEST_F(ShopScenarioTest, ThePurchasesAloneLeaveTheBalanceLowerByBothPrices) {
  const fs::path dir = Save("only", R"("TotalCoin": 5000)");
  GameRun::Options o;
  o.dataDir = dir;
  o.script =
      "0.5 click Popup_DailyrewardOk\n"
      "0.8 click btnShop\n"
      "1.1 click popup_Items/Magnet/btnBuy\n"
      "1.4 click btnUpgrade_I\n"
      "1.7 click popup_Upgrade_I/Magnet/btnUpgrade\n"
      "2.0 click btnExit\n";
  o.args = {"--seconds", "3"};
  GameRun::Result r = GameRun::Play(o);
  ASSERT_EQ(r.exitCode, 0) << r.log;
  EXPECT_EQ(r.report["input_errors"], Json::array());
  EXPECT_EQ(r.report["scene"], "Menu");
  EXPECT_EQ(r.save["keys"]["TotalCoin"], 4300);
  EXPECT_EQ(r.save["keys"]["TotalMagnet"], 1);
  EXPECT_EQ(r.save["keys"]["LevelMagnet"], 1);
}

// The report names the open tab or pop-up of the shop, so a script can tell where it stands.
TEST_F(ShopScenarioTest, TheReportNamesTheOpenTabOrPopUp) {
  struct Case {
    const char* steps;
    const char* screen;
  };
  int n = 0;
  for (const Case& c : {Case{"", "popup_Items"}, Case{"1.4 click btnUpgrade_O\n", "popup_Upgrade_O"},
                        Case{"1.4 click btnPack\n", "popup_Pack"},
                        Case{"1.4 click popup_Items/Magnet/btnBuy\n", "popup_BuyCoins"}}) {
    SCOPED_TRACE(c.screen);
    GameRun::Options o;
    o.dataDir = Save("where" + std::to_string(++n), R"("TotalCoin": 10)");
    o.script = std::string("0.5 click Popup_DailyrewardOk\n0.8 click btnShop\n") + c.steps;
    o.args = {"--seconds", "2.5"};
    GameRun::Result r = GameRun::Play(o);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    EXPECT_EQ(r.report["input_errors"], Json::array());
    EXPECT_EQ(r.report["scene"], "Shop");
    EXPECT_EQ(r.report["screen"], c.screen);
  }
}

}  // namespace
