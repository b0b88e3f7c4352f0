/*
 * Takes the saved keys through export, validation and import, and checks that a document is either
 * applied whole or refused whole. The tests save some progress through the game's own calls, edit
 * the JSON that Export returns and pass it to Import. They then reopen the store, so that the
 * checks read what was stored. Guarded keys have a check copy and fall back to a default when it
 * does not fit, while plain keys are written straight to the store and export as null when absent.
 * An accepted import first leaves a dated backup of the old store, which a refused one must not
 * do.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/SaveID.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "core/SaveTransfer.h"

namespace {

namespace fs = std::filesystem;
using vp::Json;

// The store and its backups lie directly in the fixture's folder dir_, which is where Backups()
// looks for them.
class SaveTransferTest : public CoreFixture {
 protected:
  vp::PrefStore& Store() { return vp::PrefStore::Get(); }

  // A save in progress: bananas, stars of the first levels, a flag, a few plain keys.
  void SaveSomeProgress() {
    // SaveTotalCoin takes no argument: it saves the amount held in Modules::totalCoin, so that has
    // to be set first.
    Modules::totalCoin = 1234;
    SaveLoad::SaveTotalCoin();
    std::vector<int> levels = SaveLoad::FreshLevelData();
    // Entry i belongs to level i + 1 and holds its stars. Entries not set here keep the fresh
    // value, which is -1 for a locked level.
    levels[0] = 3, levels[1] = 2, levels[2] = 0;
    SaveLoad::SaveLevelData(levels);
    SaveLoad::SaveFlag(SaveID::RemoveAds, true);
    SaveLoad::SaveInt(SaveID::LevelMagnet, 4);
    // These are plain keys without a check copy, so they go to the store directly and not through
    // SaveLoad.
    Store().SetString(SaveID::FreeSpin, SaveID::True);
    Store().SetInt(SaveID::TimeSpinCD, 120);
    Store().SetString(SaveID::TimeOpenGame, GameClock::ToText(GameClock::MakeLocal(2026, 12, 31, 23, 59, 1)));
    Store().Save();
  }

  // rfind with position 0 matches only at the start of the name, so the store file itself and
  // other files in the folder are not counted.
  std::vector<fs::path> Backups() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind("prefs.db.backup-", 0) == 0) out.push_back(e.path());
    return out;
  }
};

// Checks a store that was never written, then one with progress. The document lists every known
// key in both cases, so its size does not depend on what has been saved.
TEST_F(SaveTransferTest, ExportShowsEveryKeyAsTheGameReadsIt) {
  Json fresh = SaveTransfer::Export();
  EXPECT_EQ(fresh["format"], 1);
  EXPECT_EQ(fresh["keys"].size(), SaveTransfer::KeyNames().size());
  EXPECT_EQ(fresh["keys"]["TotalCoin"], 0);
  EXPECT_EQ(fresh["keys"]["LevelData"], Json(SaveLoad::FreshLevelData()));
  EXPECT_EQ(fresh["keys"]["TaskData"], Json(SaveLoad::FreshTaskState(88)));
  EXPECT_EQ(fresh["keys"]["SoundSetting"], 1) << "sound is on unless saved off";
  EXPECT_EQ(fresh["keys"]["RemoveAds"], false);
  EXPECT_TRUE(fresh["keys"]["FreeSpin"].is_null()) << "a plain key never written";
  EXPECT_TRUE(fresh["keys"]["CodeLanguage"].is_null());
  // A key that was never written is not a damaged one, so a fresh store has nothing to mark.
  EXPECT_FALSE(fresh.contains("unverified"));

  SaveSomeProgress();
  Json doc = SaveTransfer::Export();
  EXPECT_EQ(doc["keys"]["TotalCoin"], 1234);
  EXPECT_EQ(doc["keys"]["LevelData"][0], 3);
  EXPECT_EQ(doc["keys"]["LevelData"][1], 2);
  EXPECT_EQ(doc["keys"]["LevelData"][3], -1);
  EXPECT_EQ(doc["keys"]["LevelData"].size(), 60u);
  EXPECT_EQ(doc["keys"]["RemoveAds"], true);
  EXPECT_EQ(doc["keys"]["LevelMagnet"], 4);
  EXPECT_EQ(doc["keys"]["FreeSpin"], "true");
  EXPECT_EQ(doc["keys"]["TimeSpinCD"], 120);
  EXPECT_FALSE(doc.contains("unverified"));
}

// Damages four keys behind the game's back and expects the export to show what the game would
// load, with the raw text and the reason kept under "unverified".
TEST_F(SaveTransferTest, ATamperedGuardedKeyReadsAsItsDefaultAndIsMarked) {
  SaveSomeProgress();
  struct Case {
    const char* key;
    std::function<void()> tamper;
    Json reads;
    const char* why;
    const char* stored;
  };
  // The check copy of a guarded key is stored under its name plus "mh", and deleting it is enough
  // to make the value count as unverified. In the reads column nullptr means JSON null; in the
  // stored column it means the raw text is not compared.
  const Case cases[] = {
      {SaveID::TotalCoin, [&] { Store().SetString(SaveID::TotalCoin, "999999"); }, 0,
       "check copy does not match", "999999"},
      {SaveID::LevelData, [&] { Store().DeleteKey(std::string(SaveID::LevelData) + "mh"); },
       SaveLoad::FreshLevelData(), "check copy is missing", nullptr},
      {SaveID::RemoveAds, [&] { Store().SetString(SaveID::RemoveAds, "1x"); }, false,
       "check copy does not match", "1x"},
      // A plain integer key written as text: the game reads 0.
      {SaveID::TimeSpinCD, [&] { Store().SetString(SaveID::TimeSpinCD, "soon"); }, nullptr, "stored as text",
       "soon"},
  };
  // All four are damaged together, so each mark has to be found independently of the others.
  for (const Case& c : cases) c.tamper();
  Store().Save();
  Reopen();
  Json doc = SaveTransfer::Export();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(doc["keys"][c.key], c.reads);
    ASSERT_TRUE(doc["unverified"].contains(c.key));
    EXPECT_NE(doc["unverified"][c.key]["why"].get<std::string>().find(c.why), std::string::npos);
    if (c.stored) {
      EXPECT_EQ(doc["unverified"][c.key]["stored"], c.stored);
    }
  }
  EXPECT_EQ(doc["unverified"].size(), std::size(cases)) << "the untouched keys verify";
  EXPECT_EQ(doc["keys"]["LevelMagnet"], 4);
}

// Changes, clears and leaves out keys in one document and imports it over a store with other
// values. Every value must then match the document, with the old state still readable in the
// backup.
TEST_F(SaveTransferTest, ImportReplacesTheWholeStateInOneGoAndKeepsTheOldStore) {
  SaveSomeProgress();
  // A value other than the default is needed here, or the reset of the left-out key could not be
  // seen.
  SaveLoad::SaveInt(SaveID::HighScore, 777);
  Store().SetString("NotASavedStateKey", "kept");  // another part's key: not ours to replace
  Store().Save();
  Json doc = SaveTransfer::Export();
  doc["keys"]["TotalCoin"] = 5000;
  doc["keys"]["LevelData"][1] = 3;
  doc["keys"]["LevelData"][2] = 1;
  doc["keys"]["Tutorial"] = true;
  // Null on a plain key removes it from the store, as the HasKey check below confirms.
  doc["keys"]["FreeSpin"] = nullptr;
  doc["keys"]["NumberSpin"] = 300;
  // The later date comes first on purpose: the text must come back exactly as given, without being
  // sorted.
  doc["keys"][SaveID::DailyCalendarPaid] = "2027-01-02,2027-01-01";
  doc["keys"][SaveID::SpinPrizePending] = 300;
  doc["keys"].erase(SaveID::HighScore);  // left out: back to its default

  GameClock::SetNowSource([] { return GameClock::MakeLocal(2027, 1, 2, 9, 8, 7); });
  SaveTransfer::ImportResult r = SaveTransfer::Import(doc);
  ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
  EXPECT_EQ(r.backup.filename(), "prefs.db.backup-20270102-090807");
  Reopen();  // as the next launch reads it

  // The game's own loads verify every imported value.
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 5000);
  EXPECT_EQ(SaveLoad::LoadLevelData()[1], 3);
  EXPECT_TRUE(SaveLoad::LoadFirstTutorial());
  EXPECT_EQ(SaveLoad::LoadHighScore(), 0);
  EXPECT_FALSE(Store().HasKey(SaveID::FreeSpin));
  EXPECT_EQ(Store().GetInt(SaveID::NumberSpin), 300);
  EXPECT_EQ(Store().GetString("NotASavedStateKey"), "kept");
  Json again = SaveTransfer::Export();
  // The key was left out of the import, but an export lists every key, so its default is added
  // before the two are compared.
  doc["keys"][SaveID::HighScore] = 0;
  EXPECT_EQ(again["keys"], doc["keys"]);
  EXPECT_FALSE(again.contains("unverified"));

  // The backup is a whole store holding the old state, and a second import the same second
  // keeps its own.
  {
    // The backup opens as an ordinary store. The inner block closes it again before the next
    // import runs.
    vp::PrefStore old(r.backup);
    EXPECT_EQ(old.GetString(SaveID::TotalCoin), "1234");
    EXPECT_EQ(old.GetString(SaveID::HighScore), "777");
    EXPECT_EQ(old.GetString(SaveID::FreeSpin), "true");
  }
  SaveTransfer::ImportResult second = SaveTransfer::Import(again);
  ASSERT_TRUE(second.ok);
  EXPECT_EQ(second.backup.filename(), "prefs.db.backup-20270102-090807-2");
  EXPECT_EQ(Backups().size(), 2u);
}

// Runs one bad document per case through Validate and Import and compares the whole export
// afterwards, so that even a single key written before the refusal would show.
TEST_F(SaveTransferTest, AFileWithAnyBadPartIsRefusedWholeAndChangesNothing) {
  SaveSomeProgress();
  const Json before = SaveTransfer::Export();
  // Every case also raises the bananas, so a partial import would show.
  Json good = before;
  good["keys"]["TotalCoin"] = 5000;
  ASSERT_TRUE(SaveTransfer::Validate(good).empty());
  struct Case {
    const char* what;
    std::function<void(Json&)> spoil;
    const char* expect;
  };
  // Only the first error is compared, by part of its text. 3000000000 lies above the 32-bit
  // maximum of 2147483647 and would turn negative if cut down. 2027-02-30 has the right form but
  // is no real day, so checking the pattern alone would let it pass.
  const Case cases[] = {
      {"newer format", [](Json& d) { d["format"] = 2; }, "format 2 is not one this game reads"},
      {"no format", [](Json& d) { d.erase("format"); }, "format is missing"},
      {"format as text", [](Json& d) { d["format"] = "1"; }, "format \"1\""},
      {"no keys", [](Json& d) { d.erase("keys"); }, "keys is missing"},
      {"unknown field", [](Json& d) { d["comment"] = "mine"; }, "unknown field \"comment\""},
      {"unknown key", [](Json& d) { d["keys"]["TotalCoins"] = 5; }, "keys.TotalCoins: not a key"},
      {"text for a number", [](Json& d) { d["keys"]["TotalCoin"] = "12"; },
       "keys.TotalCoin: expects an integer"},
      {"fraction", [](Json& d) { d["keys"]["TotalCoin"] = 12.5; }, "keys.TotalCoin: expects an integer"},
      {"negative bananas", [](Json& d) { d["keys"]["TotalCoin"] = -5; },
       "keys.TotalCoin: -5 is out of range"},
      {"past 32 bits", [](Json& d) { d["keys"]["TotalCoin"] = 3000000000LL; }, "out of range"},
      {"upgrade past 5", [](Json& d) { d["keys"]["LevelMagnet"] = 6; },
       "keys.LevelMagnet: 6 is out of range (0 to 5)"},
      {"number for a flag", [](Json& d) { d["keys"]["RemoveAds"] = 1; },
       "keys.RemoveAds: expects true or false"},
      {"sound 2", [](Json& d) { d["keys"]["SoundSetting"] = 2; }, "keys.SoundSetting: 2 is out of range"},
      {"59 levels", [](Json& d) { d["keys"]["LevelData"].erase(0); }, "keys.LevelData: expects 60 entries"},
      {"4 stars", [](Json& d) { d["keys"]["LevelData"][1] = 4; },
       "keys.LevelData: entry 1: 4 is out of range"},
      {"task state 7", [](Json& d) { d["keys"]["TaskData"][0] = 7; }, "keys.TaskData: entry 0"},
      {"null for a guarded key", [](Json& d) { d["keys"]["HighScore"] = nullptr; },
       "keys.HighScore: expects an integer"},
      {"plain flag word", [](Json& d) { d["keys"]["FreeSpin"] = "yes"; }, "keys.FreeSpin: expects \"true\""},
      {"date", [](Json& d) { d["keys"]["TimeOpenGame"] = "yesterday"; },
       "keys.TimeOpenGame: \"yesterday\" is not a date"},
      {"language", [](Json& d) { d["keys"]["CodeLanguage"] = "XX"; },
       "keys.CodeLanguage: \"XX\" is not a language"},
      {"day of month", [](Json& d) { d["keys"]["LastdayReward"] = 32; },
       "keys.LastdayReward: 32 is out of range"},
      {"paid dates", [](Json& d) { d["keys"]["DailyCalendarPaid"] = "2027-01-02,2027-02-30"; },
       "keys.DailyCalendarPaid: expects dates"},
      {"bananas owed below 0", [](Json& d) { d["keys"]["SpinPrizePending"] = -300; },
       "keys.SpinPrizePending: -300 is out of range"},
      {"not an object", [](Json& d) { d = Json::array({1}); }, "not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy per case, which also allows the last case to replace the document with a list.
    Json doc = good;
    c.spoil(doc);
    const std::vector<std::string> errors = SaveTransfer::Validate(doc);
    // errors[0] is read next, so an empty list has to end the test first.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find(c.expect), std::string::npos) << errors[0];
    SaveTransfer::ImportResult r = SaveTransfer::Import(doc);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errors, errors);
    Reopen();
    EXPECT_EQ(SaveTransfer::Export(), before);
  }
  EXPECT_TRUE(Backups().empty()) << "a refused file does not touch the store, not even to copy it";
  // Every problem is listed, not just the first.
  Json two = good;
  // One value out of range and one unknown key: two unrelated problems, so two entries.
  two["keys"]["TotalCoin"] = -1;
  two["keys"]["Bananas"] = 3;
  EXPECT_EQ(SaveTransfer::Validate(two).size(), 2u);
}

}  // namespace
