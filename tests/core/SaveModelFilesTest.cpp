// The mission and ride model files in the saved-state export and import: they travel with the
// keys, are checked whole with them, and a file written before they were exported leaves them be.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/DataManager.h"
#include "core/SaveID.h"
#include "core/SaveLoad.h"
#include "core/SaveModelFiles.h"
#include "core/SaveTransfer.h"

namespace {

namespace fs = std::filesystem;
using vp::Json;

// The tests run a real DataManager on a temporary data folder, so the model files they compare are
// the ones the game's own save writes. File() resolves a model against the current data folder,
// which means that after MoveTo the same call names another machine's file.
class SaveModelFilesTest : public CoreFixture {
 protected:
  // The game's data manager on the current data folder, with the real catalogue.
  DataManager* Manager() {
    // The earlier manager is removed at once, before the new one is added, so
    // DataManager::Instance does not keep pointing at a manager whose models were edited earlier
    // in the test.
    if (DataManager::Instance) vp::Engine::Get().DestroyImmediate(DataManager::Instance->gameObject());
    return vp::Engine::Get().CreateGameObject("Managers")->AddComponent<DataManager>();
  }
  // Another machine: its own data folder and store.
  void MoveTo(const fs::path& folder) {
    if (DataManager::Instance) vp::Engine::Get().DestroyImmediate(DataManager::Instance->gameObject());
    // The shared store is dropped along with the manager, otherwise the next PrefStore::Get()
    // would go on using the store of the folder being left.
    vp::PrefStore::ResetShared();
    vp::Paths::SetDataDir(folder);
  }

  // Past the tutorial, two rides unlocked (one presented), missions of levels 1 and 2 done.
  void PlayAWhile() {
    vp::PrefStore::Get().SetString(SaveID::Tutorial, SaveID::True);
    Modules::totalCoin = 1234;
    SaveLoad::SaveTotalCoin();
    vp::PrefStore::Get().Save();
    // LoadData is not called here: the states are set on the lists a new manager already holds,
    // and SaveData then writes them out as the model files.
    DataManager* dm = Manager();
    // at() throws if the catalogue is shorter than the test assumes, where [] would write past the
    // end of the list.
    dm->objectUnlockModel_Save.NewObjects.at(0).state = OBJECT_STATE::Unlock;
    dm->objectUnlockModel_Save.NewObjects.at(4).state = OBJECT_STATE::Complete;
    dm->missonOnGameSave.missionLevels.at(0).missionInfos.at(0).State = MISSON_STATE::Rewarded;
    dm->missonOnGameSave.missionLevels.at(1).missionInfos.at(2).State = MISSON_STATE::Reward;
    dm->SaveData();
  }

  static fs::path File(const char* model) { return DataManager::ModelPath(model); }
  static std::string Text(const fs::path& p) { return vp::ReadFile(p).value_or("<none>"); }
  // Every backup copy in the data folder and its model folder.
  static std::vector<fs::path> Copies() {
    std::vector<fs::path> out;
    // The iteration does not descend into subfolders, so the model folder is listed beside the
    // data folder: the store's backups lie in one, the model copies in the other.
    for (const fs::path& folder :
         {vp::Paths::DataDir(), File(SaveID::SaveMissionOnGameModel).parent_path()}) {
      // With an error_code a folder that does not exist gives an empty range instead of an
      // exception.
      std::error_code ec;
      for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().filename().string().find(".backup-") != std::string::npos) out.push_back(e.path());
    }
    return out;
  }
  // Looks for the temporary ".import-tmp" copies that an import writes before it replaces a model.
  // Unlike Copies, it opens the folder without an error_code and throws if the folder is missing,
  // so call it only after models have been saved.
  static bool StagedLeft() {
    for (const auto& e : fs::directory_iterator(File(SaveID::SaveMissionOnGameModel).parent_path()))
      if (e.path().filename().string().find(".import-tmp") != std::string::npos) return true;
    return false;
  }
};

// Follows one save through the whole trip: export, text file, import on a second data folder, then
// a load by the game. The laptop is given different data first, so that an import that did nothing
// could not pass.
TEST_F(SaveModelFilesTest, RideUnlocksAndMissionStatesMoveToAnotherMachine) {
  PlayAWhile();
  // The texts are read before MoveTo, because afterwards File() points into the laptop's folder.
  const std::string missionText = Text(File(SaveID::SaveMissionOnGameModel));
  const std::string rideText = Text(File(SaveID::SaveObjectUnlockModel));
  Json doc = SaveTransfer::Export();
  EXPECT_FALSE(doc.contains("unverified"));
  // Enums travel as their integers: the Unlock set in PlayAWhile appears as 1, and the mission's
  // Rewarded further down as 2.
  EXPECT_EQ(doc["models"]["SaveObjectUnlockModel"]["NewObjects"][0]["state"], 1);
  EXPECT_EQ(doc["models"]["SaveObjectUnlockModel"]["NewObjects"][4]["Name"], "OBJECT_RHINO_NAME");
  EXPECT_EQ(doc["models"]["SaveMissionOnGameModel"]["missionLevels"][0]["missionInfos"][0]["State"], 2);
  // All 60 levels are exported, not just the two that were played.
  EXPECT_EQ(doc["models"]["SaveMissionOnGameModel"]["missionLevels"].size(), 60u);

  // What --export-save writes (one level or ride a line) reads back as the same document.
  const fs::path written = dir_ / "progress.json";
  // An empty first argument means nothing is imported; the second is the path to write to, and 0
  // reports success.
  ASSERT_EQ(SaveTransfer::RunCommandLine("", written.string()), 0);
  EXPECT_EQ(vp::Json::parse(Text(written)), doc);

  // The laptop has launched once: fresh model files of its own.
  MoveTo(dir_ / "laptop");
  // On the empty folder LoadData leaves fresh model files behind, which the import must later back
  // up.
  Manager()->LoadData();
  vp::PrefStore::Get().SetInt(SaveID::TimeSpinCD, 5);
  vp::PrefStore::Get().Save();
  const std::string laptopRides = Text(File(SaveID::SaveObjectUnlockModel));
  // If both machines held the same ride text, the comparisons after the import would prove
  // nothing.
  ASSERT_NE(laptopRides, rideText);

  // The backup suffix comes from this clock: 2027-01-02 09:08:07 becomes 20270102-090807. It stays
  // fixed for the rest of the test, which is what makes the second import fall in the same second.
  GameClock::SetNowSource([] { return GameClock::MakeLocal(2027, 1, 2, 9, 8, 7); });
  SaveTransfer::ImportResult r = SaveTransfer::Import(vp::Json::parse(Text(written)));
  ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
  // The files are the ones the game wrote at home, byte for byte, written through a staged copy.
  EXPECT_EQ(Text(File(SaveID::SaveMissionOnGameModel)), missionText);
  EXPECT_EQ(Text(File(SaveID::SaveObjectUnlockModel)), rideText);
  EXPECT_FALSE(StagedLeft());
  // The old files are kept with the store's backup, under the same suffix.
  ASSERT_EQ(r.modelBackups.size(), 2u);
  EXPECT_EQ(r.backup.filename(), "prefs.db.backup-20270102-090807");
  EXPECT_EQ(r.modelBackups[1].filename(), "SaveObjectUnlockModel.dat.backup-20270102-090807");
  EXPECT_EQ(Text(r.modelBackups[1]), laptopRides);

  // The next launch on the laptop loads them through the game's own path.
  vp::PrefStore::ResetShared();
  // With the shared store reset and a new manager, the values below can come only from what the
  // import put on disk.
  DataManager* dm = Manager();
  dm->LoadData();
  EXPECT_EQ(dm->objectUnlockModel_Save.NewObjects[0].state, OBJECT_STATE::Unlock);
  EXPECT_EQ(dm->objectUnlockModel_Save.NewObjects[4].state, OBJECT_STATE::Complete);
  // Ride 1 was never touched at home, so it shows that the untouched entries arrive unchanged too.
  EXPECT_EQ(dm->objectUnlockModel_Save.NewObjects[1].state, OBJECT_STATE::Locked);
  EXPECT_EQ(dm->missonOnGameSave.missionLevels[0].missionInfos[0].State, MISSON_STATE::Rewarded);
  EXPECT_EQ(dm->missonOnGameSave.missionLevels[1].missionInfos[2].State, MISSON_STATE::Reward);
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 1234);

  // A second import in the same second keeps its own copies, none overwritten.
  SaveTransfer::ImportResult again = SaveTransfer::Import(doc);
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(again.modelBackups[0].filename(), "SaveMissionOnGameModel.dat.backup-20270102-090807-2");
  // Each import keeps three files, the store and two models, and two imports make six.
  EXPECT_EQ(Copies().size(), 6u);
}

// Spoils one spot of an otherwise valid document per case and expects a single error naming the
// exact path. After each refusal the store and both model files must be as they were.
TEST_F(SaveModelFilesTest, ABadModelRefusesTheWholeFileAndChangesNothing) {
  PlayAWhile();
  const Json before = SaveTransfer::Export();
  const std::string missionText = Text(File(SaveID::SaveMissionOnGameModel));
  const std::string rideText = Text(File(SaveID::SaveObjectUnlockModel));
  // Every case also changes the bananas and a ride, so a partial import would show.
  Json good = before;
  good["keys"]["TotalCoin"] = 5000;
  good["models"]["SaveObjectUnlockModel"]["NewObjects"][1]["state"] = 2;
  // The base document has to pass on its own, so that the one error in each case can come only
  // from its spoil step.
  ASSERT_TRUE(SaveTransfer::Validate(good).empty());
  // The explicit Json& return type matters: without it the lambda would return a copy, and the
  // spoil steps would edit that copy instead of the document.
  auto ride = [](Json& d) -> Json& { return d["models"]["SaveObjectUnlockModel"]["NewObjects"][0]; };
  auto mission = [](Json& d) -> Json& {
    return d["models"]["SaveMissionOnGameModel"]["missionLevels"][0]["missionInfos"][0];
  };
  const std::string rideAt = "models.SaveObjectUnlockModel.NewObjects[0].";
  const std::string missionAt = "models.SaveMissionOnGameModel.missionLevels[0].missionInfos[0].";
  struct Case {
    const char* what;
    std::function<void(Json&)> spoil;
    std::string expect;
  };
  // The expected text is searched for inside the message, so some entries give only its beginning.
  // 4294967298 is 2^32 + 2: cut to 32 bits it would become 2, a valid state, so the range must be
  // checked on the full number. In the same way 1.5 must not be rounded to a valid 1.
  const Case cases[] = {
      {"ride state 3", [&](Json& d) { ride(d)["state"] = 3; }, rideAt + "state: 3 is out of range (0 to 2)"},
      {"ride state as text", [&](Json& d) { ride(d)["state"] = "1"; }, rideAt + "state: expects an integer"},
      {"ride type 7", [&](Json& d) { ride(d)["type"] = 7; }, rideAt + "type: 7 is out of range (0 to 6)"},
      {"ride name a number", [&](Json& d) { ride(d)["Name"] = 5; }, rideAt + "Name: expects a text"},
      {"mission state -1", [&](Json& d) { mission(d)["State"] = -1; },
       missionAt + "State: -1 is out of range"},
      {"mission state 1.5", [&](Json& d) { mission(d)["State"] = 1.5; },
       missionAt + "State: expects an integer"},
      {"mission state past 32 bits", [&](Json& d) { mission(d)["State"] = 4294967298LL; },
       missionAt + "State: 4294967298 is out of range"},
      {"mission type 43", [&](Json& d) { mission(d)["TYPE"] = 43; }, missionAt + "TYPE: 43 is out of range"},
      {"reward type 5", [&](Json& d) { mission(d)["ItemRewards"][0]["TYPE"] = 5; },
       missionAt + "ItemRewards[0].TYPE: 5 is out of range"},
      {"negative need", [&](Json& d) { mission(d)["numberNeed"] = -3; }, missionAt + "numberNeed: -3"},
      {"state left out", [&](Json& d) { mission(d).erase("State"); }, missionAt + "State: missing"},
      {"misspelt field", [&](Json& d) { mission(d)["Stae"] = 2; }, missionAt + "Stae: not a field"},
      {"level 0", [](Json& d) { d["models"]["SaveMissionOnGameModel"]["missionLevels"][0]["level"] = 0; },
       "missionLevels[0].level: 0 is out of range (1 to 60)"},
      {"a level that is a number",
       [](Json& d) { d["models"]["SaveMissionOnGameModel"]["missionLevels"][3] = 4; },
       "missionLevels[3]: expects an object, not 4"},
      {"61 levels",
       [](Json& d) {
         // The extra entry is a copy of a valid level, which leaves the length of the list as the
         // only problem.
         Json& levels = d["models"]["SaveMissionOnGameModel"]["missionLevels"];
         levels.push_back(levels[0]);
       },
       "models.SaveMissionOnGameModel.missionLevels: expects at most 60 entries, not 61"},
      {"list an object", [](Json& d) { d["models"]["SaveObjectUnlockModel"]["NewObjects"] = Json::object(); },
       "models.SaveObjectUnlockModel.NewObjects: expects a list"},
      {"model not an object", [](Json& d) { d["models"]["SaveObjectUnlockModel"] = Json::array({1}); },
       "models.SaveObjectUnlockModel: expects an object"},
      {"unknown model", [](Json& d) { d["models"]["SaveShopModel"] = Json::object(); },
       "models.SaveShopModel: not a model of the saved state"},
      {"models a list", [](Json& d) { d["models"] = Json::array(); }, "models: expects an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case spoils its own copy, so no damage carries over to the next.
    Json doc = good;
    c.spoil(doc);
    const std::vector<std::string> errors = SaveTransfer::Validate(doc);
    // Exactly one error: a bad value must not set off follow-on complaints about the entry or list
    // around it.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors[0]);
    EXPECT_NE(errors[0].find(c.expect), std::string::npos) << errors[0];
    SaveTransfer::ImportResult r = SaveTransfer::Import(doc);
    EXPECT_FALSE(r.ok);
    // Import reports the same list, in the same order, as Validate gives for the document.
    EXPECT_EQ(r.errors, errors);
    // Reopening first makes the comparison read the stored state, not values still held in memory.
    Reopen();
    EXPECT_EQ(SaveTransfer::Export(), before);
    EXPECT_EQ(Text(File(SaveID::SaveMissionOnGameModel)), missionText);
    EXPECT_EQ(Text(File(SaveID::SaveObjectUnlockModel)), rideText);
  }
  EXPECT_TRUE(Copies().empty()) << "a refused file makes no copies";
  EXPECT_FALSE(StagedLeft());
  // A model broken all through is listed in part, with the count of the rest.
  Json wrecked = good;
  // All 60 levels get a text where a number belongs, which makes 60 problems. The list shows 20 of
  // them and then one line for the other 40, hence 21 entries.
  for (Json& level : wrecked["models"]["SaveMissionOnGameModel"]["missionLevels"]) level["level"] = "one";
  const std::vector<std::string> many = SaveTransfer::Validate(wrecked);
  ASSERT_EQ(many.size(), 21u);
  EXPECT_NE(many.back().find("and 40 more problems"), std::string::npos) << many.back();
}

// Both ways of not giving a model, leaving out "models" and setting one model to null, must keep
// the existing file, while the keys in the same document are still imported.
TEST_F(SaveModelFilesTest, AFileWithoutModelsImportsAndLeavesTheModelFilesAsTheyAre) {
  PlayAWhile();
  const std::string missionText = Text(File(SaveID::SaveMissionOnGameModel));
  const std::string rideText = Text(File(SaveID::SaveObjectUnlockModel));
  Json old = SaveTransfer::Export();
  old.erase("models");  // as written before the models were exported
  // The changed amount proves that the import took effect, since the model files are expected to
  // show no difference.
  old["keys"]["TotalCoin"] = 777;
  SaveTransfer::ImportResult r = SaveTransfer::Import(old);
  ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
  // Only a file that is about to be replaced is copied, so without models there are no copies.
  EXPECT_TRUE(r.modelBackups.empty());
  Reopen();
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 777);
  EXPECT_EQ(Text(File(SaveID::SaveMissionOnGameModel)), missionText);
  EXPECT_EQ(Text(File(SaveID::SaveObjectUnlockModel)), rideText);

  // One model given, the other null: only the given one is replaced (and kept).
  Json one = SaveTransfer::Export();
  // PlayAWhile does not touch this mission, so its new state can come only from the second import.
  one["models"]["SaveMissionOnGameModel"]["missionLevels"][5]["missionInfos"][1]["State"] = 2;
  one["models"]["SaveObjectUnlockModel"] = nullptr;
  r = SaveTransfer::Import(one);
  ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
  ASSERT_EQ(r.modelBackups.size(), 1u);
  // The copy holds the mission file as it was before this import, which is still the text
  // PlayAWhile saved.
  EXPECT_EQ(Text(r.modelBackups[0]), missionText);
  EXPECT_EQ(Text(File(SaveID::SaveObjectUnlockModel)), rideText);
  DataManager* dm = Manager();
  dm->LoadData();
  EXPECT_EQ(dm->missonOnGameSave.missionLevels[5].missionInfos[1].State, MISSON_STATE::Rewarded);
  // The model is replaced as a whole, and the exported document carried the earlier progress
  // along, so level 1 keeps its state.
  EXPECT_EQ(dm->missonOnGameSave.missionLevels[0].missionInfos[0].State, MISSON_STATE::Rewarded);
}

// Separates two questions about a model file: whether the game can read it, and whether it is
// marked under "unverified". A missing file is null without a mark, an unreadable one is null with
// a mark, and one that loads with gaps is exported and still marked.
TEST_F(SaveModelFilesTest, AModelFileTheGameCannotReadExportsAsNullAndIsMarked) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file
    bool readable;     // exported as a model, not null
    const char* why;   // nullptr: not marked
  };
  // The last row parses, but its entry has no Name. The model is therefore exported with state 1,
  // and the missing field is given as the reason for the mark.
  const Case cases[] = {
      {"never saved", nullptr, false, nullptr},
      {"torn", R"({"NewObjects":[{"Name":"OBJ)", false, "is not JSON"},
      {"no list", R"({})", false, "NewObjects: missing"},
      {"state out of range", R"({"NewObjects":[{"type":0,"state":9}]})", false, "cannot be parsed"},
      {"fields left out", R"({"NewObjects":[{"type":3,"state":1}]})", true, "NewObjects[0].Name: missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = File(SaveID::SaveObjectUnlockModel);
    // Clears what the previous case wrote; removing a file that does not exist is not an error.
    fs::remove(file);
    if (c.text) {
      fs::create_directories(file.parent_path());
      // The text goes straight to the file because the game's own save would not produce such
      // content.
      ASSERT_TRUE(vp::WriteFileAtomic(file, c.text));
    }
    const Json doc = SaveTransfer::Export();
    const Json& model = doc["models"]["SaveObjectUnlockModel"];
    EXPECT_EQ(model.is_null(), !c.readable);
    if (c.readable) {
      EXPECT_EQ(model["NewObjects"][0]["state"], 1) << "as the game reads it";
    }
    // No case writes the mission file, so it stays null whatever happens to the ride model beside
    // it.
    EXPECT_TRUE(doc["models"]["SaveMissionOnGameModel"].is_null());
    if (!c.why) {
      EXPECT_FALSE(doc.contains("unverified"));
      continue;
    }
    // The entry must exist before it is indexed below, so a missing mark ends the test here.
    ASSERT_TRUE(doc.contains("unverified"));
    const std::string why = doc["unverified"]["SaveObjectUnlockModel"]["why"];
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    EXPECT_EQ(doc["unverified"]["SaveObjectUnlockModel"]["file"], file.string());
  }
}

}  // namespace
