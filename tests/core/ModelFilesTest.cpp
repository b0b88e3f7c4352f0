// The two model files: where they live, round trips, first-launch reset, bad files, and
// replacement that is never torn by a crash.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "CoreFixture.h"
#include "core/DataManager.h"
#include "core/SaveID.h"
#include "services/FirebaseManager.h"

namespace {

namespace fs = std::filesystem;

// Stands in for two launches in one process: a test changes the models, saves, calls Restart(),
// then makes a new manager and calls LoadData(). The second manager begins from catalogue
// defaults, so a changed value seen after that load came from disk. The file helpers plant damaged
// files between the two launches and find the copies that a load sets aside.
class ModelFilesTest : public CoreFixture {
 protected:
  DataManager* MakeManager() {
    vp::GameObject* go = vp::Engine::Get().CreateGameObject("Managers");
    DataManager* dm = go->AddComponent<DataManager>();
    // A small mission catalogue of our own: the real one is level content.
    dm->missonOnGame.missionLevels.clear();
    // Levels 1 to 3 with three missions each, in this order; the tests index into them and expect
    // exactly three levels when a load falls back on the defaults.
    for (int lv = 1; lv <= 3; ++lv) {
      MissionLevel l(lv, {MissionInfo(MISSION_TYPE::CollectBanana, 50, MISSON_STATE::Running, {}),
                          MissionInfo(MISSION_TYPE::Kill_wolf, 5, MISSON_STATE::Running, {}),
                          MissionInfo(MISSION_TYPE::Doublejump, 3, MISSON_STATE::Running, {})});
      // The missions are built with empty reward lists; this call fills them in according to the
      // level number and the mission's position.
      l.AddItemRewards();
      dm->missonOnGame.missionLevels.push_back(l);
    }
    // The saved model begins as a copy of the catalogue, so whatever a load cannot read keeps
    // these values.
    dm->missonOnGameSave = dm->missonOnGame;
    return dm;
  }
  void Restart() {
    // The old manager goes before the store is reopened, so nothing held in its memory reaches the
    // next launch. Without a manager, only the store is reopened.
    if (DataManager::Instance) vp::Engine::Get().DestroyImmediate(DataManager::Instance->gameObject());
    Reopen();
  }
  static fs::path MissionFile() { return DataManager::ModelPath(SaveID::SaveMissionOnGameModel); }
  static fs::path ObjectFile() { return DataManager::ModelPath(SaveID::SaveObjectUnlockModel); }
  // Puts the bytes straight into place, without the manager's own save. The temporary stream
  // closes at the end of its statement, so the whole text is in the file when this returns.
  static void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  // Both models live in the same folder, so this finds the set-aside copies of either one. The
  // folder must exist, because the directory iterator throws otherwise; call it after a save or a
  // Write().
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(MissionFile().parent_path()))
      if (e.path().filename().string().find(".bad-") != std::string::npos) out.push_back(e.path());
    return out;
  }
};

TEST_F(ModelFilesTest, FilesLiveUnderTheSaveDataFolderOfTheDataDir) {
  EXPECT_EQ(MissionFile(), dir_ / "Assets/Resources/SaveData/SaveMissionOnGameModel.dat");
  EXPECT_EQ(ObjectFile(), dir_ / "Assets/Resources/SaveData/SaveObjectUnlockModel.dat");
}

TEST_F(ModelFilesTest, RewardRuleOfTheCatalogue) {
  // The first reward follows the mission's position in the level, and the amount of the second
  // follows the level: 70 at level 23, 110 at level 60.
  MissionLevel l23(23, std::vector<MissionInfo>(3));
  l23.AddItemRewards();
  ASSERT_EQ(l23.missionInfos[0].ItemRewards.size(), 2u);
  EXPECT_EQ(l23.missionInfos[0].ItemRewards[0].TYPE, MISSION_REWARD::Protect);
  EXPECT_EQ(l23.missionInfos[1].ItemRewards[0].TYPE, MISSION_REWARD::Magnet);
  EXPECT_EQ(l23.missionInfos[2].ItemRewards[0].TYPE, MISSION_REWARD::X2Banana);
  EXPECT_EQ(l23.missionInfos[2].ItemRewards[1].number, 70);
  MissionLevel l60(60, std::vector<MissionInfo>(3));
  l60.AddItemRewards();
  EXPECT_EQ(l60.missionInfos[0].ItemRewards[1].number, 110);
}

TEST_F(ModelFilesTest, MissionJsonUsesTheFieldNamesAndIntegerEnums) {
  MissonOnGameModel m;
  m.missionLevels.push_back(MissionLevel(
      1,
      {MissionInfo(MISSION_TYPE::CollectBanana, 50, MISSON_STATE::Running,
                   {MissionReward(MISSION_REWARD::Protect, 1), MissionReward(MISSION_REWARD::Banana, 50)})}));
  // Compares the exact text, so key names, key order and enum numbers are all pinned. Renaming a
  // key or renumbering an enum would change how files already on players' disks are read.
  EXPECT_EQ(m.ToJson().dump(),
            R"({"missionLevels":[{"level":1,"missionInfos":[{"TYPE":0,"numberNeed":50,"State":0,)"
            R"("ItemRewards":[{"TYPE":3,"number":1},{"TYPE":0,"number":50}]}]}]})");
}

TEST_F(ModelFilesTest, FirstLaunchResetsAndWritesBothModels) {
  DataManager* dm = MakeManager();
  // Both models are moved off their defaults first; otherwise a load that reset nothing would pass
  // as well.
  dm->missonOnGameSave.missionLevels[0].missionInfos[0].State = MISSON_STATE::Rewarded;
  dm->objectUnlockModel_Save.NewObjects.at(2).state = OBJECT_STATE::Complete;
  dm->LoadData();  // the tutorial was never started
  EXPECT_EQ(dm->missonOnGameSave.missionLevels[0].missionInfos[0].State, MISSON_STATE::Running);
  EXPECT_EQ(dm->objectUnlockModel_Save.NewObjects[2].state, OBJECT_STATE::Locked);
  ASSERT_TRUE(fs::exists(MissionFile()));
  ASSERT_TRUE(fs::exists(ObjectFile()));
  // Reads the file itself, to show that the reset reached the disk and not just memory. State 0 is
  // Locked.
  auto obj = vp::Json::parse(*vp::ReadFile(ObjectFile()));
  EXPECT_EQ(obj["NewObjects"].size(), 7u);
  EXPECT_EQ(obj["NewObjects"][2]["state"], 0);
}

TEST_F(ModelFilesTest, ModelsRoundTripAcrossARestart) {
  DataManager* dm = MakeManager();
  // Stored and flushed before the restart, so the second launch finds the key of a player who has
  // already begun.
  vp::PrefStore::Get().SetString(SaveID::Tutorial, SaveID::True);
  vp::PrefStore::Get().Save();
  dm->missonOnGameSave.missionLevels[1].missionInfos[2].State = MISSON_STATE::Reward;
  dm->missonOnGameSave.missionLevels[2].missionInfos[0].State = MISSON_STATE::Rewarded;
  dm->objectUnlockModel_Save.NewObjects[0].state = OBJECT_STATE::Unlock;
  dm->objectUnlockModel_Save.NewObjects[4].state = OBJECT_STATE::Complete;
  dm->SaveData();
  Restart();
  DataManager* again = MakeManager();
  again->LoadData();
  EXPECT_EQ(again->missonOnGameSave.missionLevels[1].missionInfos[2].State, MISSON_STATE::Reward);
  EXPECT_EQ(again->missonOnGameSave.missionLevels[2].missionInfos[0].State, MISSON_STATE::Rewarded);
  EXPECT_EQ(again->missonOnGameSave.missionLevels[0].missionInfos[0].State, MISSON_STATE::Running);
  EXPECT_EQ(again->objectUnlockModel_Save.NewObjects[0].state, OBJECT_STATE::Unlock);
  EXPECT_EQ(again->objectUnlockModel_Save.NewObjects[4].state, OBJECT_STATE::Complete);
  EXPECT_EQ(again->objectUnlockModel_Save.NewObjects[4].Name, "OBJECT_RHINO_NAME");
  // The mission-only save leaves the object file alone.
  again->objectUnlockModel_Save.NewObjects[1].state = OBJECT_STATE::Complete;
  again->SaveDataMission();
  // Ride 1 was Locked (0) when SaveData() wrote the file and is Complete only in memory; had the
  // mission save written both models, this would read 2.
  EXPECT_EQ(vp::Json::parse(*vp::ReadFile(ObjectFile()))["NewObjects"][1]["state"], 0);
}

TEST_F(ModelFilesTest, BadMissionFileKeepsDefaultsAndStillLoadsTheOtherModel) {
  // Each text fails in its own way: not JSON at all, cut off inside a key, valid JSON with the
  // wrong root type, and nesting deep enough to exhaust the stack of a parser that recurses per
  // level.
  const std::pair<const char*, std::string> cases[] = {
      {"garbage", "\x01\x02 not json"},
      {"truncated", R"({"missionLevels":[{"level":1,"missionInf)"},
      {"not an object", "[1,2,3]"},
      {"nested 200000 deep", std::string(200000, '[') + std::string(200000, ']')},
  };
  for (const auto& [what, text] : cases) {
    DataManager* dm = MakeManager();
    vp::PrefStore::Get().SetString(SaveID::Tutorial, SaveID::True);
    vp::PrefStore::Get().Save();
    // A value other than the default in the healthy model, so the check below can tell a real load
    // from a skipped one.
    dm->objectUnlockModel_Save.NewObjects[3].state = OBJECT_STATE::Complete;
    dm->SaveData();
    Restart();
    // Copies left by the previous case would upset the count of exactly one below.
    for (const auto& f : AsideFiles()) fs::remove(f);
    Write(MissionFile(), text);
    errors_.clear();
    DataManager* again = MakeManager();
    again->LoadData();
    EXPECT_TRUE(LoggedError(MissionFile().string())) << what;
    EXPECT_EQ(again->missonOnGameSave.missionLevels.size(), 3u) << what;
    EXPECT_EQ(again->objectUnlockModel_Save.NewObjects[3].state, OBJECT_STATE::Complete) << what;
    ASSERT_EQ(AsideFiles().size(), 1u) << what;
    EXPECT_EQ(*vp::ReadFile(AsideFiles()[0]), text) << what << ": the bad file is kept as it was";
    // A file that cannot be used as a whole is moved away, so its old name is free. A file with
    // just one bad field is copied instead and stays in place, as the next test checks.
    EXPECT_FALSE(fs::exists(MissionFile())) << what;
    Restart();
  }
}

// One bad value costs only itself: numbers that do not fit (never wrapped: 4294967298 is not 2,
// the "Complete" state) and values of the wrong type keep that field's default, are logged with
// the file and the field, and the file as it was is copied aside before the next save.
TEST_F(ModelFilesTest, ABadFieldKeepsItsDefaultAndTheRestLoads) {
  const std::pair<const char*, std::string> states[] = {
      {"wraps to 2", "4294967298"}, {"huge", "1e300"},     {"negative", "-1"},
      {"a text", "\"2\""},          {"a fraction", "1.5"}, {"a list", "[2]"},
  };
  for (const auto& [what, state] : states) {
    SCOPED_TRACE(what);
    // The tutorial key is not set here, yet the saved models must still be read rather than reset.
    DataManager* dm = MakeManager();
    dm->SaveData();
    Restart();
    for (const auto& f : AsideFiles()) fs::remove(f);
    auto obj = vp::Json::parse(*vp::ReadFile(ObjectFile()));
    // Ride 0 gets the bad state; ride 3 is unlocked and must stay so.
    obj["NewObjects"][3]["state"] = 1;
    std::string text = obj.dump();
    const std::string marker = "\"state\":0";
    // Replaces the first match, which is ride 0 because the rides are dumped in order and all but
    // ride 3 are Locked. Splicing text keeps odd numbers such as 1e300 exactly as written, so the
    // copy set aside can be compared byte for byte.
    text.replace(text.find(marker), marker.size(), "\"state\":" + state);
    Write(ObjectFile(), text);
    errors_.clear();
    DataManager* again = MakeManager();
    again->LoadData();
    EXPECT_EQ(again->objectUnlockModel_Save.NewObjects[0].state, OBJECT_STATE::Locked);
    EXPECT_EQ(again->objectUnlockModel_Save.NewObjects[3].state, OBJECT_STATE::Unlock);
    EXPECT_TRUE(LoggedError("NewObjects[0].state")) << (errors_.empty() ? "" : errors_[0]);
    ASSERT_EQ(AsideFiles().size(), 1u);
    EXPECT_EQ(*vp::ReadFile(AsideFiles()[0]), text);
    EXPECT_TRUE(fs::exists(ObjectFile()));
    Restart();
  }
  // A list where an object belongs: that entry keeps what the catalogue gave it.
  DataManager* dm = MakeManager();
  dm->SaveData();
  Restart();
  // Entry 0 is a number where a level belongs, and entry 1 has an object where its mission list
  // belongs. The file's list still sets the length, so two levels remain of the catalogue's three;
  // level number 1 and the three missions come from the defaults.
  Write(MissionFile(), R"({"missionLevels":[7,{"level":2,"missionInfos":{"TYPE":1}}]})");
  DataManager* again = MakeManager();
  again->LoadData();
  ASSERT_EQ(again->missonOnGameSave.missionLevels.size(), 2u);
  EXPECT_EQ(again->missonOnGameSave.missionLevels[0].level, 1);
  EXPECT_EQ(again->missonOnGameSave.missionLevels[1].missionInfos.size(), 3u);
  EXPECT_TRUE(LoggedError("missionLevels[1].missionInfos is not a list"));
}

// A link planted where the atomic save puts its temp file is removed, never written through.
TEST_F(ModelFilesTest, SaveNeverWritesThroughALinkAtTheTempName) {
  DataManager* dm = MakeManager();
  // Creates the save folder, which the link below needs.
  dm->SaveData();
  const fs::path victim = dir_ / "victim.txt";
  Write(victim, "keep me");
  fs::path tmp = MissionFile();
  // Appends to the whole file name, giving "SaveMissionOnGameModel.dat.tmp". This must match the
  // temp name the save uses, or the link is never met and the test proves nothing.
  tmp += ".tmp";
  fs::create_symlink(victim, tmp);
  dm->missonOnGameSave.missionLevels[0].missionInfos[0].State = MISSON_STATE::Rewarded;
  dm->SaveDataMission();
  EXPECT_EQ(*vp::ReadFile(victim), "keep me");
  // symlink_status does not follow links, so this catches a save that renamed the planted link
  // itself onto the model's name. The next check shows that the save still went through: 2 is
  // Rewarded.
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(MissionFile())));
  EXPECT_EQ(vp::Json::parse(*vp::ReadFile(MissionFile()))["missionLevels"][0]["missionInfos"][0]["State"], 2);
}

TEST_F(ModelFilesTest, MissingMissionFileStillLoadsTheObjectFile) {
  DataManager* dm = MakeManager();
  vp::PrefStore::Get().SetString(SaveID::Tutorial, SaveID::True);
  vp::PrefStore::Get().Save();
  dm->objectUnlockModel_Save.NewObjects[6].state = OBJECT_STATE::Unlock;
  dm->SaveData();
  Restart();
  // Removed after the restart, so the old manager has no chance to write it again.
  fs::remove(MissionFile());
  DataManager* again = MakeManager();
  again->LoadData();
  EXPECT_TRUE(LoggedError("missing"));
  EXPECT_EQ(again->objectUnlockModel_Save.NewObjects[6].state, OBJECT_STATE::Unlock);
}

TEST_F(ModelFilesTest, UnwritableModelsStillLetTheQuitReportRun) {
  DataManager* dm = MakeManager();
  dm->Start();
  // A file where the folder should be: no model can be written.
  fs::remove_all(dir_ / "Assets");
  // A plain file at this path makes creating the folders below it fail whatever the user's
  // permissions, even for root.
  Write(dir_ / "Assets", "in the way");
  // The quit report is analytics: recorded once the player has agreed.
  vp::PrefStore::Get().SetString(FirebaseManager::kConsentKey, SaveID::True);
  vp::Engine::Get().CreateGameObject("Firebase")->AddComponent<FirebaseManager>()->Start();
  // Drops what start-up recorded, so the four lines counted below come from the quit alone.
  fs::remove(dir_ / "analytics.jsonl");
  dm->OnApplicationQuit();
  EXPECT_TRUE(LoggedError("was not saved"));
  std::ifstream in(dir_ / "analytics.jsonl");
  int lines = 0;
  for (std::string l; std::getline(in, l);) ++lines;
  EXPECT_EQ(lines, 4);
}

// A writer rewriting the model file in a loop is killed at random moments: what is left on disk
// is always one whole version, the one before or the one being written.
TEST_F(ModelFilesTest, ReplacementIsNeverTornByAKill) {
  DataManager* dm = MakeManager();
  // Two versions of quite different sizes so a torn file could not pass for either.
  MissonOnGameModel small = dm->missonOnGameSave;
  MissonOnGameModel big = small;
  // Adds 397 copies of the first level, for 400 levels against 3.
  for (int lv = 4; lv <= 400; ++lv) big.missionLevels.push_back(small.missionLevels[0]);
  const std::string smallText = small.ToJson().dump();
  const std::string bigText = big.ToJson().dump();
  dm->missonOnGameSave = small;
  // A whole version is on disk before the first round, so a child killed before its first save
  // still leaves a valid file.
  dm->SaveDataMission();
  std::mt19937 rng(1234);
  for (int round = 0; round < 25; ++round) {
    const pid_t pid = ::fork();
    // A failed fork returns -1, and kill(-1, SIGKILL) would hit every process this user may
    // signal, so the test has to stop here.
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child leaves this loop only by being killed, so it never runs the checks below. It
      // writes the big version first, then alternates.
      for (int i = 0;; ++i) {
        dm->missonOnGameSave = (i % 2) ? small : big;
        dm->SaveDataMission();
      }
    }
    ::usleep(std::uniform_int_distribution<int>(500, 20000)(rng));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Read only after waitpid, when no writer is left. A missing file fails too: the old version
    // must stay in place until the new one replaces it.
    auto text = vp::ReadFile(MissionFile());
    ASSERT_TRUE(text.has_value()) << "round " << round;
    EXPECT_TRUE(*text == smallText || *text == bigText)
        << "round " << round << ": " << text->size() << " bytes";
  }
}

}  // namespace
