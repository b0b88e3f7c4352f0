// The analytics vocabulary, the opt-in that guards it and the size-rotated local log.
#include <gtest/gtest.h>

#include "core/Modules.h"
#include "tests/services/AnalyticsFixture.h"

namespace {

// Checks the names FirebaseManager gives its events, the consent that lets them through, and the
// rotation of the log they land in. A test starts the manager with a stored answer or none, calls
// the static logging functions, then reads the JSON lines back from disk. Most of those events
// also go to the social network's events file, which is read separately. Consent is kept in the
// preferences, so it must be set before the manager starts if the start-up entries are to be
// recorded.
class AnalyticsTest : public AnalyticsFixture {};

TEST(AnalyticsBuckets, DistanceBucketsAtTheirEdges) {
  // Values stand on both sides of each limit, and a limit belongs to the upper bucket: 249 is
  // still "Form 100m to 250m", 250 is already "Form 250m to 500m". Negative distances fall into
  // the lowest bucket.
  const std::pair<int, const char*> cases[] = {
      {-5, "Under 100m"},         {0, "Under 100m"},           {99, "Under 100m"},
      {100, "Form 100m to 250m"}, {249, "Form 100m to 250m"},  {250, "Form 250m to 500m"},
      {499, "Form 250m to 500m"}, {500, "Form 500m to 1000m"}, {999, "Form 500m to 1000m"},
      {1000, "On 1000m"},         {1999, "On 1000m"},          {2000, "On 2000m"},
      {1000000, "On 2000m"}};
  for (auto [m, b] : cases) EXPECT_EQ(FirebaseManager::DistanceBucket(m), b) << m;
  // The caller truncates the monkey's x: 99.9 m is still under 100.
  EXPECT_EQ(FirebaseManager::DistanceBucket(static_cast<int>(99.9f)), "Under 100m");
}

TEST(AnalyticsBuckets, GroundNamesLoseTheirCloneMark) {
  EXPECT_EQ(FirebaseManager::GroundName("Block_12(Clone)"), "Block_12");
  // Removing one mark is not enough, a clone of a clone carries two.
  EXPECT_EQ(FirebaseManager::GroundName("Block_12(Clone)(Clone)"), "Block_12");
  EXPECT_EQ(FirebaseManager::GroundName("Level3"), "Level3");
}

TEST_F(AnalyticsTest, EveryOperationWritesItsEventNameParametersAndSocialTwin) {
  StartManager(true);
  // Some calls take their number from this shared state and not from an argument: levelRun
  // supplies the 7 in Continue_Level_7, and Level_User_3 is expected with dataLevel as set here.
  Modules::levelRun = 7;
  Modules::dataLevel = {3, 2, 0, -1, -1};
  struct Case {
    std::function<void()> call;
    std::string event;
    std::map<std::string, std::string> params;
    bool social;
  };
  const Case cases[] = {
      {[] { FirebaseManager::LogEventStartTutorial(); }, "Start_Tutorial", {}, true},
      {[] { FirebaseManager::LogEventFinishTutorial(); }, "Finish_Tutorial", {}, true},
      {[] { FirebaseManager::LevelStart(7, Log_Name_Event::Level_Start); }, "Level_Start_7", {}, true},
      {[] { FirebaseManager::LevelStart(0, Log_Name_Event::Endless_Start); }, "Endless_Start0", {}, true},
      {[] { FirebaseManager::LevelEnd(7, Log_Name_Event::Level_Victory); }, "Level_Victory_7", {}, true},
      {[] { FirebaseManager::LevelEnd(3, Log_Name_Event::Level_Failed); }, "Level_Failed_3", {}, true},
      {[] { FirebaseManager::LevelEnd(0, Log_Name_Event::Endless_Complete); }, "Endless_Complete0", {}, true},
      {[] { FirebaseManager::LevelDie(4, "Level_Die_"); }, "Level_Die_4", {}, true},
      {[] { FirebaseManager::LogEventContinue("Use Reborn Item", 2); },
       "Continue_Level_7",
       {{"2", "Use Reborn Item"}},
       true},
      {[] { FirebaseManager::LogUserLevel(); }, "Level_User_3", {}, true},
      {[] { FirebaseManager::LogEventDieBelowMeter(100); },
       "Distance_Form 100m to 250m",
       {{"Form 100m to 250m", "1"}},
       false},
      {[] { FirebaseManager::LogEventDieByGround("Fire"); }, "Die_By_Ground_", {{"Fire", "Fire"}}, true},
      {[] { FirebaseManager::LogEventEarnBanana("Spin"); }, "Banana_Earn_Spin", {}, true},
      {[] { FirebaseManager::LogEventSpentBanana("Spin_100"); }, "Banana_Spent_Spin_100", {}, true},
      {[] { FirebaseManager::LogEventSessionTime_On_day("Over_5m"); }, "Session_Time_Day_Over_5m", {}, true},
      {[] { FirebaseManager::LogEventSessionTime_One_Game("Under_5m"); },
       "Session_Time_Game_Under_5m",
       {},
       true},
      {[] { FirebaseManager::LogEventSession_Open_Game("4"); }, "Session_Time_OpenGame_Day_4", {}, true},
  };
  // Reads the whole social file again on each call; a file that does not exist yet gives an empty
  // list. An entry without a value gets a null one, which is how the spending case is told apart
  // below.
  auto socialEvents = [&] {
    std::vector<std::pair<std::string, vp::Json>> events;
    std::ifstream in(dir_ / "social" / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
      vp::Json j = vp::Json::parse(line);
      events.emplace_back(j.at("event"), j.value("value", vp::Json()));
    }
    return events;
  };
  for (const Case& c : cases) {
    // Clearing also drops the property and login lines written at start-up, so exactly one line
    // must remain after the call. The social file is not cleared and keeps growing, hence the
    // count taken beforehand.
    ClearLog();
    const size_t socialBefore = socialEvents().size();
    c.call();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u) << c.event;
    EXPECT_EQ(lines[0]["event"], c.event);
    using Params = std::map<std::string, std::string>;
    // The whole map is compared, so an extra parameter fails as well as a missing one.
    EXPECT_EQ(lines[0]["params"].get<Params>(), c.params) << c.event;
    const auto social = socialEvents();
    if (c.social) {
      ASSERT_EQ(social.size(), socialBefore + 1) << c.event;
      EXPECT_EQ(social.back().first, c.event);
      // Spending is sent without a value; the others count 1.
      if (c.event.starts_with("Banana_Spent_"))
        EXPECT_TRUE(social.back().second.is_null()) << c.event;
      else
        EXPECT_EQ(social.back().second, 1) << c.event;
    } else {
      EXPECT_EQ(social.size(), socialBefore) << c.event << " is not a social event";
    }
  }
}

TEST_F(AnalyticsTest, NothingIsWrittenBeforeThePlayerAgrees) {
  // No manager yet: dropped.
  FirebaseManager::LogEventEarnBanana("Spin");
  FirebaseManager* m = StartManager(std::nullopt);
  // Initialisation finishes without an answer; being ready and being allowed to record are
  // separate states.
  ASSERT_TRUE(m->firebaseInitialized);
  EXPECT_FALSE(FirebaseManager::Consent().has_value());
  FirebaseManager::LogEventEarnBanana("Spin");
  EXPECT_FALSE(std::filesystem::exists(FirebaseManager::LogPath())) << "not asked yet: nothing on disk";
  FirebaseManager::SetConsent(false);
  FirebaseManager::LevelStart(1, Log_Name_Event::Level_Start);
  EXPECT_FALSE(std::filesystem::exists(FirebaseManager::LogPath())) << "declined: nothing on disk";
  std::ifstream social(dir_ / "social" / "events.jsonl");
  // A missing file reads as empty text, so the check below passes whether or not other social
  // entries exist.
  const std::string socialText(std::istreambuf_iterator<char>(social), {});
  EXPECT_EQ(socialText.find("Level_Start_1"), std::string::npos) << "nor its social twin";

  FirebaseManager::SetConsent(true);
  FirebaseManager::LevelStart(1, Log_Name_Event::Level_Start);
  const auto lines = Lines();
  // Agreeing writes the held-back property at once, and the level start follows it. The event
  // dropped earlier does not come back, and no login line appears.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["property"], "sign_up_method") << "the property start-up could not record";
  EXPECT_EQ(lines[0]["value"], "Google");
  EXPECT_EQ(lines[1]["event"], "Level_Start_1");

  // The answer is kept: a new launch records at once, and a withdrawal stops it again.
  vp::PrefStore::ResetShared();
  EXPECT_EQ(FirebaseManager::Consent(), std::optional<bool>(true));
  FirebaseManager::SetConsent(false);
  FirebaseManager::LevelStart(2, Log_Name_Event::Level_Start);
  // Still the two lines from before: withdrawing stops new entries but leaves the old ones in
  // place.
  EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(AnalyticsTest, StartUpWithConsentRecordsTheSignUpPropertyAndTheLogin) {
  StartManager(true);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["property"], "sign_up_method");
  EXPECT_EQ(lines[1]["event"], "login");
  // The sequence number rises in writing order; the rotation test uses it to find gaps.
  EXPECT_LT(lines[0]["seq"].get<int>(), lines[1]["seq"].get<int>());
}

TEST_F(AnalyticsTest, TheLogRotatesBySizeAndKeepsWholeLinesInOrder) {
  // Replaces the fixture's log before the manager starts, so the start-up lines go to the small
  // one too: files of at most 2000 bytes, two rotated ones kept.
  vp::Analytics::Install(std::make_unique<vp::LocalAnalytics>(2000, 2));
  StartManager(true);
  // Even at 40 bytes a line, 200 events make 8000 bytes, more than the 6000 that three files can
  // hold, so the oldest lines must be dropped.
  for (int i = 0; i < 200; ++i) FirebaseManager::LevelStart(i, Log_Name_Event::Level_Start);
  namespace fs = std::filesystem;
  ASSERT_TRUE(fs::exists(vp::LocalAnalytics::RotatedPath(1)));
  ASSERT_TRUE(fs::exists(vp::LocalAnalytics::RotatedPath(2)));
  EXPECT_FALSE(fs::exists(vp::LocalAnalytics::RotatedPath(3))) << "two generations kept";
  // Generation 2 is the oldest, then 1, then the current file; joining them in that order gives
  // the lines as they were written. A line cut in two by a rotation would fail to parse here.
  std::vector<vp::Json> all = Lines(vp::LocalAnalytics::RotatedPath(2));
  for (const auto& file : {vp::LocalAnalytics::RotatedPath(1), vp::LocalAnalytics::LogPath()}) {
    EXPECT_LE(fs::file_size(file), 2000u) << file;
    for (auto& j : Lines(file)) all.push_back(j);
  }
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.back()["event"], "Level_Start_199") << "the newest event is in the current file";
  // Checked across file borders as well, because the three files are already joined. The first
  // number is left open, since earlier lines have been rotated away.
  for (size_t i = 1; i < all.size(); ++i)
    EXPECT_EQ(all[i]["seq"].get<int>(), all[i - 1]["seq"].get<int>() + 1)
        << "no line lost inside the kept files";
}

}  // namespace
