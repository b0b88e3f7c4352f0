// Settings: sound and music switches that mute and persist, the control-scheme box, the
// language box re-reading every open text; the level gift of the achievement page.
#include "core/SaveLoad.h"
#include "menus/Achievements.h"
#include "menus/LoadingSceneManager.h"
#include "menus/PageAchievement.h"
#include "menus/SoundController.h"
#include "menus/SoundsInGame.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"
#include "tests/menus/MenuFixture.h"

// Checks what the settings and achievement pages change at once and what they keep. The tests
// click through the pages and read Modules and the objects on screen. Where a value must persist,
// the test calls Launch, which builds a new engine on the same data folder, so what is seen
// afterwards comes from the save. A saved starting value is written to Modules, stored with
// SaveLoad and followed by another Launch, so that the app loads it as it would after a restart.
class SettingsTest : public MenuFixture {
 protected:
  // A failed ASSERT leaves this helper but not the calling test, which then goes on to its own
  // checks.
  void OpenSettings() {
    StartGame();
    ASSERT_TRUE(Click("btnTutorialNo"));
    ASSERT_TRUE(Click("btnSetting"));
    ASSERT_TRUE(Shown("PageSetting"));
  }
  // The path starts below Canvas. A missing object gives a readable text instead of a null access,
  // so the failed comparison names the path.
  std::string TextOf(const std::string& path) {
    vp::Transform* t = Find("Canvas")->transform().Find(path);
    return t ? t->gameObject()->GetComponent<vp::Text>()->text : "(missing " + path + ")";
  }
};

TEST_F(SettingsTest, SoundOffIsSilentAtOnceAndOnClicksAgainAndBothPersist) {
  OpenSettings();
  SoundController* sc = SoundController::Instance;
  ASSERT_TRUE(sc);
  const int before = sc->clicksPlayed;
  ASSERT_TRUE(Click("btnSound"));
  EXPECT_EQ(Modules::soundSetting, 0);
  // The click is counted although its volume is 0: the counter follows the presses, not what can
  // be heard.
  EXPECT_EQ(sc->clicksPlayed, before + 1);
  EXPECT_FLOAT_EQ(sc->lastClickVolume, 0) << "switching sound off makes no sound";
  EXPECT_FALSE(Find("btnSound")->transform().GetChild(0)->gameObject()->activeSelf()) << "the on mark goes";
  ASSERT_TRUE(Click("btnMusic"));
  EXPECT_FLOAT_EQ(sc->lastClickVolume, 0) << "every click is silent while sound is off";
  EXPECT_FLOAT_EQ(sc->audioSource->volume, 0) << "music off mutes the menu music";
  ASSERT_TRUE(Click("btnSound"));
  EXPECT_FLOAT_EQ(sc->lastClickVolume, 1) << "switching it back on clicks";
  // The last state set is sound on and music off. Launch replaces the engine, so sc is not used
  // from here on.
  Launch();
  EXPECT_EQ(Modules::soundSetting, 1);
  EXPECT_EQ(Modules::musicSetting, 0);
}

TEST_F(SettingsTest, WithMusicOffTheLevelMusicStartsSilentAndLevelTenPlaysItsOwnTrack) {
  Modules::musicSetting = 0;
  SaveLoad::SaveAudioSetting();
  Launch();
  // levelRun is set after Launch and before Play loads; level 10 must pick the clip at index 3.
  Modules::levelRun = 10;
  ASSERT_TRUE(engine().LoadSceneNow("Play"));
  Steps(1);
  ASSERT_TRUE(SoundsInGame::Instance);
  EXPECT_EQ(SoundsInGame::Instance->playing(), SoundsInGame::Instance->backClips[3]);
  EXPECT_FLOAT_EQ(SoundsInGame::Instance->sourceBack->volume, 0);
}

TEST_F(SettingsTest, ControlBoxStoresTheChosenScheme) {
  OpenSettings();
  ASSERT_TRUE(Click("btnSellectcontrol"));
  ASSERT_TRUE(Shown("BoxSelectControl"));
  // Child 2 is the cover over a scheme that is not chosen; choosing scheme 2 moves it to scheme 1.
  EXPECT_TRUE(Find("Mode_2")->transform().GetChild(2)->gameObject()->activeSelf()) << "scheme 2 covered";
  ASSERT_TRUE(Click("btnSellect_2"));
  EXPECT_EQ(Modules::modePlayControll(), 2);
  EXPECT_FALSE(Find("Mode_2")->transform().GetChild(2)->gameObject()->activeSelf());
  EXPECT_TRUE(Find("Mode_1")->transform().GetChild(2)->gameObject()->activeSelf());
  ASSERT_TRUE(Click("btnControlClose"));
  EXPECT_FALSE(Shown("BoxSelectControl"));
  Launch();
  EXPECT_EQ(Modules::modePlayControll(), 2);
}

TEST_F(SettingsTest, ChoosingVietnameseChangesEveryOpenTextAtOnceAndIsSaved) {
  OpenSettings();
  EXPECT_EQ(TextOf("btnPlaySellectChapter/Text"), "Play");
  ASSERT_TRUE(Click("btnLanguage"));
  ASSERT_TRUE(Shown("BoxLanguage"));
  ASSERT_TRUE(Find("FlagVN")) << "one flag per shipped language";
  ASSERT_TRUE(Click("FlagVN"));
  EXPECT_TRUE(Find("FlagVN")->transform().Find("Select")->gameObject()->activeSelf());
  EXPECT_FALSE(Find("FlagEN")->transform().Find("Select")->gameObject()->activeSelf());
  EXPECT_EQ(TextOf("btnPlaySellectChapter/Text"), "Play") << "nothing changes before the confirm";
  ASSERT_TRUE(Click("btnLanguageOk"));
  EXPECT_FALSE(Shown("BoxLanguage"));
  EXPECT_EQ(Modules::codeLanguage, "VN");
  EXPECT_EQ(TextOf("btnPlaySellectChapter/Text"), "Chơi");
  EXPECT_EQ(TextOf("PageSetting/Body/Title"), "Cài đặt") << "the open settings page too";
  EXPECT_EQ(TextOf("PageSetting/Body/btnSound/Caption"), "Âm thanh");
  Launch();
  EXPECT_EQ(Modules::codeLanguage, "VN");
  // The chapter opened afterwards speaks Vietnamese as well.
  ASSERT_TRUE(engine().LoadSceneNow("Chapter"));
  Steps(0.1);
  EXPECT_EQ(Find("Level1")->transform().Find("Name")->gameObject()->GetComponent<vp::Text>()->text, "Màn 1");
}

TEST_F(SettingsTest, ALanguageTheBuildDoesNotShipFallsBackToTheFirstAndIsSaved) {
  Modules::codeLanguage = "FR";
  SaveLoad::SaveCodeLanguage();
  Launch();
  EXPECT_EQ(Modules::codeLanguage, "EN");
  // A second launch and a direct read of the save show that EN was written back and does not just
  // replace FR in memory.
  Launch();
  EXPECT_EQ(SaveLoad::LoadCodeLanguage(), "EN");
}

TEST_F(SettingsTest, ReachingALevelOffersItsGiftOnceAndPaysItWhenTheBoxHasOpened) {
  // 100 experience is enough for level 1, whose gift is five magnets.
  Modules::expPlayer = 100;
  SaveLoad::SaveExpPlayer();
  Launch();
  StartGame();
  ASSERT_TRUE(Click("btnTutorialNo"));
  ASSERT_TRUE(Click("btnAchivement"));
  ASSERT_TRUE(Shown("btnGift")) << "level 1 reached: its gift waits";
  const int magnets = Modules::totalMagnet();
  ASSERT_TRUE(Click("btnGift"));
  EXPECT_TRUE(Shown("PopupGift"));
  EXPECT_EQ(Modules::totalMagnet(), magnets) << "paid when the box has opened, not before";
  // The payment comes with the end of the opening, which 1.5 s must cover.
  Steps(1.5);
  EXPECT_FALSE(Shown("PopupGift"));
  EXPECT_EQ(Modules::totalMagnet(), magnets + 5);
  // Closing and opening the page again offers nothing more, in this launch or the next.
  ASSERT_TRUE(Click("btnAchievementExit"));
  ASSERT_TRUE(Click("btnAchivement"));
  EXPECT_FALSE(Shown("btnGift"));
  Launch();
  StartGame();
  ASSERT_TRUE(Click("btnTutorialNo"));
  ASSERT_TRUE(Click("btnAchivement"));
  EXPECT_FALSE(Shown("btnGift"));
  EXPECT_EQ(Modules::totalMagnet(), magnets + 5);
}

TEST_F(SettingsTest, AGiftOfferedBeforeAKillStillWaitsAfterIt) {
  // 300 experience reaches level 2, whose gift is five shields where level 1 gave magnets.
  Modules::expPlayer = 300;
  SaveLoad::SaveExpPlayer();
  Launch();
  StartGame();
  ASSERT_TRUE(Click("btnTutorialNo"));
  ASSERT_TRUE(Click("btnAchivement"));
  ASSERT_TRUE(Shown("btnGift"));
  // The offer itself must not count as taken: the gift has to come back after a launch in which
  // btnGift was not pressed.
  Launch();  // killed before the gift was opened
  StartGame();
  ASSERT_TRUE(Click("btnTutorialNo"));
  ASSERT_TRUE(Click("btnAchivement"));
  EXPECT_TRUE(Shown("btnGift"));
  const int shields = Modules::totalProtect();
  ASSERT_TRUE(Click("btnGift"));
  Steps(1.5);
  EXPECT_EQ(Modules::totalProtect(), shields + 5) << "level 2's gift";
}

TEST_F(SettingsTest, TaskRowsShowProgressInFiveSegments) {
  // Claiming task 17 moves the chain on, so the three magnets below count towards task 18.
  Achievements::GetRewardTask(17);  // the magnet chain's 5-use task opens
  Achievements::CheckTaskCollectMagnet(3);
  StartGame();
  ASSERT_TRUE(Click("btnTutorialNo"));
  ASSERT_TRUE(Click("btnAchivement"));
  auto segments = [this](const std::string& row) {
    vp::GameObject* go = Find(row);
    // -1 keeps a missing row apart from a row with no active segment, which gives 0.
    if (!go) return -1;
    int n = 0;
    vp::Transform* s = go->transform().Find("Process/Segments");
    for (int i = 0; i < s->childCount(); ++i) n += s->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(segments("Task9"), 0) << "pass-level rows show no segment";
  // Five segments for five uses, so 3 uses light 3.
  EXPECT_EQ(segments("Task18"), 3) << "3 of 5 uses";
  // Four rows a page, open tasks in list order: the next page starts at the marathon.
  ASSERT_TRUE(Click("btnTaskDown"));
  // Rows of another page are not in the scene at all, so Find gives null.
  EXPECT_FALSE(Find("Task18"));
  EXPECT_TRUE(Find("Task38"));
}

TEST_F(SettingsTest, TheMenuMusicStepsAsideForARunAndComesBackAfterIt) {
  StartGame();
  SoundController* sc = SoundController::Instance;
  ASSERT_TRUE(sc && sc->audioSource);
  EXPECT_FLOAT_EQ(sc->audioSource->volume, 1);
  Modules::levelRun = 3;
  vp::Time::SetTimeScale(0);  // as a paused run leaves it
  ASSERT_TRUE(engine().LoadSceneNow("Play"));
  // Steps counts unscaled time, so it ends even while the time scale is 0.
  Steps(1);
  EXPECT_FALSE(sc->isEnable);
  EXPECT_FLOAT_EQ(sc->audioSource->volume, 0);
  LoadingSceneManager::LoadingScene(SCENE_TYPE::Chapter);
  Steps(1);
  EXPECT_EQ(scene(), "Chapter");
  // The pointer taken in the menu is still good here: the controller outlives the scene switches.
  EXPECT_TRUE(sc->isEnable);
  EXPECT_FLOAT_EQ(sc->audioSource->volume, 1);
}
