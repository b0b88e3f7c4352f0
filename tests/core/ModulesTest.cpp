/*
 * Checks the game state shared through Modules: plain fields filled from the store by GetSaveData,
 * accessors that reach into the data manager's catalogue, and settings read straight from the
 * store. Tests that use the catalogue make a DataManager first, then load. The fields are static
 * and outlive a test, so tests set them to wrong values before loading to prove that the load
 * really writes them. A restart is played by destroying the manager, reopening the store and
 * loading into a new one.
 */
#include "CoreFixture.h"
#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/PersistentManagers.h"
#include "core/SaveID.h"
#include "platform/core/Application.h"

namespace {

class ModulesTest : public CoreFixture {
 protected:
  // A data manager with the real catalogue, as start-up makes it (without running Start).
  DataManager* MakeManager() {
    vp::GameObject* go = vp::Engine::Get().CreateGameObject("Managers");
    return go->AddComponent<DataManager>();
  }
};

TEST_F(ModulesTest, EmptyStoreLoadsTheFirstLaunchState) {
  MakeManager();
  // The device language is replaced by a fixed one, so the result does not depend on the machine.
  // With no stored code it decides both the "VN" below and which texts are loaded.
  SaveLoad::systemLanguage = [] { return std::string("Vietnamese"); };
  // These values all differ from the defaults, so a field that GetSaveData forgot would keep its
  // wrong value and fail.
  Modules::totalCoin = 55;
  Modules::luckyCharm = Modules::removeAds = Modules::airBounce = true;
  Modules::soundSetting = 0;
  Modules::GetSaveData();
  EXPECT_EQ(Modules::totalCoin, 0);
  ASSERT_EQ(Modules::dataLevel.size(), 60u);
  EXPECT_EQ(Modules::dataLevel[0], 0);
  // The first level is open with 0 and the other 59 are locked with -1, which makes 60.
  EXPECT_EQ(std::count(Modules::dataLevel.begin(), Modules::dataLevel.end(), -1), 59);
  EXPECT_EQ(Modules::soundSetting, 1);
  EXPECT_EQ(Modules::musicSetting, 1);
  for (bool f : {Modules::firstRecharge, Modules::luckyCharm, Modules::goldenBanana, Modules::removeAds,
                 Modules::megaSale, Modules::waterBounce, Modules::airBounce})
    EXPECT_FALSE(f);
  EXPECT_EQ(Modules::codeLanguage, "VN");
  // The accessors return references, so their addresses can be taken and the four checked in one
  // loop.
  for (int* v :
       {&Modules::totalMagnet(), &Modules::totalReborn(), &Modules::levelSuft(), &Modules::levelPogo()})
    EXPECT_EQ(*v, 0);
  // The Vietnamese numbered texts are loaded with their fonts and the flags of both languages.
  ASSERT_GT(Modules::listTextFont.size(), 36u);
  EXPECT_EQ(Modules::listTextFont[15].textValue, "Màn [?]");
  ASSERT_EQ(Modules::listFlag.size(), 2u);
  EXPECT_EQ(Modules::listFlag[1].codeFlag, "VN");
}

TEST_F(ModulesTest, CatalogueAccessorsWriteTheCatalogueAndSurviveARestart) {
  DataManager* dm = MakeManager();
  Modules::GetSaveData();
  // The assignment goes through the returned reference into the catalogue; the save call then
  // takes the value from there. Without the save the change would end with this manager.
  Modules::levelBoar() = 3;
  SaveLoad::SaveLevelBoar();
  Modules::levelJetpack() = 2;
  SaveLoad::SaveLevelJetpack();
  Modules::levelPogo() = 5;
  SaveLoad::SaveLevelPogo();
  Modules::totalReborn() += 4;
  SaveLoad::SaveTotalReborn();
  // Read from the catalogue directly, to show that the accessor and the shop model share one value
  // and not two copies.
  EXPECT_EQ(dm->shopModel.shop_Upgrade_Objects[static_cast<int>(TYPE_OBJECT_UPGRADE::Boar)].levelCurent, 3);
  EXPECT_EQ(dm->LoadData_TotalShopItem(TypeItemBuy::Reborn), 4);

  // A new launch: a new manager with the asset's values, then the saved state on top.
  vp::Engine::Get().DestroyImmediate(dm->gameObject());
  Reopen();
  DataManager* again = MakeManager();
  Modules::GetSaveData();
  EXPECT_EQ(Modules::levelBoar(), 3);
  // The rhino level was never saved, so it must stay 0 and not pick up the boar's 3.
  EXPECT_EQ(Modules::levelRhino(), 0);
  EXPECT_EQ(Modules::levelJetpack(), 2);
  EXPECT_EQ(Modules::levelPogo(), 5);
  EXPECT_EQ(again->LoadData_LevelObjectUpgrade(TYPE_OBJECT_UPGRADE::Pogo), 5);
  EXPECT_EQ(Modules::totalReborn(), 4);
}

TEST_F(ModulesTest, AccessorsWithoutADataManagerDoNotCrash) {
  ASSERT_EQ(DataManager::Instance, nullptr);
  // Without a manager the accessor still gives an int that can be written, but the 7 is not kept:
  // the next read is 0 again and an error is logged.
  Modules::totalMagnet() = 7;
  EXPECT_EQ(Modules::totalMagnet(), 0);
  EXPECT_TRUE(LoggedError("before the data manager exists"));
}

TEST_F(ModulesTest, ControlSchemeReadsOneUntilChosen) {
  EXPECT_EQ(Modules::modePlayControll(), 1);
  vp::PrefStore::Get().SetInt(SaveID::ModePlay, 0);
  // A stored 0 counts as not chosen and reads as 1, just like a missing key.
  EXPECT_EQ(Modules::modePlayControll(), 1);
  Modules::SetModePlayControll(2);
  EXPECT_EQ(Modules::modePlayControll(), 2);
  EXPECT_EQ(Modules::level_Current(), 0);
  Modules::SetLevel_Current(12);
  // The key is spelled out here, so renaming it, which would lose the stored level, fails the
  // test.
  EXPECT_EQ(vp::PrefStore::Get().GetInt("level_Current"), 12);
}

TEST_F(ModulesTest, TutorialUntilTheTutorialSceneHasStarted) {
  EXPECT_TRUE(Modules::tutorial());
  vp::PrefStore::Get().SetString(SaveID::Tutorial, "false");
  // Only the exact SaveID::True ends the tutorial; a missing key or another text such as "false"
  // keeps it on.
  EXPECT_TRUE(Modules::tutorial());
  vp::PrefStore::Get().SetString(SaveID::Tutorial, SaveID::True);
  EXPECT_FALSE(Modules::tutorial());
}

TEST_F(ModulesTest, NoInternetInFlightMode) {
  vp::Application::SetInternetReachable(false);
  EXPECT_FALSE(Modules::HaveInternet());
  // The switch belongs to the whole process, so ending with true also leaves the network on for
  // later tests.
  vp::Application::SetInternetReachable(true);
  EXPECT_TRUE(Modules::HaveInternet());
}

TEST_F(ModulesTest, ScoreServerLinksFollowTheSetting) {
  Modules::LoadSettings();
  // Both links have the same base and folder and differ only in the script name.
  EXPECT_EQ(Modules::linkPostFBScore, "http://127.0.0.1:8765/Vorplex/PostFBScore.php");
  EXPECT_EQ(Modules::linkGetMoreGame, "http://127.0.0.1:8765/Vorplex/GetMoreGame.php");
}

TEST_F(ModulesTest, AchievementLoaderRunsLastInGetSaveData) {
  MakeManager();
  std::vector<std::string> seen;
  Modules::loadAchievements = [&] {
    seen.push_back("achievements");
    // The audio settings are loaded before the achievements.
    EXPECT_EQ(Modules::soundSetting, 1);
  };
  // Starting from 0 makes the 1 seen inside the callback proof that the audio settings were loaded
  // before it ran.
  Modules::soundSetting = 0;
  Modules::GetSaveData();
  // The hook is static and its lambda refers to the local seen, so it must be cleared before this
  // test returns.
  Modules::loadAchievements = nullptr;
  // Exactly one entry also proves that one load calls the hook once.
  EXPECT_EQ(seen, std::vector<std::string>{"achievements"});
}

TEST_F(ModulesTest, InstallPersistentManagersMakesOneSurvivingManager) {
  DataManager* dm = InstallPersistentManagers();
  ASSERT_NE(dm, nullptr);
  vp::Engine::Get().StepFrames(1);
  EXPECT_EQ(DataManager::Instance, dm);
  EXPECT_EQ(dm->gameObject()->scene(), vp::Engine::Get().persistentScene());
  // A second install must hand back the existing manager and not make another.
  EXPECT_EQ(InstallPersistentManagers(), dm);
}

TEST_F(ModulesTest, MissionNounsFollowTheMissionTypes) {
  // The list is one shorter than the count of mission types, so one type has no noun. The value of
  // a type is used directly as the index, so a type added in the middle needs its noun at the same
  // place.
  ASSERT_EQ(Modules::missionName.size(), static_cast<size_t>(kMissionTypeCount - 1));
  const std::pair<MISSION_TYPE, const char*> cases[] = {
      {MISSION_TYPE::CollectBanana, "Bananas"}, {MISSION_TYPE::Destroy_StoleColum, "Stone Colums"},
      {MISSION_TYPE::Teeter, "Climbing vines"}, {MISSION_TYPE::SlowBy_Lakhoai, "Potatos"},
      {MISSION_TYPE::Kill_wolf, "Wolfs"},       {MISSION_TYPE::Doublejump, "Double Jumps"},
      {MISSION_TYPE::Kill_Fish, "Fishs"}};
  for (auto [type, noun] : cases) EXPECT_EQ(Modules::missionName[static_cast<size_t>(type)], noun) << noun;
}

}  // namespace
