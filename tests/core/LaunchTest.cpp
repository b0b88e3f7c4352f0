// Whole launches as the app makes them: the persistent managers start, frames run, the app quits.
#include "CoreFixture.h"
#include "core/DataManager.h"
#include "core/PersistentManagers.h"
#include "core/SaveID.h"
#include "core/SaveLoadData.h"

namespace {

namespace fs = std::filesystem;

class LaunchTest : public CoreFixture {
 protected:
  // Plays one whole app start on top of whatever the disk holds, so calling it twice in a test is
  // a restart. With quit set the app also gets the quit message; without it the launch stays
  // running and the test can act on it.
  void Launch(bool quit) {
    // The assignment below builds the new scope before it drops the old one, so without this reset
    // two engines would exist at once.
    engine_.reset();  // the previous launch ends before the next begins
    engine_ = std::make_unique<vp::EngineScope>();
    // The store is read again from disk before the managers start, so they see only what the
    // previous launch really wrote.
    Reopen();
    InstallPersistentManagers();
    vp::Engine::Get().StepSeconds(1);
    if (quit) vp::Engine::Get().SendApplicationQuit();
  }
  // Each key is read as a string, as an integer and as its "mh" check copy, because the keys
  // differ in type. An absent key gives "|-99|", so a key that appears, vanishes or changes shows
  // up when two maps are compared.
  std::map<std::string, std::string> Snapshot() {
    std::vector<std::string> keys = {SaveID::FirstOpenAppOnDay,
                                     SaveID::FreeSpin,
                                     SaveID::Reward,
                                     SaveID::SpecialSaled,
                                     SaveID::TimeQuitSpin,
                                     SaveID::TimeSpecialCDQuitGame,
                                     SaveID::canCDSpecial,
                                     SaveID::LastDayReward,
                                     SaveID::TimeOnDay,
                                     SaveID::NumberTimeUserPlayOnDay,
                                     SaveID::TimeOpenGame,
                                     SaveID::TimeQuitGame,
                                     SaveID::CodeLanguage,
                                     SaveID::Day_1,
                                     SaveID::ClearDaily,
                                     SaveID::NumberReward,
                                     SaveID::TotalCoin,
                                     SaveID::LevelData,
                                     SaveID::SoundSetting,
                                     SaveID::MusicSetting};
    std::map<std::string, std::string> out;
    for (const auto& k : keys)
      out[k] = vp::PrefStore::Get().GetString(k, "") + "|" +
               std::to_string(vp::PrefStore::Get().GetInt(k, -99)) + "|" +
               vp::PrefStore::Get().GetString(k + "mh", "");
    return out;
  }
};

TEST_F(LaunchTest, FirstLaunchWritesTheFirstLaunchState) {
  // The clock is fixed, and the 23 expected below for LastDayReward is the day of the month set
  // here.
  GameClock::SetNowSource([] { return GameClock::MakeLocal(2026, 12, 23, 9, 0); });
  Launch(false);
  Reopen();  // what reached the disk
  vp::PrefStore& s = vp::PrefStore::Get();
  EXPECT_EQ(s.GetString(SaveID::Reward), "true");
  EXPECT_EQ(s.GetString(SaveID::FreeSpin), "true");
  EXPECT_EQ(s.GetString(SaveID::SpecialSaled), "true");
  EXPECT_EQ(s.GetInt(SaveID::LastDayReward), 23);
  EXPECT_EQ(s.GetInt(SaveID::NumberTimeUserPlayOnDay), 1);
  EXPECT_TRUE(s.HasKey(SaveID::TimeOpenGame));
  EXPECT_EQ(s.GetString(SaveID::CodeLanguage), "EN");
  EXPECT_TRUE(fs::exists(DataManager::ModelPath(SaveID::SaveMissionOnGameModel)));
  EXPECT_TRUE(fs::exists(DataManager::ModelPath(SaveID::SaveObjectUnlockModel)));
  EXPECT_EQ(Modules::myFBController, DataManager::Instance->gameObject());
}

TEST_F(LaunchTest, SecondStartOnTheSameDayChangesOnlyTheOpenTime) {
  auto now = GameClock::MakeLocal(2026, 12, 23, 9, 0);
  // The lambda holds now by reference, so adding to now later moves the game clock without setting
  // a new source.
  GameClock::SetNowSource([&] { return now; });
  Launch(true);
  Reopen();
  auto before = Snapshot();
  // Three hours after 9:00 is noon, still the same day, so nothing that depends on a new day may
  // run.
  now += std::chrono::hours(3);
  Launch(false);
  Reopen();
  auto after = Snapshot();
  EXPECT_NE(before[SaveID::TimeOpenGame], after[SaveID::TimeOpenGame]);
  // The open time must differ, so it is taken out of both maps and everything else is compared in
  // one step, check copies included.
  before.erase(SaveID::TimeOpenGame);
  after.erase(SaveID::TimeOpenGame);
  EXPECT_EQ(before, after);
}

TEST_F(LaunchTest, QuitKeepsTheSavedProgressAndCountsTheDay) {
  auto now = GameClock::MakeLocal(2026, 12, 23, 9, 0);
  GameClock::SetNowSource([&] { return now; });
  Launch(false);
  Modules::totalCoin = 640;
  // Modules::totalCoin is only the copy in memory; this call puts the 640 into the store.
  SaveLoad::SaveTotalCoin();
  now += std::chrono::minutes(12);
  vp::Engine::Get().SendApplicationQuit();
  Launch(false);
  EXPECT_EQ(Modules::totalCoin, 640);
  // The clock moved 12 minutes between start and quit, which is 720 seconds. The day's count is 1
  // after the first launch and a second start leaves it alone, as the test above shows, so the 2
  // comes from the quit.
  EXPECT_EQ(vp::PrefStore::Get().GetInt(SaveID::TimeOnDay), 720);
  EXPECT_EQ(vp::PrefStore::Get().GetInt(SaveID::NumberTimeUserPlayOnDay), 2);
}

TEST_F(LaunchTest, PauseWritesThePlainKeysToDisk) {
  Launch(false);
  vp::PrefStore::Get().SetString(SaveID::Tutorial, SaveID::True);
  // SetString changes only the store in memory. The pause has to write it out, or Reopen would
  // lose the key and tutorial() would be true again.
  vp::Engine::Get().SendApplicationPause(true);
  Reopen();  // killed while paused
  EXPECT_FALSE(Modules::tutorial());
}

}  // namespace
