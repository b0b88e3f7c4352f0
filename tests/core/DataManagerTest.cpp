/*
 * Exercises DataManager's day bookkeeping, session timing, quit report, ad pacing and shop checks
 * without running a frame. Most tests write keys to the shared PrefStore, move a clock they
 * control, call the manager directly and read the keys back, so the store carries the state from
 * one step to the next. Tests that loop over cases wipe the store at the start of each pass, since
 * the fixture gives a fresh folder and engine per test, not per pass. The ad and upgrade tests
 * steer the manager through the static fields of Modules instead.
 */
#include <fstream>
#include <map>

#include "CoreFixture.h"
#include "core/DataManager.h"
#include "core/SaveID.h"
#include "platform/core/Time.h"
#include "services/FirebaseManager.h"

namespace {

namespace fs = std::filesystem;

// The clock source set by SetNow reads this object's now_, so it must not outlive the test;
// CoreFixture::TearDown puts the default source back.
class DataManagerTest : public CoreFixture {
 protected:
  // Nothing here steps the engine, so each test calls SetBonusNewDay, Start or OnApplicationQuit
  // itself and controls what the clock says at that moment.
  DataManager* MakeManager() {
    vp::GameObject* go = vp::Engine::Get().CreateGameObject("Managers");
    return go->AddComponent<DataManager>();
  }
  void SetNow(GameClock::TimePoint t) {
    now_ = t;
    GameClock::SetNowSource([this] { return now_; });
  }
  // Reads every key both as text and as a number, because the day keys hold a mix of the two. The
  // fallbacks make an absent key show as "|-99", which differs from a key holding 0.
  std::map<std::string, std::string> Snapshot(const std::vector<std::string>& keys) {
    std::map<std::string, std::string> out;
    for (const auto& k : keys)
      out[k] =
          vp::PrefStore::Get().GetString(k, "") + "|" + std::to_string(vp::PrefStore::Get().GetInt(k, -99));
    return out;
  }
  // The quit report is analytics: recorded once the player has agreed.
  void AgreeToAnalytics() {
    vp::PrefStore::Get().SetString(FirebaseManager::kConsentKey, SaveID::True);
    // In a looping test the component from the first pass is still there, so only the consent,
    // wiped with the store, has to be written again.
    if (!FirebaseManager::Instance)
      vp::Engine::Get().CreateGameObject("Firebase")->AddComponent<FirebaseManager>()->Start();
  }
  // The log holds one JSON object per line. A broken line or one without "event" throws and so
  // fails the test; a file that does not exist gives an empty list.
  std::vector<std::string> Events() {
    std::vector<std::string> out;
    std::ifstream in(FirebaseManager::LogPath());
    std::string line;
    while (std::getline(in, line)) out.push_back(vp::Json::parse(line).at("event").get<std::string>());
    return out;
  }
  // TimeOpenGame is in the list although it changes on a same-day call too: DayClockCases first
  // checks that it moved, then erases it before comparing the rest.
  static std::vector<std::string> DayKeys() {
    return {SaveID::FirstOpenAppOnDay,
            SaveID::FreeSpin,
            SaveID::Reward,
            SaveID::SpecialSaled,
            SaveID::TimeQuitSpin,
            SaveID::TimeSpecialCDQuitGame,
            SaveID::canCDSpecial,
            SaveID::LastDayReward,
            SaveID::TimeOnDay,
            SaveID::NumberTimeUserPlayOnDay,
            SaveID::Day_1,
            SaveID::Day_7,
            SaveID::ClearDaily,
            SaveID::NumberReward,
            SaveID::TimeOpenGame};
  }
  GameClock::TimePoint now_;
};

TEST(GameClockText, WrittenTimesParseBackToTheSecond) {
  // The text keeps whole seconds, so a finer reading of the clock would not compare equal after
  // the round trip.
  const auto t = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
  // The far offsets can fall on the other side of a daylight-saving change from today, where the
  // local offset from UTC differs.
  for (auto d :
       {std::chrono::seconds(0), std::chrono::seconds(-86400 * 200), std::chrono::seconds(86400 * 150)}) {
    const auto p = GameClock::Parse(GameClock::ToText(t + d));
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(*p, t + d);
  }
  // A stored year the clock cannot hold would overflow it (a corrupt or hand-edited save).
  for (const char* bad : {"", "yesterday", "2026-13-01 00:00:00", "2026-01-01", "2026-01-01 10:00:00+99x",
                          "9999-12-31 23:59:59", "9999-12-31 23:59:59+0000", "0001-01-01 00:00:00"})
    EXPECT_FALSE(GameClock::Parse(bad).has_value()) << bad;
}

// The store starts empty, so there is no earlier day to compare with and every offer opens.
TEST_F(DataManagerTest, FirstLaunchOpensTheDaysOffers) {
  SetNow(GameClock::MakeLocal(2026, 3, 5, 9, 30));
  DataManager* dm = MakeManager();
  dm->SetBonusNewDay();
  vp::PrefStore& s = vp::PrefStore::Get();
  for (const char* k : {SaveID::FirstOpenAppOnDay, SaveID::FreeSpin, SaveID::Reward, SaveID::SpecialSaled,
                        SaveID::canCDSpecial})
    EXPECT_EQ(s.GetString(k), "true") << k;
  // The day of the month is what is stored: 5 for 5 March.
  EXPECT_EQ(s.GetInt(SaveID::LastDayReward), 5);
  EXPECT_EQ(s.GetInt(SaveID::NumberTimeUserPlayOnDay), 1);
  EXPECT_EQ(s.GetInt(SaveID::TimeOnDay), 0);
  // Parse returns an optional, so an unreadable text fails this comparison too. It can be exact
  // because now_ was built from whole minutes.
  EXPECT_EQ(GameClock::Parse(s.GetString(SaveID::TimeOpenGame)), now_);
  EXPECT_EQ(s.GetString(SaveID::TimeQuitSpin), s.GetString(SaveID::TimeOpenGame));
}

// Each case makes a first call on 5 February, then a second at the listed time. The month does not
// enter into it: 5 March has the same day number, 5, and counts as the same day, while 12 February
// does not.
TEST_F(DataManagerTest, DayClockCases) {
  struct Case {
    const char* what;
    GameClock::TimePoint second;
    bool newDay;
  } cases[] = {
      {"later the same day", GameClock::MakeLocal(2026, 2, 5, 22, 0), false},
      {"the next day", GameClock::MakeLocal(2026, 2, 6, 8, 0), true},
      {"same day of the month, next month", GameClock::MakeLocal(2026, 3, 5, 8, 0), false},
      {"a week later", GameClock::MakeLocal(2026, 2, 12, 8, 0), true},
  };
  for (const Case& c : cases) {
    // Without this the day stored by the previous case would decide whether the first call below
    // opens a new day.
    vp::PrefStore::Get().DeleteAll();
    DataManager* dm = MakeManager();
    SetNow(GameClock::MakeLocal(2026, 2, 5, 7, 0));
    dm->SetBonusNewDay();
    // Play the day a little: the offers are taken and time is counted.
    vp::PrefStore::Get().SetString(SaveID::FreeSpin, "false");
    // These values differ from what a new day writes (true, 0 and 1), so a reset cannot pass
    // unnoticed. The snapshot has to come after them.
    vp::PrefStore::Get().SetString(SaveID::Reward, "false");
    vp::PrefStore::Get().SetInt(SaveID::TimeOnDay, 120);
    vp::PrefStore::Get().SetInt(SaveID::NumberTimeUserPlayOnDay, 3);
    auto before = Snapshot(DayKeys());
    SetNow(c.second);
    dm->SetBonusNewDay();
    auto after = Snapshot(DayKeys());
    EXPECT_NE(before[SaveID::TimeOpenGame], after[SaveID::TimeOpenGame]) << c.what;
    before.erase(SaveID::TimeOpenGame);
    after.erase(SaveID::TimeOpenGame);
    if (c.newDay) {
      EXPECT_EQ(vp::PrefStore::Get().GetString(SaveID::FreeSpin), "true") << c.what;
      EXPECT_EQ(vp::PrefStore::Get().GetInt(SaveID::TimeOnDay), 0) << c.what;
      EXPECT_EQ(vp::PrefStore::Get().GetInt(SaveID::NumberTimeUserPlayOnDay), 1) << c.what;
    } else {
      EXPECT_EQ(before, after) << c.what << ": only TimeOpenGame may change";
    }
    // Removes the manager at once, as no frame runs to do it later; the next pass then starts with
    // its own.
    vp::Engine::Get().DestroyImmediate(dm->gameObject());
  }
}

// Both passes have the seventh gift taken; the second also sets ClearDaily, and the calendar must
// end up the same. Going from 10 to 11 April is what makes the second call a new day.
TEST_F(DataManagerTest, NewDayAfterTheSeventhGiftClearsTheCalendar) {
  DataManager* dm = MakeManager();
  for (const char* flagKey : {SaveID::Day_7, SaveID::ClearDaily}) {
    vp::PrefStore::Get().DeleteAll();
    SetNow(GameClock::MakeLocal(2026, 4, 10));
    dm->SetBonusNewDay();
    for (const char* k : {SaveID::Day_1, SaveID::Day_2, SaveID::Day_7})
      vp::PrefStore::Get().SetString(k, "true");
    vp::PrefStore::Get().SetString(flagKey, "true");
    vp::PrefStore::Get().SetInt(SaveID::NumberReward, 6);
    SetNow(GameClock::MakeLocal(2026, 4, 11));
    dm->SetBonusNewDay();
    for (const char* k : {SaveID::Day_1, SaveID::Day_2, SaveID::Day_3, SaveID::Day_7, SaveID::ClearDaily})
      EXPECT_EQ(vp::PrefStore::Get().GetString(k), "false") << flagKey << " " << k;
    EXPECT_EQ(vp::PrefStore::Get().GetInt(SaveID::NumberReward), 0);
  }
  // Mid-week, a new day keeps the calendar.
  vp::PrefStore::Get().DeleteAll();
  // DeleteAll dropped the stored day as well, so the call below has no earlier day to match, while
  // one gift is taken and the seventh is not.
  vp::PrefStore::Get().SetString(SaveID::Day_1, "true");
  vp::PrefStore::Get().SetString(SaveID::ClearDaily, "false");
  vp::PrefStore::Get().SetInt(SaveID::NumberReward, 1);
  SetNow(GameClock::MakeLocal(2026, 4, 12));
  dm->SetBonusNewDay();
  EXPECT_EQ(vp::PrefStore::Get().GetString(SaveID::Day_1), "true");
  EXPECT_EQ(vp::PrefStore::Get().GetInt(SaveID::NumberReward), 1);
}

// Each bucket includes its lower edge and fractions are not rounded up: 299.9 stays Under_5m, 300
// is Over_5m and 3599.5 is still Over_30m. The last one has no upper end.
TEST_F(DataManagerTest, SessionBucketsAtTheirEdges) {
  const std::pair<double, const char*> cases[] = {
      {0, "Under_5m"},    {299, "Under_5m"},    {299.9, "Under_5m"}, {300, "Over_5m"},
      {599, "Over_5m"},   {600, "Over_10m"},    {900, "Over_15m"},   {1799, "Over_15m"},
      {1800, "Over_30m"}, {3599.5, "Over_30m"}, {3600, "Over_1h"},   {90000, "Over_1h"}};
  for (auto [t, b] : cases) EXPECT_EQ(DataManager::SessionBucket(t), b) << t;
}

TEST_F(DataManagerTest, QuitLogsPlayTimeBucketsOfTheLaunch) {
  const std::pair<int, const char*> cases[] = {{299, "Under_5m"}, {300, "Over_5m"}, {3600, "Over_1h"}};
  for (auto [seconds, bucket] : cases) {
    vp::PrefStore::Get().DeleteAll();
    // Has to follow DeleteAll, which erases the consent along with everything else; without
    // consent the quit would record no events.
    AgreeToAnalytics();
    // The log is a file outside the store, so DeleteAll leaves the previous pass's events in it.
    fs::remove(FirebaseManager::LogPath());
    DataManager* dm = MakeManager();
    const auto start = GameClock::MakeLocal(2026, 6, 1, 10, 0, 0);
    SetNow(start);
    dm->Start();
    SetNow(start + std::chrono::seconds(seconds));
    dm->OnApplicationQuit();
    // Comparing whole vectors fixes the order and rules out extra events. The day and game buckets
    // agree because the day's total starts at 0, so this launch is all of it.
    const std::vector<std::string> expected = {"Level_User_1", std::string("Session_Time_Day_") + bucket,
                                               std::string("Session_Time_Game_") + bucket,
                                               "Session_Time_OpenGame_Day_1"};
    EXPECT_EQ(Events(), expected) << seconds;
    EXPECT_EQ(vp::PrefStore::Get().GetInt(SaveID::TimeOnDay), seconds);
    EXPECT_EQ(vp::PrefStore::Get().GetInt(SaveID::NumberTimeUserPlayOnDay), 2);
    EXPECT_EQ(GameClock::Parse(vp::PrefStore::Get().GetString(SaveID::TimeQuitGame)), now_);
    vp::Engine::Get().DestroyImmediate(dm->gameObject());
  }
}

TEST_F(DataManagerTest, TimeOnDayAddsEarlierPlayToday) {
  MakeManager();
  const auto start = GameClock::MakeLocal(2026, 6, 1, 10, 0, 0);
  SetNow(start);
  vp::PrefStore::Get().SetString(SaveID::TimeOpenGame, GameClock::ToText(start));
  vp::PrefStore::Get().SetInt(SaveID::TimeOnDay, 250);
  SetNow(start + std::chrono::milliseconds(60900));
  EXPECT_EQ(DataManager::TimeOnDay(), 310);
  EXPECT_NEAR(DataManager::timePlayOneGame(), 60.9, 1e-6);
}

TEST_F(DataManagerTest, UnparsableOpenTimeCountsAsNow) {
  MakeManager();
  for (const char* bad : {"", "not a date", "2026-02-30 99:00:00"}) {
    vp::PrefStore::Get().SetString(SaveID::TimeOpenGame, bad);
    EXPECT_EQ(DataManager::timePlayOneGame(), 0) << bad;
    // No result is checked here; the call only has to get through an unreadable open time without
    // throwing.
    DataManager::ReturnTimeOneGame();
  }
  EXPECT_TRUE(LoggedError("TimeOpenGame"));
}

TEST_F(DataManagerTest, InterstitialsArePacedBySixtySecondsOfRealTime) {
  DataManager* dm = MakeManager();
  int requests = 0;
  // Stands in for the ad itself, so the test counts requests.
  dm->showInterstitial = [&] { ++requests; };
  Modules::internetProbe = [] { return true; };
  vp::Time::SetTimeScale(0);  // a paused game does not stop the pacing
  dm->ShowAdsInter();
  EXPECT_EQ(requests, 1);
  // Moves real time without running a frame. The two steps add up to 61 s, just past the wait,
  // while 10 s is well inside it.
  vp::Engine::Get().AddRealTime(10);
  dm->ShowAdsInter();
  EXPECT_EQ(requests, 1) << "10 s after the first";
  vp::Engine::Get().AddRealTime(51);
  dm->ShowAdsInter();
  EXPECT_EQ(requests, 2) << "61 s after the first";
  // The wait is over by now, so only the missing network can hold the request back.
  vp::Engine::Get().AddRealTime(100);
  Modules::internetProbe = [] { return false; };
  dm->ShowAdsInter();
  EXPECT_EQ(requests, 2) << "no network, no request";
  EXPECT_TRUE(dm->canShowAdsNow()) << "an offline call does not start the wait";
}

TEST_F(DataManagerTest, CatalogueHoldsEveryRecordWithItsLevels) {
  DataManager* dm = MakeManager();
  const ShopModel& m = dm->shopModel;
  std::string why;
  // Stops the test on an incomplete catalogue, since the lines below index the records and their
  // levels directly.
  ASSERT_TRUE(m.Complete(&why)) << why;
  EXPECT_EQ(m.shop_Items[static_cast<int>(TypeItemBuy::Magnet)].price, 200);
  EXPECT_EQ(m.shop_Items[static_cast<int>(TypeItemBuy::Reborn)].price, 500);
  // The power-up tab describes 12 + 2 x level; the effects agree with it.
  for (const auto& r : m.shop_Upgrade_Items)
    for (int level = 0; level <= 5; ++level)
      EXPECT_EQ(r.level_upgrade[static_cast<size_t>(level)].effectItem, 12 + 2 * level) << EnumName(r.type);
  for (const auto& r : m.shop_Upgrade_Objects)
    for (size_t l = 1; l < r.level_upgrade.size(); ++l) {
      // The effect must rise with every level, while the cost may stay the same from one level to
      // the next.
      EXPECT_GT(r.level_upgrade[l].effectItem, r.level_upgrade[l - 1].effectItem) << EnumName(r.type);
      EXPECT_GE(r.level_upgrade[l].costItem, r.level_upgrade[l - 1].costItem) << EnumName(r.type);
    }
}

TEST_F(DataManagerTest, AffordableUpgradeLooksAtTheCurrentLevelsCost) {
  DataManager* dm = MakeManager();
  // References into the manager's own model, so the levels raised further down are the ones
  // HaveUpgradeOnShop sees.
  auto& items = dm->shopModel.shop_Upgrade_Items;
  auto& objects = dm->shopModel.shop_Upgrade_Objects;
  int cheapest = 1 << 30;
  for (const auto& r : items) cheapest = std::min(cheapest, r.cost());
  for (const auto& r : objects) cheapest = std::min(cheapest, r.cost());
  // One banana short of the cheapest upgrade in either list must fail and the exact price must do,
  // which pins the comparison as "at least".
  Modules::totalCoin = cheapest - 1;
  EXPECT_FALSE(dm->HaveUpgradeOnShop());
  Modules::totalCoin = cheapest;
  EXPECT_TRUE(dm->HaveUpgradeOnShop());
  // Everything at level 5: the level-5 cost entry still counts.
  for (auto& r : items) r.levelCurent = 5;
  for (auto& r : objects) r.levelCurent = 5;
  Modules::totalCoin = items[0].level_upgrade[5].costItem;
  EXPECT_TRUE(dm->HaveUpgradeOnShop());
  // With an empty purse the answer is no, so no level-5 entry may cost 0.
  Modules::totalCoin = 0;
  EXPECT_FALSE(dm->HaveUpgradeOnShop());
}

}  // namespace
