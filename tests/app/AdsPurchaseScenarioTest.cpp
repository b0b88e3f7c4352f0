// Ads and the store through the game binary. From the menu the player watches a rewarded video
// (200 bananas), buys remove-ads in the test store (tapping Buy in its dialog) and quits; the
// next launch on the same data folder still has both, and after a level no interstitial is
// shown, the trace saying why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/GameRun.h"

namespace {

namespace fs = std::filesystem;
using vp::Json;

std::vector<Json> Trace(const fs::path& file) {
  std::vector<Json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    Json j = Json::parse(line, nullptr, false);
    if (!j.is_discarded()) lines.push_back(j);
  }
  return lines;
}

int Count(const std::vector<Json>& trace, const std::string& event, const std::string& key,
          const Json& value) {
  int n = 0;
  for (const Json& j : trace)
    if (j.value("event", "") == event && j.contains(key) && j[key] == value) ++n;
  return n;
}

TEST(AdsPurchaseScenarioTest, AWatchedVideoAndRemoveAdsAreKeptAndStopTheInterstitial) {
  const fs::path work = fs::temp_directory_path() / ("vp-ads-scenario-" + std::to_string(::getpid()));
  fs::remove_all(work);
  const fs::path dir = work / "data";
  fs::create_directories(dir);
  {
    const fs::path save = work / "save.json";
    std::ofstream(save) << R"({"format": 1, "keys": {"Tutorialfirstime": "true"}})";
    GameRun::Output out = GameRun::Import(dir, save);
    ASSERT_EQ(out.exitCode, 0) << out.err;
  }
  const fs::path trace1 = work / "first-trace.jsonl";
  GameRun::Options first;
  first.dataDir = dir;
  first.script =
      "0.5 click Popup_DailyrewardOk\n"
      "1.5 click btnWatchAds\n"
      "9.0 click btnShop\n"
      "9.6 click btnSpecial\n"
      "10.2 click popup_Special/contentShopSpecial/RemoveAds/btnBuy\n"
      "11.0 click BtnStoreConfirm\n"
      "13.0 quit\n";
  first.args = {"--seed", "1", "--seconds", "20", "--trace", trace1.string()};
  GameRun::Result r1 = GameRun::Play(first);
  ASSERT_EQ(r1.exitCode, 0) << r1.log;
  EXPECT_EQ(r1.report["input_errors"], Json::array()) << r1.report.dump();
  const std::vector<Json> t1 = Trace(trace1);
  EXPECT_EQ(Count(t1, "ad_reward", "kind", "Goldx200"), 1) << "one video paid";
  EXPECT_EQ(Count(t1, "purchase", "product", "buy_1_removeads"), 1);
  EXPECT_EQ(Count(t1, "store", "dialog", "Confirm purchase"), 1) << "confirmed in the store's dialog";
  ASSERT_TRUE(r1.save.is_object()) << r1.log;
  EXPECT_EQ(r1.save["keys"]["TotalCoin"], 200);

  // The second launch: the same data folder, a level the bot gives up (the run ends at 3 s).
  const fs::path trace2 = work / "second-trace.jsonl";
  GameRun::Options second;
  second.dataDir = dir;
  second.args = {"--level", "1", "--bot", "--seed", "2", "--seconds", "3", "--trace", trace2.string()};
  GameRun::Result r2 = GameRun::Play(second);
  ASSERT_EQ(r2.exitCode, 0) << r2.log;
  ASSERT_TRUE(r2.save.is_object()) << r2.log;
  const Json& keys = r2.save["keys"];
  EXPECT_EQ(keys["RemoveAds"], r1.save["keys"]["RemoveAds"]);
  EXPECT_NE(keys["RemoveAds"], Json(nullptr));
  EXPECT_EQ(keys["FirstRecharge"], r1.save["keys"]["FirstRecharge"]);
  EXPECT_GE(keys["TotalCoin"].get<int>(), 200) << "the video's bananas are still there";
  const std::vector<Json> t2 = Trace(trace2);
  EXPECT_GE(Count(t2, "interstitial", "why", "remove ads bought"), 1) << "the paced request after the run";
  EXPECT_EQ(Count(t2, "interstitial", "shown", true), 0);
  EXPECT_EQ(Count(t2, "ad", "overlay", "Advertisement"), 0) << "no full-screen ad was drawn";
  fs::remove_all(work);
}

// The command line decides how the local videos end: skipped on both networks pays nothing, a
// failed showing of the second network pays, a finished one of the main network pays.
TEST(AdsPurchaseScenarioTest, TheAdFlagsMakeAVideoSkipFailOrFinish) {
  struct Row {
    std::vector<std::string> flags;
    int bananas;
  };
  const fs::path work = fs::temp_directory_path() / ("vp-ads-flags-" + std::to_string(::getpid()));
  fs::remove_all(work);
  int n = 0;
  for (const Row& row :
       {Row{{"--ads", "rewardedVideo.outcome=skip", "--ads", "videoNetwork.outcome=skip"}, 0},
        Row{{"--ads", "rewardedVideo.fill=0", "--ads", "videoNetwork.outcome=fail"}, 200},
        Row{{"--ads", "videoNetwork.fill=0"}, 200}}) {
    SCOPED_TRACE(row.flags.back());
    const fs::path dir = work / ("data" + std::to_string(++n));
    fs::create_directories(dir);
    const fs::path save = work / "save.json";
    std::ofstream(save) << R"({"format": 1, "keys": {"Tutorialfirstime": "true"}})";
    ASSERT_EQ(GameRun::Import(dir, save).exitCode, 0);
    GameRun::Options o;
    o.dataDir = dir;
    o.script = "0.5 click Popup_DailyrewardOk\n1.5 click btnWatchAds\n";
    o.args = {"--seed", "1", "--seconds", "10"};
    o.args.insert(o.args.end(), row.flags.begin(), row.flags.end());
    GameRun::Result r = GameRun::Play(o);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    EXPECT_EQ(r.report["input_errors"], Json::array());
    ASSERT_TRUE(r.save.is_object()) << r.log;
    EXPECT_EQ(r.save["keys"]["TotalCoin"], row.bananas);
  }
  fs::remove_all(work);
}

}  // namespace
