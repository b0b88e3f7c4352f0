// The local game-services client (durable achievements and distance board) and the manager's
// calls and screens.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "core/Language.h"
#include "menus/UIButton.h"
#include "platform/core/Paths.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalGameServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/GameComponents.h"
#include "services/BoxGameAchievements.h"
#include "services/BoxGameLeaderboard.h"
#include "services/GoogleID.h"
#include "services/GoogleSeviceManager.h"
#include "tests/services/MenuNode.h"
#include "tests/services/ServicesFixture.h"

namespace {

// Drives the manager's achievement and leaderboard calls against the client behind
// vp::GameServices, and checks the outcome through the manager, the client's lists, its files on
// disk and the two screens. SetUp registers the game components and loads English before it resets
// the manager, because the screens are built from scene data and their texts are compared
// literally. A typical test calls the manager, resets it to stand for a new launch, then reads
// back what the client reports. The fixture holds no progress of its own; that lives in the client
// and its data folder.
class GameServicesTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    RegisterGameComponents();
    Language::LoadLanguageFile(Languages::en);
    GoogleSeviceManager::Reset();
  }
  void TearDown() override {
    ServicesFixture::TearDown();
    // The client is reached through a static Get(), so one installed by this test would outlast
    // the fixture unless it is replaced here.
    vp::GameServices::Install(nullptr);
  }
  static std::string Id(const char* name) { return GoogleSeviceManager::Id(name); }
  // Returns a copy of the entry. An id that is missing adds a failure and yields a default state,
  // so the caller's comparisons still run and the test ends red.
  static vp::AchievementState State(const std::string& id) {
    for (const auto& a : vp::GameServices::Get().Achievements())
      if (a.id == id) return a;
    ADD_FAILURE() << "no achievement " << id;
    return {};
  }
  // A relaunch: a new client on the same data folder.
  static void Relaunch() { GoogleSeviceManager::Reset(); }

  // A screen as the menu has it.
  template <class Box>
  Box* MakeScreen(const std::string& name) {
    // Null comes back both for a node that was not built and for one without a Box component. Only
    // the first is reported here, so callers check the pointer before they use it.
    vp::GameObject* go = BuildMenuNode(name);
    EXPECT_NE(go, nullptr) << name;
    return go ? go->GetComponent<Box>() : nullptr;
  }
  // Collects one text per row in child order, so index i of the result is row i on the screen.
  // Each row must have the named child with a Text on it, as neither lookup is checked.
  static std::vector<std::string> RowTexts(vp::GameObject* rows, const char* child) {
    std::vector<std::string> out;
    for (vp::Transform* r : rows->transform().children())
      out.push_back(r->Find(child)->gameObject()->GetComponent<vp::Text>()->text);
    return out;
  }
};

TEST_F(GameServicesTest, EveryNameOfTheGameHasAnIdAndTheTenAchievementsAreKnownToTheClient) {
  const char* names[] = {GoogleID::Achivement_Upgrade,
                         GoogleID::Achivement_Newbie_CompleteLv1,
                         GoogleID::Achivement_Adventure_PassLv20,
                         GoogleID::Achivement_Marathon_Run2000m,
                         GoogleID::Achivement_MonkeyRich_Buy1PackInIAP,
                         GoogleID::Achivement_Gamer_PlayGame30m,
                         GoogleID::Achivement_iCostBanana_Use5000coins,
                         GoogleID::Achivement_iCollectBanana_1000Ingame,
                         GoogleID::Achivement_iCollecStarInGame_30,
                         GoogleID::Achivement_iShoping_Buy5item};
  // A set drops duplicates, so ten entries at the end mean that no two names share an id.
  std::set<std::string> ids;
  for (const char* n : names) {
    const std::string id = Id(n);
    EXPECT_EQ(id.size(), 18u) << n;
    ids.insert(id);
    EXPECT_NE(BoxGameAchievements::TitleKey(id), "") << n;
  }
  EXPECT_EQ(ids.size(), 10u) << "ids are distinct";
  // Two 18-character ids that agree in their first 16 can differ only in the last two, which is
  // why distinctness is checked separately above.
  EXPECT_EQ(Id(GoogleID::Leaderbroad_distance).substr(0, 16), Id(GoogleID::Achivement_Upgrade).substr(0, 16))
      << "one title prefix";
  EXPECT_EQ(vp::GameServices::Get().Achievements().size(), 10u);
  // The message is evaluated only when the check fails, so front() is not reached on an empty
  // list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(GameServicesTest, IncrementsGrowToTheirTotalUnlockThereAndSurviveARelaunch) {
  const std::string coins = Id(GoogleID::Achivement_iCostBanana_Use5000coins);
  const std::string items = Id(GoogleID::Achivement_iShoping_Buy5item);
  struct Step {
    std::string id;
    int by;
    int expect;
    bool unlocked;
  };
  // The steps build on each other, so their order matters. For coins, 4900 stays put after +0 and
  // -10, then +150 would give 5050 and is held at 5000. Adding 2147483647 to that would overflow
  // an int if it were summed before being limited. Items reach their total exactly, 4 + 1 = 5.
  for (const Step& s :
       {Step{coins, 4900, 4900, false}, Step{coins, 0, 4900, false}, Step{coins, -10, 4900, false},
        Step{coins, 150, 5000, true}, Step{coins, 2147483647, 5000, true}, Step{items, 4, 4, false},
        Step{items, 1, 5, true}}) {
    GoogleSeviceManager::IncrementAchivemnet(s.id, s.by);
    EXPECT_EQ(State(s.id).currentSteps, s.expect) << s.by;
    EXPECT_EQ(State(s.id).unlocked, s.unlocked) << s.by;
  }
  // This one is unlocked directly instead of by steps, so the relaunch covers both ways of
  // unlocking.
  GoogleSeviceManager::UnlockAchivement(Id(GoogleID::Achivement_Upgrade));
  Relaunch();
  EXPECT_EQ(GoogleSeviceManager::Increments(coins), 5000);
  EXPECT_TRUE(GoogleSeviceManager::Unlocked(items));
  EXPECT_TRUE(GoogleSeviceManager::Unlocked(Id(GoogleID::Achivement_Upgrade)));
  // An achievement that was not touched must stay locked, or a load that marked everything
  // unlocked would pass.
  EXPECT_FALSE(GoogleSeviceManager::Unlocked(Id(GoogleID::Achivement_Newbie_CompleteLv1)));
}

TEST_F(GameServicesTest, TheDistanceBoardKeepsTheTenBestBestFirstAcrossARelaunch) {
  // Twelve scores go in unsorted, with 3000 twice. Ten stay, so 10 and 5 drop off, and the equal
  // scores each keep a place.
  for (long long s : {120, 3000, 50, 800, 3000, 10, 20, 30, 40, 60, 70, 5})
    GoogleSeviceManager::PostScoreLeaderbroad(s);
  Relaunch();
  const auto board = vp::GameServices::Get().Leaderboard(Id(GoogleID::Leaderbroad_distance));
  std::vector<long long> scores;
  for (const auto& e : board) scores.push_back(e.score);
  EXPECT_EQ(scores, (std::vector<long long>{3000, 3000, 800, 120, 70, 60, 50, 40, 30, 20}));
  EXPECT_EQ(GoogleSeviceManager::BestScore(), 3000);
}

TEST_F(GameServicesTest, ACorruptStateFileIsKeptAsideAndTheClientStartsOver) {
  GoogleSeviceManager::UnlockAchivement(Id(GoogleID::Achivement_Upgrade));
  // Opening the stream truncates the saved state, and the temporary closes at the end of the
  // statement, so the half-written JSON is on disk before the relaunch reads it.
  std::ofstream(vp::LocalGameServices::StatePath()) << "{\"achievements\": [tru";
  Relaunch();
  EXPECT_FALSE(GoogleSeviceManager::Unlocked(Id(GoogleID::Achivement_Upgrade)));
  EXPECT_TRUE(std::filesystem::exists(vp::LocalGameServices::StatePath().string() + ".corrupt"));
  EXPECT_TRUE(LoggedError("is not valid JSON"));
  // A second unlock and relaunch show that saving works again after the bad file was moved away.
  GoogleSeviceManager::UnlockAchivement(Id(GoogleID::Achivement_Upgrade));
  Relaunch();
  EXPECT_TRUE(GoogleSeviceManager::Unlocked(Id(GoogleID::Achivement_Upgrade))) << "written anew";
}

TEST_F(GameServicesTest, UnknownIdsAreLoggedAndChangeNothing) {
  GoogleSeviceManager::UnlockAchivement("CgkI-not-ours");
  GoogleSeviceManager::IncrementAchivemnet("CgkI-not-ours", 3);
  GoogleSeviceManager::UnlockAchivement("");  // a name the setting lacks: no call at all
  EXPECT_TRUE(LoggedError("unknown achievement CgkI-not-ours"));
  for (const auto& a : vp::GameServices::Get().Achievements()) EXPECT_FALSE(a.unlocked) << a.id;
}

TEST_F(GameServicesTest, TheScreensOpenOnlyForASignedInPlayerAndShowWhatTheServiceHolds) {
  auto* ach = MakeScreen<BoxGameAchievements>("Popup_Services");
  auto* board = MakeScreen<BoxGameLeaderboard>("Popup_Leaderboard");
  ASSERT_TRUE(ach && board && ach->rows && board->rows);
  // Progress and scores are recorded while signed out and appear on the screens later; only
  // opening a screen needs the sign-in.
  GoogleSeviceManager::IncrementAchivemnet(Id(GoogleID::Achivement_iCollecStarInGame_30), 12);
  GoogleSeviceManager::UnlockAchivement(Id(GoogleID::Achivement_Newbie_CompleteLv1));
  GoogleSeviceManager::PostScoreLeaderbroad(1234);
  GoogleSeviceManager::PostScoreLeaderbroad(987);

  ASSERT_FALSE(GoogleSeviceManager::Authenticated());
  GoogleSeviceManager::ShowAchivementUI();
  GoogleSeviceManager::ShowLeaderbroadUI();
  EXPECT_FALSE(ach->gameObject()->activeSelf()) << "not signed in: nothing opens";
  EXPECT_FALSE(board->gameObject()->activeSelf());

  GoogleSeviceManager::SignIn();
  ASSERT_TRUE(GoogleSeviceManager::Authenticated());
  Relaunch();
  ASSERT_TRUE(GoogleSeviceManager::Authenticated()) << "the sign-in is remembered";
  GoogleSeviceManager::ShowAchivementUI();
  // A frame passes between opening and counting, since objects destroyed during a frame leave at
  // its end.
  vp::Engine::Get().StepFrames(1);
  ASSERT_TRUE(ach->gameObject()->activeSelf());
  vp::GameObject* rows = ach->rows.Get();
  ASSERT_EQ(rows->transform().childCount(), 10);
  const auto progress = RowTexts(rows, "Progress");
  // Row order is not the order of the name list in the first test: completing level 1 is row 0
  // here but second there. An achievement without steps shows a word, one with steps shows its
  // count.
  EXPECT_EQ(progress[0], "Unlocked") << "level 1, instant";
  EXPECT_EQ(progress[1], "Locked");
  EXPECT_EQ(progress[8], "12 / 30");
  EXPECT_TRUE(rows->transform().GetChild(0)->Find("Done")->gameObject()->activeSelf());
  EXPECT_FALSE(rows->transform().GetChild(8)->Find("Done")->gameObject()->activeSelf());
  // 12 of 30 steps fill 0.4 of the bar.
  EXPECT_FLOAT_EQ(
      rows->transform().GetChild(8)->Find("Bar")->gameObject()->GetComponent<vp::Image>()->fillAmount, 0.4f);
  EXPECT_EQ(RowTexts(rows, "Name")[0], "Newbie: complete level 1");
  // Opening again rebuilds: still ten rows.
  ach->Show();
  vp::Engine::Get().StepFrames(1);
  EXPECT_EQ(ach->rows->transform().childCount(), 10);

  GoogleSeviceManager::ShowLeaderbroadUI();
  vp::Engine::Get().StepFrames(1);
  ASSERT_TRUE(board->gameObject()->activeSelf());
  EXPECT_EQ(RowTexts(board->rows.Get(), "Score"), (std::vector<std::string>{"1,234m", "987m"}));
  EXPECT_EQ(RowTexts(board->rows.Get(), "Rank"), (std::vector<std::string>{"1", "2"}));
}

TEST_F(GameServicesTest, HalfAnHourInTheAppUnlocksTheGamerAchievementOncePerLaunch) {
  vp::GameObject* go = vp::Engine::Get().CreateGameObject("GameServices");
  auto* m = go->AddComponent<GoogleSeviceManager>();
  // The shipped value, 30 x 60 seconds, is checked before it is overwritten, as the rest of the
  // test no longer depends on it.
  EXPECT_EQ(m->playTimeAchievementSeconds, 1800);
  m->playTimeAchievementSeconds = 0.5f;  // the same timer, shortened for the test
  const std::string id = Id(GoogleID::Achivement_Gamer_PlayGame30m);
  vp::Engine::Get().StepFrames(1);
  EXPECT_FALSE(GoogleSeviceManager::Unlocked(id));
  ASSERT_TRUE(Pump([&] { return GoogleSeviceManager::Unlocked(id); }, 5));
  std::ifstream log(vp::LocalGameServices::LogPath());
  int unlocks = 0;
  // The comparison adds 0 or 1, so this counts log lines that mention the id.
  for (std::string line; std::getline(log, line);) unlocks += line.find(id) != std::string::npos;
  // Sixty more frames run after the unlock. A timer that fired again on later frames would add
  // lines to the log, and the second count would rise above one.
  for (int i = 0; i < 60; ++i) vp::Engine::Get().StepFrames(1);
  // The log is opened afresh because the first stream has already hit its end.
  std::ifstream again(vp::LocalGameServices::LogPath());
  int later = 0;
  for (std::string line; std::getline(again, line);) later += line.find(id) != std::string::npos;
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(later, 1) << "one unlock per launch";
}

}  // namespace
