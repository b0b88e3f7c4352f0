// The menu's ways into the services, clicked as a player does: the analytics question of the
// first launch and its switch in the settings, the invite button, the game-services fold-out
// with its screens, the more-games box.
#include <algorithm>
#include <fstream>

#include "core/SaveID.h"
#include "menus/PageMenu.h"
#include "platform/services/Analytics.h"
#include "platform/services/GameServices.h"
#include "platform/services/Invitations.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalInvitations.h"
#include "platform/ui/Text.h"
#include "services/FirebaseManager.h"
#include "services/GoogleSeviceManager.h"
#include "tests/menus/MenuFixture.h"

namespace {

// Follows clicks in the menu to what they leave behind: the stored consent answer, the local
// analytics log, the sign-in state, the coins and the open boxes. The services are process-wide,
// so the fixture sets them to null around MenuFixture's own set-up and tear-down, and one test's
// services do not reach the next. Relaunching with Launch keeps the data folder, which shows
// whether an answer or a sign-in was saved.
class ServicesMenuTest : public MenuFixture {
 protected:
  // The services are cleared first because MenuFixture::SetUp already launches the app.
  void SetUp() override {
    vp::Analytics::Install(nullptr);
    vp::Invitations::Install(nullptr);
    vp::GameServices::Install(nullptr);
    MenuFixture::SetUp();
  }
  void TearDown() override {
    MenuFixture::TearDown();
    vp::Analytics::Install(nullptr);
    vp::Invitations::Install(nullptr);
    vp::GameServices::Install(nullptr);
  }
  std::vector<std::string> Events() {
    std::vector<std::string> out;
    // Without a log file the stream fails to open, the loop never runs and the list is empty.
    std::ifstream in(vp::LocalAnalytics::LogPath());
    for (std::string line; std::getline(in, line);)
      if (auto j = vp::Json::parse(line); j.contains("event")) out.push_back(j["event"]);
    return out;
  }
  // Child 0 is the mark shown while the switch is on. activeSelf reads the mark's own flag, so the
  // answer does not depend on whether the page around it is shown.
  bool SwitchOn(const char* name) { return Find(name)->transform().GetChild(0)->gameObject()->activeSelf(); }
};

class FirstLaunchTest : public ServicesMenuTest {
 protected:
  // MenuFixture::SetUp has just stored `false`, so the key is deleted here to bring the question
  // back. Save is needed because Launch, which follows, drops the shared store and starts from
  // what was saved.
  void Prepare() override {
    vp::PrefStore::Get().DeleteKey(SaveID::AnalyticsConsent);
    vp::PrefStore::Get().Save();
  }
};

TEST_F(FirstLaunchTest, TheFirstLaunchAsksAndNothingIsRecordedUntilThePlayerAgrees) {
  StartGame();
  ASSERT_TRUE(Shown("Popup_Consent"));
  EXPECT_FALSE(Click("btnTutorialNo")) << "the question covers the menu";
  // The app has launched and opened the menu by now, so start-up events would have made a log if
  // they were recorded before an answer.
  EXPECT_FALSE(std::filesystem::exists(vp::LocalAnalytics::LogPath()));
  ASSERT_TRUE(Click("btnConsentYes"));
  EXPECT_FALSE(Shown("Popup_Consent"));
  EXPECT_EQ(vp::PrefStore::Get().GetString(SaveID::AnalyticsConsent), "true");
  ASSERT_TRUE(Click("btnTutorialNo"));
  ASSERT_TRUE(Click("btnPlayRunEnless"));
  Steps(6);
  ASSERT_EQ(scene(), "Play");
  const auto events = Events();
  // The run's start is logged; how far it has got since (a fall logs its distance) depends on how
  // long the scene took to load.
  EXPECT_NE(std::find(events.begin(), events.end(), "Endless_Start0"), events.end());
  // Answered: a relaunch does not ask again.
  Launch();
  StartGame();
  EXPECT_FALSE(Shown("Popup_Consent"));
}

TEST_F(FirstLaunchTest, DecliningRecordsNothingAndTheSettingsSwitchChangesTheAnswer) {
  StartGame();
  ASSERT_TRUE(Click("btnConsentNo"));
  EXPECT_EQ(vp::PrefStore::Get().GetString(SaveID::AnalyticsConsent), "false");
  ASSERT_TRUE(Click("btnTutorialNo"));
  ASSERT_TRUE(Click("btnSetting"));
  EXPECT_FALSE(SwitchOn("btnAnalytics"));
  ASSERT_TRUE(Click("btnAnalytics"));
  EXPECT_TRUE(SwitchOn("btnAnalytics"));
  EXPECT_EQ(FirebaseManager::Consent(), std::optional<bool>(true));
  FirebaseManager::LogEventEarnBanana("Spin");
  // Compares the entire log: `Spin` gives Banana_Earn_Spin, and a login event from before the
  // switch would add an entry and fail.
  EXPECT_EQ(Events(), (std::vector<std::string>{"Banana_Earn_Spin"}))
      << "only what came after the switch; the start-up login was dropped";
  ASSERT_TRUE(Click("btnAnalytics"));
  EXPECT_FALSE(SwitchOn("btnAnalytics"));
  FirebaseManager::LogEventEarnBanana("Spin");
  EXPECT_EQ(Events().size(), 1u);
  // The answer survives a relaunch.
  Launch();
  StartGame();
  EXPECT_FALSE(Shown("Popup_Consent"));
  ASSERT_TRUE(Click("btnTutorialNo"));
  ASSERT_TRUE(Click("btnSetting"));
  EXPECT_FALSE(SwitchOn("btnAnalytics"));
}

TEST_F(ServicesMenuTest, TheFoldOutSignsInAndOpensTheAchievementsAndLeaderboardScreens) {
  // Both calls come before the sign-in; the score must still reach the leaderboard below.
  GoogleSeviceManager::UnlockAchivement(GoogleSeviceManager::Id("Achivement_Newbie_CompleteLv1"));
  GoogleSeviceManager::PostScoreLeaderbroad(2500);
  StartGame();
  ASSERT_TRUE(Click("btnTutorialNo"));
  EXPECT_TRUE(Shown("warningLoginGG")) << "not signed in, with a network";
  ASSERT_TRUE(Click("btnGoogleSv"));
  Steps(0.1);
  EXPECT_TRUE(GoogleSeviceManager::Authenticated()) << "opening the fold-out signs in";
  EXPECT_FALSE(Shown("warningLoginGG"));
  ASSERT_TRUE(Shown("bgButtonGoogleSv"));
  ASSERT_TRUE(Click("btnAchivementGoogleSevice"));
  ASSERT_TRUE(Shown("Popup_Services"));
  vp::GameObject* rows = Find("Popup_Services")->transform().Find("Body/Rows")->gameObject();
  ASSERT_NE(rows, nullptr);
  Steps(0.1);
  // Ten rows after a single unlock: the list is not limited to unlocked achievements.
  EXPECT_EQ(rows->transform().childCount(), 10);
  ASSERT_TRUE(Click("Popup_ServicesOk"));
  EXPECT_FALSE(Shown("Popup_Services"));
  ASSERT_TRUE(Click("btnLeaderbroad"));
  ASSERT_TRUE(Shown("Popup_Leaderboard"));
  EXPECT_FALSE(Find("Popup_Leaderboard")->transform().Find("Body/Empty")->gameObject()->activeSelf());
  vp::Transform* board = Find("Popup_Leaderboard")->transform().Find("Body/Rows");
  EXPECT_EQ(board->GetChild(0)->Find("Score")->gameObject()->GetComponent<vp::Text>()->text, "2,500m");
  ASSERT_TRUE(Click("Popup_LeaderboardOk"));
  // A relaunch: still signed in, no badge.
  Launch();
  StartGame();
  ASSERT_TRUE(Click("btnTutorialNo"));
  EXPECT_FALSE(Shown("warningLoginGG"));
}

TEST_F(ServicesMenuTest, TheInviteButtonPaysForEachInvitationSent) {
  std::filesystem::create_directories(vp::LocalInvitations::Folder());
  // The file makes the local service report two invitations as sent. The temporary stream closes
  // at the end of the statement, so the file is complete before the button is clicked; its folder
  // has to exist, as ofstream creates none.
  std::ofstream(vp::LocalInvitations::Folder() / "settings.json")
      << R"({"outcome": "sent", "recipients": ["An", "Bao"]})";
  StartGame();
  ASSERT_TRUE(Click("btnTutorialNo"));
  const int before = Modules::totalCoin;
  ASSERT_TRUE(Click("btnInvite"));
  Steps(0.1);
  // Two recipients at 300 coins each give 600.
  EXPECT_EQ(Modules::totalCoin, before + 600);
  ASSERT_TRUE(PageMenu::Instance && PageMenu::Instance->txtCoin);
  EXPECT_EQ(PageMenu::Instance->txtCoin->text, "x" + std::to_string(before + 600));
}

TEST_F(ServicesMenuTest, TheMoreGamesBoxWaitsWithoutAServerAndItsOkCloses) {
  StartGame();
  Modules::linkGetMoreGame = "http://127.0.0.1:1/Vorplex/GetMoreGame.php";  // nothing listens there
  ASSERT_TRUE(Click("btnTutorialNo"));
  ASSERT_TRUE(Click("btnSetting"));
  ASSERT_TRUE(Click("btnMoreGame"));
  ASSERT_TRUE(Shown("BoxMoreGame"));
  vp::GameObject* loading = Find("BoxMoreGame")->transform().Find("Body/Loading")->gameObject();
  EXPECT_TRUE(loading->activeInHierarchy());
  // Gives the request time to fail; a failure must leave the box open and the loading sign on.
  Steps(3.5);
  EXPECT_TRUE(loading->activeInHierarchy()) << "no score server answers";
  ASSERT_TRUE(Click("BoxMoreGameOk"));
  EXPECT_FALSE(Shown("BoxMoreGame"));
  EXPECT_TRUE(Shown("PageSetting"));
}

}  // namespace
