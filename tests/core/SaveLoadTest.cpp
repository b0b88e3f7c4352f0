/*
 * Checks how progress, flags, counters, level lists and the language code are saved and loaded.
 * Tables pair each key with its load and save functions, so the tests for a fresh install and for
 * a restart run over the same rows. Integers and flags are saved from a static field in Modules,
 * while counters are passed to their save function. Reopen stands for the restart: the loads after
 * it see only what is on disk. Values that are missing, altered or not numbers must fall back to
 * their defaults.
 */
#include <functional>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/SaveID.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "platform/core/Application.h"

namespace {

using SaveLoadTest = CoreFixture;

// One row per guarded integer. The save function takes no argument and stores what mirror points
// to, so a test sets the mirror first; load returns the stored value.
struct IntKey {
  const char* key;
  int (*load)();
  int* mirror;
  void (*save)();
};

// The guarded integers whose mirror is a plain field of Modules.
std::vector<IntKey> PlainMirrorInts() {
  return {{SaveID::TotalCoin, SaveLoad::LoadTotalCoin, &Modules::totalCoin, SaveLoad::SaveTotalCoin},
          {SaveID::LevelBird, SaveLoad::LoadLevelBird, &Modules::levelBird, SaveLoad::SaveLevelBird},
          {SaveID::ExpPlayer, SaveLoad::LoadExpPlayer, &Modules::expPlayer, SaveLoad::SaveExpPlayer},
          {SaveID::HighScore, SaveLoad::LoadHighScore, &Modules::highScore, SaveLoad::SaveHighScore}};
}

// Same pattern as IntKey for true and false values.
struct FlagKey {
  const char* key;
  bool (*load)();
  bool* mirror;
  void (*save)();
};

// Both table-driven tests take their flags from here, so a new flag is covered by adding one row.
std::vector<FlagKey> Flags() {
  return {
      {SaveID::FirstRecharge, SaveLoad::LoadFirstRecharge, &Modules::firstRecharge,
       SaveLoad::SaveFirstRecharge},
      {SaveID::GetFirstRecharge, SaveLoad::LoadGetFirstRecharge, &Modules::getFirstRecharge,
       SaveLoad::SaveGetFirstRecharge},
      {SaveID::RateApp, SaveLoad::LoadRateApp, &Modules::rateApp, SaveLoad::SaveRateApp},
      {SaveID::FirstTutorial, SaveLoad::LoadFirstTutorial, &Modules::firstTutorial,
       SaveLoad::SaveFirstTutorial},
      {SaveID::LuckyCharm, SaveLoad::LoadLuckyCharm, &Modules::luckyCharm, SaveLoad::SaveLuckyCharm},
      {SaveID::GoldenBanana, SaveLoad::LoadGoldenBanana, &Modules::goldenBanana, SaveLoad::SaveGoldenBanana},
      {SaveID::RemoveAds, SaveLoad::LoadRemoveAds, &Modules::removeAds, SaveLoad::SaveRemoveAds},
      {SaveID::MegaSale, SaveLoad::LoadMegaSale, &Modules::megaSale, SaveLoad::SaveMegaSale},
      {SaveID::WaterBounce, SaveLoad::LoadWaterBounce, &Modules::waterBounce, SaveLoad::SaveWaterBounce},
      {SaveID::AirBounce, SaveLoad::LoadAirBounce, &Modules::airBounce, SaveLoad::SaveAirBounce}};
}

// Counters have no field in Modules here: the value goes to save as its argument and comes back
// from load.
struct CounterKey {
  const char* key;
  int (*load)();
  void (*save)(int);
};

std::vector<CounterKey> Counters() {
  return {{SaveID::CollectStar, SaveLoad::LoadCollectStar, SaveLoad::SaveCollectStar},
          {SaveID::PassLevel, SaveLoad::LoadPassLevel, SaveLoad::SavePassLevel},
          {SaveID::CollectMagnet, SaveLoad::LoadCollectMagnet, SaveLoad::SaveCollectMagnet},
          {SaveID::CollectProtect, SaveLoad::LoadCollectProtect, SaveLoad::SaveCollectProtect},
          {SaveID::Collect2XBanana, SaveLoad::LoadCollect2XBanana, SaveLoad::SaveCollect2XBanana},
          {SaveID::RunMarathon, SaveLoad::LoadRunMarathon, SaveLoad::SaveRunMarathon},
          {SaveID::CollectFlying, SaveLoad::LoadCollectFlying, SaveLoad::SaveCollectFlying},
          {SaveID::RunFlying, SaveLoad::LoadRunFlying, SaveLoad::SaveRunFlying},
          {SaveID::CollectSkateboard, SaveLoad::LoadCollectSkateboard, SaveLoad::SaveCollectSkateboard},
          {SaveID::RunSkateboard, SaveLoad::LoadRunSkateboard, SaveLoad::SaveRunSkateboard},
          {SaveID::CollectRhino, SaveLoad::LoadCollectRhino, SaveLoad::SaveCollectRhino},
          {SaveID::RunRhino, SaveLoad::LoadRunRhino, SaveLoad::SaveRunRhino},
          {SaveID::CollectStupidBird, SaveLoad::LoadCollectStupidBird, SaveLoad::SaveCollectStupidBird},
          {SaveID::RunStupidBird, SaveLoad::LoadRunStupidBird, SaveLoad::SaveRunStupidBird}};
}

TEST_F(SaveLoadTest, FreshInstallReadsEveryDefault) {
  for (const IntKey& k : PlainMirrorInts()) EXPECT_EQ(k.load(), 0) << k.key;
  for (const FlagKey& k : Flags()) EXPECT_FALSE(k.load()) << k.key;
  for (const CounterKey& k : Counters()) EXPECT_EQ(k.load(), 0) << k.key;
  // The audio default is 1, so the fields start at 0 to show that the load sets them.
  Modules::soundSetting = Modules::musicSetting = 0;
  SaveLoad::LoadAudioSetting();
  EXPECT_EQ(Modules::soundSetting, 1);
  EXPECT_EQ(Modules::musicSetting, 1);
  const std::vector<int> levels = SaveLoad::LoadLevelData();
  ASSERT_EQ(levels.size(), 60u);
  EXPECT_EQ(levels[0], 0);
  EXPECT_EQ(std::count(levels.begin(), levels.end(), -1), 59);
  // The argument is the number of tasks, and with nothing stored it sets the length of the list.
  const std::vector<int> tasks = SaveLoad::LoadTaskState(88);
  ASSERT_EQ(tasks.size(), 88u);
  std::vector<int> open;
  for (int i = 0; i < 88; ++i)
    if (tasks[static_cast<size_t>(i)] == 1) open.push_back(i);
  // The fourteen open tasks are not evenly spaced: the steps are 9, 8, 7, 7, 7, 10 and then 5. A
  // change to the task list that moves these places has to change this list too.
  EXPECT_EQ(open, (std::vector<int>{0, 9, 17, 24, 31, 38, 48, 53, 58, 63, 68, 73, 78, 83}));
  // 74 zeros and 14 ones make up all 88 entries, so no other state occurs.
  EXPECT_EQ(std::count(tasks.begin(), tasks.end(), 0), 88 - 14);
}

TEST_F(SaveLoadTest, GuardedValuesSurviveARestart) {
  // Each key gets its own number, 17, 1017, 2017 and 3017, so two keys stored in each other's
  // place would be noticed.
  int value = 17;
  for (const IntKey& k : PlainMirrorInts()) {
    *k.mirror = value;
    k.save();
    value += 1000;
  }
  for (const FlagKey& k : Flags()) {
    *k.mirror = true;
    k.save();
  }
  // The counters get 3 to 16 in row order, all different and none equal to the default 0.
  int c = 3;
  for (const CounterKey& k : Counters()) k.save(c++);
  Modules::soundSetting = 0;
  Modules::musicSetting = 1;
  SaveLoad::SaveAudioSetting();
  Reopen();
  // The same sequence is run again, which works because the table gives its rows in the same order
  // each time.
  value = 17;
  for (const IntKey& k : PlainMirrorInts()) {
    EXPECT_EQ(k.load(), value) << k.key;
    value += 1000;
  }
  for (const FlagKey& k : Flags()) EXPECT_TRUE(k.load()) << k.key;
  c = 3;
  for (const CounterKey& k : Counters()) EXPECT_EQ(k.load(), c++) << k.key;
  SaveLoad::LoadAudioSetting();
  EXPECT_EQ(Modules::soundSetting, 0);
  EXPECT_EQ(Modules::musicSetting, 1);
  // Flags are stored as "1" / "0".
  Modules::rateApp = false;
  // Saving false after true must overwrite the stored flag, not leave the old "1" behind.
  SaveLoad::SaveRateApp();
  EXPECT_EQ(SaveLoadData::LoadData(SaveID::RateApp, true), "0");
  EXPECT_FALSE(SaveLoad::LoadRateApp());
}

TEST_F(SaveLoadTest, HandEditedBananasResetToZero) {
  Modules::totalCoin = 300;
  SaveLoad::SaveTotalCoin();
  // Only the plain copy is changed. The check copy still stands for 300, so the guarded load finds
  // no match and the coins read as 0, neither 999999 nor 300.
  vp::PrefStore::Get().SetString(SaveID::TotalCoin, "999999");
  vp::PrefStore::Get().Save();
  Reopen();
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 0);
}

TEST_F(SaveLoadTest, VerifiedButNonNumericValueReadsAsDefault) {
  // "abc" is saved with a proper check copy, so it passes the guard and fails only as a number.
  // The sound setting then falls back to its own default of 1, not to 0.
  SaveLoadData::SaveData(SaveID::HighScore, "abc", true);
  EXPECT_EQ(SaveLoad::LoadHighScore(), 0);
  SaveLoadData::SaveData(SaveID::SoundSetting, "x", true);
  SaveLoad::LoadAudioSetting();
  EXPECT_EQ(Modules::soundSetting, 1);
}

TEST_F(SaveLoadTest, LevelListIsCutOrExtendedToSixtyEntries) {
  struct Case {
    std::string stored;
    std::vector<int> head;
    // Counted over the whole list after loading, so it includes both the -1 entries that were
    // stored and those added to reach 60.
    size_t locked;  // entries of -1 expected in total
  };
  std::string sixtyFive;
  // Builds 65 entries, 62 threes and then 3 ones, with no semicolon before the first. Cutting at
  // 60 leaves only threes, so no entry is locked.
  for (int i = 0; i < 65; ++i) sixtyFive += (i ? ";" : "") + std::to_string(i < 62 ? 3 : 1);
  const Case cases[] = {
      {sixtyFive, {3, 3, 3}, 0},
      {"3;2;1;0;-1;-1;-1;-1;-1;-1", {3, 2, 1, 0, -1}, 56},
      {"2;-1;3", {2, -1, 3}, 58},
      {"1;;x;2", {1, -1, -1, 2}, 58},  // pieces that are not numbers stay locked
  };
  // For example "2;-1;3" has one locked entry and gets 57 more, which makes 58. In "1;;x;2" the
  // two unreadable pieces keep their places as -1, so the 2 stays at index 3; with 56 added that
  // is 58 as well.
  for (const Case& c : cases) {
    SaveLoadData::SaveData(SaveID::LevelData, c.stored, true);
    const std::vector<int> v = SaveLoad::LoadLevelData();
    ASSERT_EQ(v.size(), 60u) << c.stored;
    EXPECT_TRUE(std::equal(c.head.begin(), c.head.end(), v.begin())) << c.stored;
    EXPECT_EQ(static_cast<size_t>(std::count(v.begin(), v.end(), -1)), c.locked) << c.stored;
  }
}

TEST_F(SaveLoadTest, LevelListSaveIsSemicolonJoinedAndRoundTrips) {
  // The fresh list is 0 followed by -1 entries, so after the three changes the stored text goes on
  // with -1.
  std::vector<int> v = SaveLoad::FreshLevelData();
  v[0] = 3;
  v[1] = 2;
  v[2] = 0;
  SaveLoad::SaveLevelData(v);
  // The first 11 characters hold five entries, and the format shows no spaces and no leading
  // semicolon.
  EXPECT_EQ(vp::PrefStore::Get().GetString(SaveID::LevelData).substr(0, 11), "3;2;0;-1;-1");
  Reopen();
  EXPECT_EQ(SaveLoad::LoadLevelData(), v);
}

TEST_F(SaveLoadTest, TaskStatesShorterThanTheListSetOnlyWhatTheyHave) {
  // Unlike the level list, a short task list is not filled up: four saved states come back as four
  // even though 88 are asked for. A caller must not index past the size it gets.
  SaveLoad::SaveTaskState({3, 1, 0, 2});
  Reopen();
  EXPECT_EQ(SaveLoad::LoadTaskState(88), (std::vector<int>{3, 1, 0, 2}));
  // Two states more than asked for are cut off on loading, so the result never exceeds the given
  // count here.
  std::vector<int> full(90, 2);
  SaveLoad::SaveTaskState(full);
  EXPECT_EQ(SaveLoad::LoadTaskState(88).size(), 88u);
}

TEST_F(SaveLoadTest, LanguageCodeComesFromTheDeviceOnFirstLaunch) {
  struct Case {
    const char* system;
    const char* code;
  } cases[] = {{"Vietnamese", "VN"}, {"English", "US"}, {"Klingon", "EN"}, {"Unknown", "EN"}};
  for (const Case& c : cases) {
    // A stored code wins over the device language, so the code saved by the previous case must go
    // first.
    vp::PrefStore::Get().DeleteAll();
    // The lambda refers to the loop variable c, so it is valid only during this round; it is
    // replaced before the next load.
    SaveLoad::systemLanguage = [&] { return std::string(c.system); };
    EXPECT_EQ(SaveLoad::LoadCodeLanguage(), c.code) << c.system;
    EXPECT_EQ(Modules::codeLanguage, c.code);
    // The test does not save, so the code can be on disk only if LoadCodeLanguage wrote it itself.
    Reopen();
    EXPECT_EQ(vp::PrefStore::Get().GetString(SaveID::CodeLanguage), c.code) << "saved at once";
    // The language code is stored without the guard, so it has no check copy.
    EXPECT_FALSE(vp::PrefStore::Get().HasKey(std::string(SaveID::CodeLanguage) + "mh"));
  }
  // Once saved, the stored choice wins over the device.
  SaveLoad::systemLanguage = [] { return std::string("Vietnamese"); };
  // The last round stored "EN" for an unknown language, and that must now hold although the device
  // says Vietnamese.
  EXPECT_EQ(SaveLoad::LoadCodeLanguage(), "EN");
}

TEST(SaveLoadCodes, CountryCodesOfSystemLanguages) {
  // Several languages may share a code: both Chinese names give "CN", Basque and English give
  // "US". Names without a country of their own, such as Esperanto or an empty name, give "EN",
  // which is therefore different from the code for English.
  const std::pair<const char*, const char*> cases[] = {{"Afrikaans", "ZA"},  {"Basque", "US"},
                                                       {"English", "US"},    {"Catalan", "ES"},
                                                       {"Chinese", "CN"},    {"ChineseTraditional", "CN"},
                                                       {"Czech", "HK"},      {"Greek", "JR"},
                                                       {"Faroese", "FU"},    {"SerboCroatian", "SP"},
                                                       {"Vietnamese", "VN"}, {"Unknown", "EN"},
                                                       {"Esperanto", "EN"},  {"", "EN"}};
  for (auto [lang, code] : cases) EXPECT_EQ(SaveLoad::ToCountryCode(lang), code) << lang;
  // The size is pinned as well, so adding or removing a language must be done here too.
  EXPECT_EQ(SaveLoad::COUTRY_CODES().size(), 43u);
}

TEST_F(SaveLoadTest, DeviceLanguageIsReadFromThePlatform) {
  const std::pair<const char*, const char*> cases[] = {{"vi", "VN"}, {"en", "US"}, {"de", "DE"},
                                                       {"zh", "CN"}, {"xx", "EN"}, {"", "EN"}};
  // Other tests replace this static function, so the one that asks the platform is put back first.
  SaveLoad::systemLanguage = SaveLoad::DefaultSystemLanguage;
  for (auto [iso, code] : cases) {
    // The two-letter code is turned into a language name and that into a country code: "vi"
    // becomes Vietnamese, then "VN". An unknown or empty code ends as "EN".
    vp::Application::SetSystemLanguage(iso);
    // Without this the code stored in the first round would be returned in all the later ones.
    vp::PrefStore::Get().DeleteAll();
    EXPECT_EQ(SaveLoad::LoadCodeLanguage(), code) << iso;
  }
  // The platform language is shared by the whole process, so it is set to English again for the
  // tests that follow.
  vp::Application::SetSystemLanguage("en");
}

}  // namespace
