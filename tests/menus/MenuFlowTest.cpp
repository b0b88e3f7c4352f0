// The game from launch through the real screens, driven as a player does (clicks and keys).
#include <fstream>

#include "core/Achievements.h"
#include "core/SaveID.h"
#include "core/SaveLoad.h"
#include "menus/LoadingSceneManager.h"
#include "menus/MenuFocus.h"
#include "menus/PageLoading.h"
#include "menus/SoundController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/menus/MenuFixture.h"

// Runs the scenes inside the test process and judges them by the active scene, the objects shown
// and the static state in Modules. SetUp has already launched the app, so what a test writes
// before StartGame goes into the live state that Boot and Menu then see. Click and Key step a few
// frames themselves; Steps covers what takes longer, such as a scene switch or the loading bar.
class MenuFlowTest : public MenuFixture {};

TEST_F(MenuFlowTest, BootOpensTheMenuWithTheTutorialInvitationAndNotTheDailyGift) {
  vp::PrefStore::Get().SetString(SaveID::Reward, SaveID::True);  // a daily gift would be waiting
  StartGame();
  EXPECT_TRUE(Shown("Popup_tutorial"));
  EXPECT_FALSE(Shown("Popup_Dailyreward"));
  ASSERT_TRUE(SoundController::Instance) << "the boot scene's sound controller lives on";
}

TEST_F(MenuFlowTest, ClicksGoFromTheMenuThroughTheChapterAndTheLoadingScreenIntoLevelOne) {
  StartGame();
  ASSERT_TRUE(Click("btnTutorialNo"));
  ASSERT_TRUE(Click("btnPlaySellectChapter"));
  // Click runs three frames; about six more here let the requested scene switch finish.
  Steps(0.1);
  ASSERT_EQ(scene(), "Chapter");
  ASSERT_TRUE(Click("Level1"));
  Steps(0.1);
  ASSERT_EQ(scene(), "Loading");
  EXPECT_EQ(Modules::levelRun, 1);
  EXPECT_FALSE(Modules::runEndless);
  // The loading screen waits for its bar (5 s) although the scene is ready long before.
  Steps(0.5);
  EXPECT_EQ(scene(), "Loading");
  auto* page = engine().FindObjectOfType<PageLoading>();
  ASSERT_TRUE(page && page->pending());
  EXPECT_FALSE(page->pending()->isDone);
  // About 3.1 s after the level click (0.1 + 0.5 + 2.5), Play must have replaced the loading
  // screen.
  Steps(2.5);
  EXPECT_EQ(scene(), "Play");
}

TEST_F(MenuFlowTest, EndlessFromTheMenuGoesThroughTheLoadingScreen) {
  StartGame();
  ASSERT_TRUE(Click("btnTutorialNo"));
  ASSERT_TRUE(Click("btnPlayRunEnless"));
  Steps(0.1);
  EXPECT_EQ(scene(), "Loading");
  EXPECT_TRUE(Modules::runEndless);
  Steps(6);
  EXPECT_EQ(scene(), "Play");
}

TEST_F(MenuFlowTest, KeysAloneReachALevel) {
  StartGame();
  Key(vp::Key::Escape);  // the invitation's "later"
  EXPECT_FALSE(Shown("Popup_tutorial"));
  Key(vp::Key::Return);  // shows the focus on Play
  auto* focus = engine().FindObjectOfType<MenuFocus>();
  ASSERT_TRUE(focus && focus->focused());
  EXPECT_EQ(focus->focused()->gameObject()->name(), "btnPlaySellectChapter");
  EXPECT_TRUE(Shown("FocusFrame"));
  // The first Return brought up the focus without pressing anything; this one presses the focused
  // button.
  Key(vp::Key::Return);
  Steps(0.1);
  ASSERT_EQ(scene(), "Chapter");
  Key(vp::Key::Right);  // focus on level 1
  Key(vp::Key::Right);  // level 2
  Key(vp::Key::Return);
  EXPECT_TRUE(Shown("BoxLevelWar")) << "level 2 is locked";
  Key(vp::Key::Escape);
  Steps(0.3);
  EXPECT_FALSE(Shown("BoxLevelWar"));
  // One step back from locked level 2 to level 1, which is open, so Return now starts a load
  // instead of showing the box.
  Key(vp::Key::Left);
  Key(vp::Key::Return);
  Steps(0.1);
  EXPECT_EQ(scene(), "Loading");
}

TEST_F(MenuFlowTest, EscOnTheMenuAsksBeforeQuittingAndNoStays) {
  StartGame();
  Key(vp::Key::Escape);  // closes the invitation
  Key(vp::Key::Escape);
  EXPECT_TRUE(Shown("popupQuitGame"));
  ASSERT_TRUE(Click("btnNoQuit"));
  EXPECT_FALSE(Shown("popupQuitGame"));
  EXPECT_FALSE(engine().quitRequested());
  // Answering no must leave the box usable: Escape brings it up a second time, and yes then sets
  // the quit flag.
  Key(vp::Key::Escape);
  ASSERT_TRUE(Click("btnYesQuit"));
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(MenuFlowTest, ButtonsOfLaterScreensOpenTheirTitledStandIns) {
  StartGame();
  ASSERT_TRUE(Click("btnTutorialNo"));
  struct Case {
    const char* button;
    const char* box;
  };
  for (const Case c : {Case{"btnDailyreward", "Popup_Dailyreward"}, Case{"btnSpecial", "Popup_LuckyCharm"},
                       Case{"btnShowPopupFirstRechrage", "Popup_FirstRecharge"}}) {
    ASSERT_TRUE(Click(c.button));
    EXPECT_TRUE(Shown(c.box)) << c.button;
    vp::GameObject* title = Find(c.box)->transform().Find("Body/Title")->gameObject();
    EXPECT_FALSE(title->GetComponent<vp::Text>()->text.empty()) << c.box;
    // The OK button is named after its box, as in Popup_LuckyCharmOk. The box has to close before
    // the next case, whose button it could cover.
    ASSERT_TRUE(Click(std::string(c.box) + "Ok"));
    EXPECT_FALSE(Shown(c.box));
  }
  EXPECT_EQ(scene(), "Menu");
}

TEST_F(MenuFlowTest, AnyScenesSwitchRestoresTheTimeScaleAndTheAchievementSwitchStaysPut) {
  StartGame();
  vp::Time::SetTimeScale(0);
  // This type still records the old scene and resets the time scale, but it leaves the menu as the
  // active scene.
  LoadingSceneManager::LoadingScene(SCENE_TYPE::Achivement);
  EXPECT_EQ(Modules::oldScene, "Menu");
  EXPECT_FLOAT_EQ(vp::Time::timeScale(), 1);
  Steps(0.1);
  EXPECT_EQ(scene(), "Menu");
  // Frozen again, so that the second switch has to restore the scale by itself.
  vp::Time::SetTimeScale(0);
  LoadingSceneManager::LoadingScene(SCENE_TYPE::Chapter);
  Steps(0.1);
  EXPECT_EQ(scene(), "Chapter");
  EXPECT_EQ(Modules::oldScene, "Menu");
  EXPECT_FLOAT_EQ(vp::Time::timeScale(), 1);
}

TEST_F(MenuFlowTest, ADoneTaskLightsTheAchievementBadgeAndOpeningThePageTurnsItOff) {
  // One magnet is enough to finish task 17, whose reward is claimed below.
  Achievements::CheckTaskCollectMagnet(1);
  StartGame();
  ASSERT_TRUE(Click("btnTutorialNo"));
  EXPECT_TRUE(Shown("notifAchivement"));
  EXPECT_TRUE(Shown("bgButtonAchive"));
  ASSERT_TRUE(Click("btnAchivement"));
  EXPECT_TRUE(Shown("PageAchievement"));
  EXPECT_FALSE(Shown("notifAchivement"));
  // The done task heads the list with its reward button.
  ASSERT_TRUE(Click("Task17/btnReward"));
  // The coins start at 0 on a fresh save, so 50 is this task's reward alone; claiming it also
  // opens task 18, the next in the magnet chain.
  EXPECT_EQ(Modules::totalCoin, 50);
  EXPECT_EQ(Achievements::listTask[18].stateTask, 1);
}

TEST_F(MenuFlowTest, TheTutorialButtonLoadsTheTutorialThroughTheLoadingScreen) {
  StartGame();
  ASSERT_TRUE(Click("btnTutorialNo"));
  ASSERT_TRUE(Click("btnTutorial"));
  Steps(0.1);
  EXPECT_EQ(scene(), "Loading");
  Steps(6);
  EXPECT_EQ(scene(), "Tutorial");
  EXPECT_FALSE(DataManager::Instance->loadSeceneTutorial) << "the next run from the menu is a normal one";
}
