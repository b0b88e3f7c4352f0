// Saved progress across launches when the store is damaged, locked or tampered with: progress
// is reset only on a real first launch, values nobody read are never saved over, and a value
// that fails its check is set aside rather than lost.
#include <sqlite3.h>

#include <climits>
#include <fstream>
#include <random>

#include "CoreFixture.h"
#include "core/DataManager.h"
#include "core/PersistentManagers.h"
#include "core/SaveID.h"
#include "core/SaveLoadData.h"

namespace {

namespace fs = std::filesystem;

class SaveFaultsTest : public CoreFixture {
 protected:
  DataManager* Launch() { return LaunchGame(60); }
  void Quit() { vp::Engine::Get().SendApplicationQuit(); }
  InfoObject& Boar(DataManager* dm) { return dm->objectUnlockModel_Save.NewObjects.at(0); }
  fs::path StoreFile() const { return dir_ / "prefs.db"; }
  static void Spit(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  }
};

// Fresh data folder, a run unlocks the boar (state 2, saved at quit), the next start keeps it:
// the tutorial key was never written, and that no longer wipes the models.
TEST_F(SaveFaultsTest, TheBoarStaysUnlockedAcrossRestarts) {
  DataManager* dm = Launch();
  ASSERT_EQ(Boar(dm).Name, "OBJECT_BOAR_NAME");
  EXPECT_TRUE(Modules::tutorial());
  Boar(dm).state = OBJECT_STATE::Complete;
  dm->missonOnGameSave.missionLevels.at(1).missionInfos.at(0).State = MISSON_STATE::Rewarded;
  Quit();
  for (int launch = 0; launch < 2; ++launch) {
    dm = Launch();
    EXPECT_EQ(Boar(dm).state, OBJECT_STATE::Complete);
    EXPECT_EQ(dm->missonOnGameSave.missionLevels[1].missionInfos[0].State, MISSON_STATE::Rewarded);
    Quit();
  }
}

// A store that cannot be read is set aside (the store's own job); the models are kept.
TEST_F(SaveFaultsTest, AStoreThatCannotBeReadKeepsTheModels) {
  std::mt19937 rng(7);
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(rng());
  const fs::path elsewhere = dir_ / "elsewhere.db";
  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  const std::vector<Case> cases = {
      {"random bytes", [&] { Spit(StoreFile(), noise); }},
      {"truncated", [&] { fs::resize_file(StoreFile(), 100); }},
      {"empty", [&] { Spit(StoreFile(), ""); }},
      {"another program's table",
       [&] {
         fs::remove(StoreFile());
         sqlite3* db = nullptr;
         sqlite3_open(StoreFile().c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE scores (who TEXT, points INTEGER)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      {"a folder",
       [&] {
         fs::remove(StoreFile());
         fs::create_directories(StoreFile() / "inside");
       }},
      {"a link",
       [&] {
         fs::rename(StoreFile(), elsewhere);
         fs::create_symlink(elsewhere, StoreFile());
         Spit(elsewhere, noise);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    DataManager* dm = Launch();
    Boar(dm).state = OBJECT_STATE::Unlock;
    Quit();
    engine_.reset();
    Reopen();
    c.damage();
    dm = Launch();
    EXPECT_EQ(Boar(dm).state, OBJECT_STATE::Unlock);
    EXPECT_TRUE(LoggedError("prefs.db")) << "the store's trouble is logged";
    Quit();
  }
}

// The store is held locked by another program through the whole wait at start: the game runs
// on defaults, and nothing it saves lands over the values on disk that it never read.
TEST_F(SaveFaultsTest, ALockedStoreIsNeverSavedOver) {
  Launch();
  Modules::totalMagnet() = 3;
  Modules::totalProtect() = 2;
  SaveLoad::SaveTotalMagnet();
  SaveLoad::SaveTotalProtect();
  vp::PrefStore::Get().SetInt(SaveID::NumberTimeUserPlayOnDay, 3);
  Quit();
  engine_.reset();
  Reopen();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  const double oldWait = vp::PrefStore::lockWait();
  vp::PrefStore::SetLockWait(0.2);
  Launch();
  EXPECT_TRUE(vp::PrefStore::Get().unread());
  EXPECT_EQ(Modules::totalMagnet(), 0);
  // What the play page does with the counts it has.
  SaveLoad::SaveTotalMagnet();
  SaveLoad::SaveTotalProtect();
  sqlite3_close(other);
  SaveLoad::SaveTotalMagnet();
  Quit();
  vp::PrefStore::SetLockWait(oldWait);

  Launch();
  EXPECT_FALSE(vp::PrefStore::Get().unread());
  EXPECT_EQ(Modules::totalMagnet(), 3);
  EXPECT_EQ(Modules::totalProtect(), 2);
  // 3, counted up by the first launch's quit; the locked launch wrote nothing.
  EXPECT_EQ(vp::PrefStore::Get().GetInt(SaveID::NumberTimeUserPlayOnDay), 4);
}

// A guarded value edited by hand reads as its default (as it must), but it is logged and both
// copies are kept aside, so the save that follows does not erase what was there.
TEST_F(SaveFaultsTest, ATamperedValueIsSetAsideNotLost) {
  Launch();
  Modules::totalCoin = 150;
  SaveLoad::SaveTotalCoin();
  Quit();
  engine_.reset();
  Reopen();
  const std::string check = vp::PrefStore::Get().GetString(std::string(SaveID::TotalCoin) + "mh");
  vp::PrefStore::Get().SetString(SaveID::TotalCoin, "99999");
  ASSERT_TRUE(vp::PrefStore::Get().Save());

  errors_.clear();
  Launch();
  EXPECT_EQ(Modules::totalCoin, 0);
  EXPECT_TRUE(LoggedError("guarded value TotalCoin does not match its check copy"));
  Modules::totalCoin = 10;
  SaveLoad::SaveTotalCoin();
  Quit();

  errors_.clear();
  Launch();
  EXPECT_EQ(Modules::totalCoin, 10);
  EXPECT_TRUE(errors_.empty()) << errors_.front();  // set aside once, not at every start
  const std::string aside = SaveLoadData::AsideKey(SaveID::TotalCoin);
  EXPECT_EQ(vp::PrefStore::Get().GetString(aside), "99999");
  EXPECT_EQ(vp::PrefStore::Get().GetString(aside + "mh"), check);
}

// Stored counters at the top of their range stay there instead of overflowing.
TEST_F(SaveFaultsTest, CountersAtTheirLimitDoNotOverflow) {
  Launch();
  vp::PrefStore::Get().SetInt(SaveID::NumberTimeUserPlayOnDay, INT_MAX);
  vp::PrefStore::Get().SetInt(SaveID::TimeOnDay, INT_MAX);
  vp::PrefStore::Get().SetString(SaveID::TimeOpenGame,
                                 GameClock::ToText(GameClock::Now() - std::chrono::hours(24 * 365 * 80)));
  EXPECT_EQ(DataManager::TimeOnDay(), INT_MAX);
  DataManager::ReturnNumberOpenGameOnday();
  EXPECT_EQ(vp::PrefStore::Get().GetInt(SaveID::NumberTimeUserPlayOnDay), INT_MAX);
}

}  // namespace
