// How a run ends on the real "Play" scene: the revive offer's countdown and payments, the pause
// box, the three end screens' banking and records, the in-run shop, the mission rows and the
// bonus chest.
#include <sqlite3.h>

#include <algorithm>

#include "PlayFixture.h"
#include "core/SaveID.h"
#include "core/SaveLoad.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/services/LocalRewardedVideo.h"
#include "platform/services/LocalVideoAdNetwork.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/BoxSaveMe.h"
#include "play/FormEndlessComplete.h"
#include "play/FormLevelComplete.h"
#include "play/FormLevelFailed.h"
#include "play/MiniShopItem.h"
#include "services/GoogleID.h"
#include "services/GoogleSeviceManager.h"
#include "tutorial/MissionEndGame.h"
#include "tutorial/MissionOnGame.h"
#include "tutorial/MissionText.h"
#include "tutorial/PopupItemBonus.h"

namespace {

// Drives one run through the real page. Load brings the run to play, Die opens the revive offer,
// and the step helpers move the engine on in whole frames, so the time-outs tested below depend on
// counted frames and not on how fast the machine is.
class RunEnd : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // The service keeps its counts behind static calls, so increments, unlocks and the best score
    // of an earlier test would otherwise add to this one's.
    GoogleSeviceManager::Reset();
  }
  // Starts the run, then steps one frame before reading PagePlay::Instance. The return type has to
  // stay void because the ASSERT macros return without a value.
  void Load(int level, bool endless = false) {
    ASSERT_TRUE(StartRun(level, endless, false));
    engine().Step(kFrame);
    page = PagePlay::Instance;
    ASSERT_NE(page, nullptr);
    // A level waits on its info panel until the start button is pressed. An endless run is under
    // way without that press.
    if (!endless) PressIn(page->InfoMap, "BtnStartGame");
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine().Step(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame, since a product a hair below a whole number would
  // otherwise lose one: 4.6 s gives 276 frames. The factor 60 has to agree with kFrame.
  void StepSeconds(double s) { Steps(static_cast<int>(s * 60 + 0.5)); }
  // A null handle counts as not shown. The test is on the whole hierarchy, so an active object
  // under a hidden parent is not shown either.
  static bool Shown(const vp::Handle<vp::GameObject>& h) { return h && h->activeInHierarchy(); }
  // Opens the offer directly through the page, with no collision needed, and returns the component
  // on its box.
  BoxSaveMe* Die() {
    page->ShowSaveLevel();
    return page->boxSaveMe->GetComponent<BoxSaveMe>();
  }
  std::string Text(const vp::Handle<vp::GameObject>& box, const std::string& name) {
    vp::GameObject* go = FindIn(box.Get(), name);
    auto* t = go ? go->GetComponent<vp::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  // Points into the current scene and is null until Load or the test fills it. After another
  // StartRun it has to be read again from PagePlay::Instance.
  PagePlay* page = nullptr;
};

// The countdown reads whole seconds from 20, holds while the pack box or a video is open, and
// ends the run 20 s of real time after the offer opened.
TEST_F(RunEnd, ReviveCountdownReadsHoldsAndEndsTheRun) {
  Load(1);
  BoxSaveMe* box = Die();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(Shown(page->boxSaveMe));
  EXPECT_EQ(box->textTime->text, "20");
  EXPECT_FLOAT_EQ(box->process->fillAmount, 1);
  struct Step {
    double seconds;
    bool held;
    const char* text;
  };
  // The steps add up on one offer: 1.0, then 5.6, then 8.6 s counted, as the held 5 s add nothing.
  // That leaves 19, 14.4 and 11.4 s, and the label reads 19, 14 and 11, not rounded up to 15 or
  // 12.
  for (const Step& s :
       {Step{1.0, false, "19"}, Step{4.6, false, "14"}, Step{5, true, "14"}, Step{3, false, "11"}}) {
    // Sets the hold flag by hand, in place of the pack box or a video.
    Modules::pauseTimeSave = s.held;
    StepSeconds(s.seconds);
    EXPECT_EQ(box->textTime->text, s.text) << "after " << s.seconds << " s, held " << s.held;
  }
  Modules::pauseTimeSave = false;
  // The bar shows the share of time left: with 8.6 s counted it stands near 1 - 8.6 / 20 = 0.57.
  EXPECT_NEAR(box->process->fillAmount, 1 - box->countTime() / 20, 1e-4);
  // 8.6 + 10.8 makes 19.4 s, so the offer is still open. The next 0.8 s brings it to 20.2 and past
  // the end.
  StepSeconds(10.8);
  EXPECT_TRUE(Shown(page->boxSaveMe)) << "a few frames short of 20 s counted";
  StepSeconds(0.8);
  EXPECT_FALSE(Shown(page->boxSaveMe));
  EXPECT_EQ(page->phase(), RunPhase::GameOver);
  EXPECT_EQ(DataManager::Instance->game_Finish, GAME_FINISH::Lose);
}

// One way to pay for a revival: the balances before the press, whether the run goes on, and the
// balances expected afterwards both in memory and in the store.
struct PayCase {
  int bananas, reborn;
  bool revives;
  int bananasAfter, rebornAfter;
  const char* shows;  // the button on offer
};

class RevivePayment : public RunEnd, public ::testing::WithParamInterface<PayCase> {};

TEST_P(RevivePayment, PaysWhatItCanAndNeverGoesNegative) {
  const PayCase& c = GetParam();
  Load(1);
  Modules::totalCoin = c.bananas;
  Modules::totalReborn() = c.reborn;
  // The store needs the starting balances too: in the 499 case nothing is paid, and the read-back
  // below must still find 499.
  SaveLoad::SaveTotalCoin();
  SaveLoad::SaveTotalReborn();
  BoxSaveMe* box = Die();
  // Just one of the two payment buttons is on offer. A reborn item takes precedence over bananas,
  // even with 1200 of them at hand.
  EXPECT_TRUE(Shown(box->btnBuyCoins) == (std::string(c.shows) == "BtnBuyCoins"));
  EXPECT_TRUE(Shown(box->btnReborn) == (std::string(c.shows) == "BtnReborn"));
  if (c.reborn > 0) {
    EXPECT_EQ(box->txtReborn->text, "x" + std::to_string(c.reborn));
  }
  PressIn(page->boxSaveMe, c.shows);
  EXPECT_EQ(Modules::totalCoin, c.bananasAfter);
  EXPECT_EQ(Modules::totalReborn(), c.rebornAfter);
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), c.bananasAfter) << "saved";
  EXPECT_EQ(SaveLoad::LoadTotalReborn(), c.rebornAfter) << "saved";
  EXPECT_EQ(page->phase() == RunPhase::Running, c.revives);
  EXPECT_EQ(Shown(page->boxSaveMe), !c.revives);
  // A refused payment leaves the offer open beneath the pack box and holds the countdown, so that
  // choosing a pack costs the player no time. Closing the pack box lets it run on from where it
  // stood.
  if (!c.revives) {
    EXPECT_TRUE(Shown(page->boxBuyCoin)) << "short of bananas: the pack box";
    EXPECT_TRUE(Modules::pauseTimeSave) << "countdown held";
    float t = box->countTime();
    StepSeconds(2);
    EXPECT_FLOAT_EQ(box->countTime(), t);
    // The method is reached by its name as a string, so renaming it means changing this line as
    // well.
    page->gameObject()->SendMessage("CloseBuyCoin");
    EXPECT_FALSE(Modules::pauseTimeSave);
    StepSeconds(1);
    EXPECT_GT(box->countTime(), t);
  }
}

// A revival costs 500 bananas: 500 is just enough and leaves 0, while 499 is one short and stays
// whole. With a reborn item the count goes from 1 to 0 and the 1200 bananas are not touched.
INSTANTIATE_TEST_SUITE_P(Cases, RevivePayment,
                         ::testing::Values(PayCase{500, 0, true, 0, 0, "BtnBuyCoins"},
                                           PayCase{499, 0, false, 499, 0, "BtnBuyCoins"},
                                           PayCase{1200, 1, true, 1200, 0, "BtnReborn"}));

// Another writer holds the store's lock past its busy time-out: nothing can be committed. A
// revival or a shop purchase then fails with a message and takes nothing.
TEST_F(RunEnd, PurchasesTheStoreCannotSaveTakeNothing) {
  Load(1);
  Modules::totalCoin = 900;
  SaveLoad::SaveTotalCoin();
  // Commits the 900 before the lock is taken, so the disk holds a known balance to compare with
  // later.
  ASSERT_TRUE(vp::PrefStore::Get().Save());
  sqlite3* other = nullptr;
  // A second connection to the store's own file plays the other writer.
  ASSERT_EQ(sqlite3_open((dir_ / "prefs.db").c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write, and
  // keeps it until the ROLLBACK below. Until then the store cannot commit.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  BoxSaveMe* box = Die();
  PressIn(page->boxSaveMe, "BtnBuyCoins");
  // The balance in memory has to be whole again too, or the next successful save would write the
  // lower figure.
  EXPECT_EQ(Modules::totalCoin, 900);
  EXPECT_TRUE(Shown(page->boxSaveMe)) << "not revived";
  EXPECT_TRUE(Shown(vp::Handle<vp::GameObject>(box->txtMessage->gameObject())));
  EXPECT_EQ(box->txtMessage->text, "Could not save. Nothing was taken.");
  // Gives the lock back without having written anything.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // This save goes through and writes whatever is still pending. A deduction left over from the
  // failed purchase would show up here as 400.
  ASSERT_TRUE(vp::PrefStore::Get().Save());
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 900) << "what reaches the disk is the old balance";
  // With the store writable again the same button revives.
  PressIn(page->boxSaveMe, "BtnBuyCoins");
  EXPECT_EQ(Modules::totalCoin, 400);
  EXPECT_EQ(page->phase(), RunPhase::Running);
}

// The press takes the item count from 1 to 0, so the second offer must look at the count afresh
// and not show the button of the first.
TEST_F(RunEnd, AfterTheLastRebornItemTheNextDeathOffersBananas) {
  Load(1);
  Modules::totalReborn() = 1;
  BoxSaveMe* box = Die();
  EXPECT_EQ(box->txtReborn->text, "x1");
  PressIn(page->boxSaveMe, "BtnReborn");
  Steps(5);
  box = Die();
  EXPECT_TRUE(Shown(box->btnBuyCoins));
  EXPECT_FALSE(Shown(box->btnReborn));
}

TEST_F(RunEnd, AVideoThatPaysRevivesOneThatFailsLeavesTheOfferRunning) {
  Load(1);
  auto* video = engine().System<vp::LocalRewardedVideo>();
  // Short enough to step through, yet long enough to look at the countdown halfway.
  video->seconds = 2;
  video->settings.latency = 0;                                    // the next video loads at once
  engine().System<vp::LocalVideoAdNetwork>()->settings.fill = 0;  // every video from the main network
  StepSeconds(1);                                                 // the first one has loaded
  // The failing video comes first because it leaves the run waiting on the offer. The paying one
  // then ends the loop with the run going again.
  for (bool pays : {false, true}) {
    video->pays = pays;
    BoxSaveMe* box = Die();
    PressIn(page->boxSaveMe, "BtnWatchAds");
    EXPECT_TRUE(Modules::pauseTimeSave) << "held while the video plays";
    // Taken after the press, while the countdown is held: one second into the two-second video it
    // must not have moved.
    float t = box->countTime();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(box->countTime(), t);
    // 1 + 1.2 = 2.2 s, just past the end of the video, so its result has been delivered.
    StepSeconds(1.2);
    EXPECT_FALSE(Modules::pauseTimeSave);
    EXPECT_EQ(page->phase() == RunPhase::Running, pays) << "pays " << pays;
    EXPECT_EQ(Shown(page->boxSaveMe), !pays);
  }
  EXPECT_EQ(video->shown(), 2);
  EXPECT_EQ(video->paid(), 1);
}

// Each game over opens either the spin or the failed form, never both and never neither, which the
// unequal comparison in the loop checks.
TEST_F(RunEnd, GameOverDrawsTheSpinOneTimeInThree) {
  // The draw comes from the seeded random source: count the spins over many game overs.
  Load(1);
  int spins = 0;
  const int runs = 300;
  for (int i = 0; i < runs; ++i) {
    // Both are hidden before each round, since one left open by the round before would be counted
    // again.
    page->PopupSpin->SetActive(false);
    page->formFailedLevel->SetActive(false);
    BoxSaveMe* box = Die();
    box->GameOver();
    spins += Shown(page->PopupSpin);
    EXPECT_NE(Shown(page->PopupSpin), Shown(page->formFailedLevel));
  }
  // 100 spins are expected of 300, and 71 to 129 pass. The standard deviation is about 8, so the
  // margin of 30 leaves room for another seed but not for odds of one in two.
  EXPECT_GT(spins, runs / 3 - 30);
  EXPECT_LT(spins, runs / 3 + 30);
}

TEST_F(RunEnd, EndlessReplayFromPauseKeepsTheMetresAndLeaves) {
  Load(0, true);
  Steps(5);
  // Sets the distance directly, so the test need not run 1234 metres.
  page->UpdateMetter(1234);
  page->ButPauseClick();
  ASSERT_TRUE(Shown(page->boxPause));
  EXPECT_FALSE(Shown(vp::Handle<vp::GameObject>(FindIn(page->boxPause.Get(), "LevelButtons"))));
  PressIn(page->boxPause, "BtnSaveLeave");
  // Read from the store and not from the page, because the page goes away with the scene.
  EXPECT_EQ(SaveLoad::LoadInt(SaveID::EndlessMetter), 1234);
  Steps(2);
  // The pause box stops game time. Leaving through it has to set the scale back to 1, or the next
  // scene would start frozen.
  EXPECT_EQ(vp::Time::timeScale(), 1);
}

// One finished level: its entry in dataLevel before the run, the stars earned this time, and the
// entries and banana bonus expected afterwards.
struct CompleteCase {
  int level, before, stars;
  int bestAfter, nextAfter;  // nextAfter: the next level's entry (-2: there is none)
  int bonus;
};

class LevelComplete : public RunEnd, public ::testing::WithParamInterface<CompleteCase> {};

// The level's record is written as soon as the form opens, but the bananas are banked only after
// the star animation. The entry of level n sits at index n - 1, so index n is the level it opens.
TEST_P(LevelComplete, BanksOnceAfterTheStarsAndKeepsTheBest) {
  const CompleteCase& c = GetParam();
  Load(c.level);
  Modules::dataLevel[static_cast<size_t>(c.level - 1)] = c.before;
  Modules::totalCoin = 100;
  page->numStarNow = c.stars;
  page->numCoin = 7;
  page->ShowCompleteLevel();
  auto* form = page->formCompleteLevel->GetComponent<FormLevelComplete>();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->txtTotalBanana->text, "x7");
  EXPECT_EQ(Modules::dataLevel[static_cast<size_t>(c.level - 1)], c.bestAfter);
  if (c.nextAfter != -2) {
    EXPECT_EQ(Modules::dataLevel[static_cast<size_t>(c.level)], c.nextAfter);
  }
  EXPECT_EQ(SaveLoad::LoadLevelData(), Modules::dataLevel) << "saved";
  // One star per half second, banking half a second after the last.
  for (int shown = 0; shown <= c.stars; ++shown) {
    // With 2 stars the checks fall at 0, 0.5 and 1.0 s, and the bananas are banked by 1.5 s. With
    // no stars the loop runs once and banking comes after the first half second.
    EXPECT_EQ(form->countStar(), shown);
    EXPECT_FALSE(form->banked());
    StepSeconds(0.5);
  }
  EXPECT_TRUE(form->banked());
  // The starting 100, the 7 collected and 20 for each star of this run: two stars give 100 + 7 +
  // 40 = 147.
  EXPECT_EQ(Modules::totalCoin, 100 + 7 + c.bonus);
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 100 + 7 + c.bonus);
  // Opening again (a double report) or leaving pays nothing more.
  form->CallStart();
  StepSeconds(3);
  // Home banks too when the stars are still running, so here it must notice that the form has
  // already paid.
  PressIn(page->formCompleteLevel, "BtnHome");
  Steps(3);
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 100 + 7 + c.bonus);
}

// The bonus follows the stars of this run and not the improvement: the first case earns 40
// although its best stays at 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelComplete,
    ::testing::Values(CompleteCase{1, 3, 2, 3, 0, 40},    // keeps the 3 stars
                      CompleteCase{1, 0, 3, 3, 0, 60},    // first pass
                      CompleteCase{5, 1, 0, 1, 0, 0},     // no stars this time: keeps 1, opens level 6
                      CompleteCase{60, 0, 1, 1, -2, 20})  // last level: nothing to unlock
);

TEST_F(RunEnd, PassingCountsOnlyANewlyOpenedLevel) {
  Load(1);
  // Index 1 is level 2. Opening it a second time would write 0 over the 2 stars already won there.
  Modules::dataLevel[1] = 2;  // level 2 already open: a replay of level 1
  page->numStarNow = 1;
  page->ShowCompleteLevel();
  EXPECT_EQ(Modules::dataLevel[1], 2) << "an open level keeps its stars";
}

TEST_F(RunEnd, LeavingDuringTheStarsStillBanksOnce) {
  Load(1);
  Modules::totalCoin = 0;
  page->numStarNow = 3;
  page->numCoin = 10;
  page->ShowCompleteLevel();
  // Three stars would bank at about 2 s, so at 0.6 s the form is still in the middle of its
  // animation.
  StepSeconds(0.6);
  PressIn(page->formCompleteLevel, "BtnHome");
  // Home pays the full sum at once, including the stars not yet shown: 10 bananas and 3 x 20.
  EXPECT_EQ(Modules::totalCoin, 70);
  Steps(3);  // the scene switch destroys the form
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 70);
}

// The reported total is kept under "TotalStarAchiment", and only the difference to it is sent.
// Runs with 2, 2 and 3 stars on the same level send 2, 0 and 1, which makes 3 in all.
TEST_F(RunEnd, StarsAchievementGrowsByTheGrowthOnly) {
  Load(1);
  // Sets the reported total to a known 0, since the increments are measured from it.
  vp::PrefStore::Get().SetInt("TotalStarAchiment", 0);
  const std::string stars = GoogleSeviceManager::Id(GoogleID::Achivement_iCollecStarInGame_30);
  ASSERT_FALSE(stars.empty());
  page->numStarNow = 2;
  page->ShowCompleteLevel();
  EXPECT_EQ(GoogleSeviceManager::Increments(stars), 2);
  EXPECT_TRUE(
      GoogleSeviceManager::Unlocked(GoogleSeviceManager::Id(GoogleID::Achivement_Newbie_CompleteLv1)));
  // The same total again reports nothing; one more star reports one.
  page->formCompleteLevel->SetActive(false);
  ASSERT_TRUE(StartRun(1, false, false));
  engine().Step(kFrame);
  // The new run has a page of its own, so the old pointer must not be used any more.
  page = PagePlay::Instance;
  page->numStarNow = 2;
  page->ShowCompleteLevel();
  EXPECT_EQ(GoogleSeviceManager::Increments(stars), 2);
  Steps(3);
  ASSERT_TRUE(StartRun(1, false, false));
  engine().Step(kFrame);
  page = PagePlay::Instance;
  page->numStarNow = 3;
  page->ShowCompleteLevel();
  EXPECT_EQ(GoogleSeviceManager::Increments(stars), 3);
  EXPECT_EQ(vp::PrefStore::Get().GetInt("TotalStarAchiment", 0), 3);
}

TEST_F(RunEnd, AFailedLevelBanksTheBananasShowsTheStarsAndSavesNone) {
  Load(1);
  Modules::totalCoin = 5;
  page->numCoin = 9;
  page->numStarNow = 1;
  // A copy, not a reference, so that it still holds the old entries after the form has opened.
  std::vector<int> before = Modules::dataLevel;
  page->ShowFailedLevel();
  EXPECT_EQ(Modules::totalCoin, 14);
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 14);
  EXPECT_EQ(Modules::dataLevel, before);
  vp::GameObject* stars = FindIn(page->formFailedLevel.Get(), "Stars");
  ASSERT_NE(stars, nullptr);
  std::vector<bool> lit;
  // The lit part of a star is its first child. activeSelf looks at that object's own switch,
  // whatever the state of its parents.
  for (int i = 0; i < 3; ++i)
    lit.push_back(stars->transform().GetChild(i)->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ(lit, (std::vector<bool>{true, false, false}));
  // Calls the form's start a second time. Paying again would give 14 + 9 = 23.
  page->formFailedLevel->GetComponent<FormLevelFailed>()->CallStart();
  EXPECT_EQ(Modules::totalCoin, 14) << "banked once";
}

// One endless result: the best distance before the run and the distance now, then whether the
// record badge and the distance achievement are due and which best remains.
struct EndlessCase {
  int best, metres;
  bool badge, achievement;
  int bestAfter;
};

class EndlessResult : public RunEnd, public ::testing::WithParamInterface<EndlessCase> {};

TEST_P(EndlessResult, RecordBadgeAndDistanceAchievement) {
  const EndlessCase& c = GetParam();
  Load(0, true);
  Modules::highScore = c.best;
  SaveLoad::SaveHighScore();
  page->UpdateMetter(c.metres);
  page->numCoin = 12;
  // Chosen to show the rounding: two decimals turn 61.257 into 61.26, where cutting off would give
  // 61.25.
  page->timePlay = 61.257f;
  page->ShowCompleteEndless();
  EXPECT_EQ(Shown(page->formCompleteEndless->GetComponent<FormEndlessComplete>()->containHigh), c.badge);
  EXPECT_EQ(SaveLoad::LoadHighScore(), c.bestAfter);
  // The line shows the best from before this run, even when the run has just beaten it: with 1500
  // and then 2000 it still reads 1500m.
  EXPECT_EQ(Text(page->formCompleteEndless, "High"), "HighScore : " + std::to_string(c.best) + "m");
  EXPECT_EQ(Text(page->formCompleteEndless, "Time"), FormEndlessComplete::NumberedText(32, "61.26"));
  EXPECT_NE(Text(page->formCompleteEndless, "Score").find(std::to_string(c.metres)), std::string::npos);
  EXPECT_EQ(GoogleSeviceManager::Unlocked(GoogleSeviceManager::Id(GoogleID::Achivement_Marathon_Run2000m)),
            c.achievement);
  EXPECT_EQ(GoogleSeviceManager::BestScore(), c.bestAfter) << "the best distance is posted";
  EXPECT_EQ(Modules::totalCoin, 12);
}

// The badge needs more than the old best, and the achievement more than 2000 metres: exactly 2000
// does not unlock it. The two are independent, as the last case earns the achievement with no
// record.
INSTANTIATE_TEST_SUITE_P(Cases, EndlessResult,
                         ::testing::Values(EndlessCase{1500, 1500, false, false, 1500},  // a tie is no record
                                           EndlessCase{1500, 2000, true, false, 2000},
                                           EndlessCase{1500, 2001, true, true, 2001},
                                           EndlessCase{3000, 2001, false, true, 3000}));

// One visit to the shop: the up clicks come first, then the down clicks, then a single press on
// buy.
struct ShopCase {
  bool megaSale;
  int bananas, clicksUp, clicksDown;
  bool afford;
  int bananasAfter, magnetsAfter;
  const char* price;  // the label
};

class InRunShop : public RunEnd, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(InRunShop, PricesAndBuys) {
  const ShopCase& c = GetParam();
  Load(0, true);
  // A global switch that outlives the scene, so the test turns it off again at its end.
  Modules::megaSale = c.megaSale;
  Modules::totalCoin = c.bananas;
  Modules::totalMagnet() = 0;
  page->UpdateItem();
  page->ShowMiniShopItem(TypeItemBuy::Magnet);
  auto* shop = page->Minishop->GetComponent<MiniShopItem>();
  EXPECT_EQ(shop->txtNumberHaving->text, "1") << "always opens at 1";
  EXPECT_EQ(shop->txtTotalPrice->text, "200");
  for (int i = 0; i < c.clicksUp; ++i) PressIn(page->Minishop, "BtnIncre");
  for (int i = 0; i < c.clicksDown; ++i) PressIn(page->Minishop, "BtnDes");
  // The label shows the full price even during the mega sale: it reads 200 while 100 is taken.
  EXPECT_EQ(shop->txtTotalPrice->text, c.price);
  vp::Color tint = shop->btnBuy->GetComponent<vp::Image>()->color;
  // The buy button's colour tells whether the sum can be paid: full red channel if so, less if
  // not.
  EXPECT_EQ(tint.r == 1, c.afford);
  PressIn(page->Minishop, "BtnBuy");
  EXPECT_EQ(Modules::totalCoin, c.bananasAfter);
  EXPECT_EQ(Modules::totalMagnet(), c.magnetsAfter);
  EXPECT_EQ(SaveLoad::LoadTotalMagnet(), c.magnetsAfter);
  // A refused purchase leaves the shop open with the same quantity, balance and stock.
  EXPECT_EQ(Shown(page->Minishop), !c.afford) << "a purchase closes the shop";
  if (c.afford) {
    EXPECT_EQ(vp::Time::timeScale(), 1);
  }
  Modules::megaSale = false;
}

// One magnet costs 200, or 100 in the mega sale: 150 - 100 = 50. Two cost 400, one more than 399.
// Quantity 0 counts as affordable and closes the shop, taking and giving nothing. Three use up
// exactly 600.
INSTANTIATE_TEST_SUITE_P(Cases, InRunShop,
                         ::testing::Values(ShopCase{true, 150, 0, 0, true, 50, 1, "200"},  // mega sale: 100
                                           ShopCase{false, 399, 1, 0, false, 399, 0, "400"},  // short
                                           ShopCase{false, 50, 0, 1, true, 50, 0, "0"},       // quantity 0
                                           ShopCase{false, 600, 2, 0, true, 0, 3, "600"}));

TEST_F(RunEnd, TheDownButtonStopsAtZero) {
  Load(0, true);
  page->ShowMiniShopItem(TypeItemBuy::Protect);
  // The shop opens at 1, so three presses would reach -2 without the stop, and with it a negative
  // price.
  for (int i = 0; i < 3; ++i) PressIn(page->Minishop, "BtnDes");
  EXPECT_EQ(page->Minishop->GetComponent<MiniShopItem>()->number(), 0);
}

// The end list puts completed missions first and failed ones last; claiming marks every
// completed row once and the chest pays exactly the run's rewards.
TEST_F(RunEnd, MissionRowsOrderClaimAndTheChestPaysOnce) {
  Load(10);
  std::vector<MissionInfo>* saved = page->missionInfosSave();
  ASSERT_NE(saved, nullptr);
  ASSERT_EQ(saved->size(), 3u);
  (*saved)[0].State = MISSON_STATE::Running;
  (*saved)[1].State = MISSON_STATE::Rewarded;
  (*saved)[2].State = MISSON_STATE::Reward;
  // The first slot holds the bananas. The other four follow the order of the chest's groups: x2,
  // magnet, shield, revival.
  page->numberBonusItem = {120, 0, 1, 1, 0};  // two missions of a 60-banana level: shield, magnet
  Modules::totalCoin = 0;
  Modules::totalMagnet() = 0;
  Modules::totalProtect() = 0;
  page->numStarNow = 2;
  page->ShowCompleteLevel();
  Steps(1);
  vp::GameObject* list = FindIn(page->formCompleteLevel.Get(), "Missions");
  ASSERT_NE(list, nullptr);
  std::vector<std::string> order;
  // A row's name keeps the index of its mission, while its place among the children is the order
  // on screen. Comparing the two shows the sorting.
  for (int i = 0; i < 3; ++i) order.push_back(list->transform().GetChild(i)->gameObject()->name());
  EXPECT_EQ(order.front(), "Row2") << "the completed one first";
  EXPECT_EQ(order.back(), "Row0") << "the failed one last";
  auto* row2 = FindIn(list, "Row2")->GetComponent<MissionEndGame>();
  EXPECT_TRUE(row2->Box()->activeSelf());
  // rfind with position 0 looks only at the start of the string, so a result of 0 means the text
  // begins with these words.
  EXPECT_EQ(row2->txtDesc()->text.rfind("Mission Complete", 0), 0u);
  EXPECT_FALSE(FindIn(list, "Row1")->GetComponent<MissionEndGame>()->Box()->activeSelf());
  EXPECT_EQ(FindIn(list, "Row0")->GetComponent<MissionEndGame>()->txtDesc()->text.rfind("Mission failed", 0),
            0u);

  // One press claims for the whole list: the completed mission becomes Rewarded, while the one
  // already rewarded and the failed one keep their state.
  row2->Box()->GetComponent<vp::Button>()->Press();
  EXPECT_EQ((*saved)[2].State, MISSON_STATE::Rewarded);
  EXPECT_EQ((*saved)[1].State, MISSON_STATE::Rewarded);
  EXPECT_EQ((*saved)[0].State, MISSON_STATE::Running);
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(
        FindIn(list, "Row" + std::to_string(i))->GetComponent<MissionEndGame>()->Box()->activeSelf());

  ASSERT_TRUE(Shown(page->popupShowItemBonus));
  auto* chest = page->popupShowItemBonus->GetComponent<PopupItemBonus>();
  EXPECT_EQ(chest->txtTotalCoins->text, "x120");
  std::vector<bool> groups;
  for (int i = 0; i < 4; ++i)
    groups.push_back(chest->ObjectBonus->transform().GetChild(i)->gameObject()->activeSelf());
  EXPECT_EQ(groups, (std::vector<bool>{false, true, true, false})) << "x2, magnet, shield, revival";
  // The claim button comes with the end of the opening tween, half a second of real time.
  StepSeconds(0.4);
  EXPECT_FALSE(Shown(chest->btnClaim));
  // Calls the action directly, past the hidden button. The guard has to sit in the action itself
  // and not only in the button being out of sight.
  chest->ActionClaim();
  EXPECT_EQ(Modules::totalCoin, 0) << "not claimable yet";
  StepSeconds(0.2);
  ASSERT_TRUE(Shown(chest->btnClaim));
  PressIn(page->popupShowItemBonus, "BtnClaim");
  // A second claim right after the press, as from a double tap. Paying twice would give 240
  // bananas and two of each item.
  chest->ActionClaim();
  EXPECT_EQ(Modules::totalCoin, 120);
  EXPECT_EQ(Modules::totalMagnet(), 1);
  EXPECT_EQ(Modules::totalProtect(), 1);
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 120);
  EXPECT_EQ(SaveLoad::LoadTotalProtect(), 1);
}

TEST_F(RunEnd, LevelPanelRowsDescribeAndColourTheMissions) {
  // Starts the run without Load, because Load presses the start button and would close the panel
  // under test.
  ASSERT_TRUE(StartRun(23, false, false));
  std::vector<MissionInfo>* saved = nullptr;
  engine().Step(kFrame);
  page = PagePlay::Instance;
  saved = page->missionInfosSave();
  ASSERT_NE(saved, nullptr);
  vp::GameObject* rows = FindIn(page->InfoMap.Get(), "Missions");
  ASSERT_NE(rows, nullptr);
  auto* row0 = rows->transform().GetChild(0)->gameObject()->GetComponent<MissionOnGame>();
  ASSERT_NE(row0, nullptr);
  const MissionInfo& m = (*saved)[0];
  // The expected text is built from the mission itself, so the check holds for whichever mission
  // the level has in its first row.
  EXPECT_EQ(row0->txtDescMs->text, std::string(MissionText::Verb(m.TYPE)) + std::to_string(m.numberNeed) +
                                       " " + Modules::missionName[static_cast<size_t>(m.TYPE)]);
  EXPECT_EQ(Text(vp::Handle<vp::GameObject>(row0->gameObject()), "Count"), "x1");
  vp::GameObject* coins = row0->bonusCoins.Get();
  EXPECT_EQ(coins->transform().GetChild(0)->gameObject()->GetComponent<vp::Text>()->text, "x70")
      << "level 23 pays 70";
  EXPECT_EQ(row0->txtDescMs->color, (vp::Color{231 / 255.0f, 167 / 255.0f, 98 / 255.0f, 1}));
  (*saved)[0].State = MISSON_STATE::Rewarded;
  // The row does not follow the list by itself here: Fill reads the new state and swaps the bonus
  // for the completed mark.
  row0->Fill();
  EXPECT_EQ(row0->txtDescMs->color, (vp::Color{1, 132 / 255.0f, 0, 1}));
  EXPECT_TRUE(row0->LeftComplete->activeSelf());
  EXPECT_FALSE(row0->BonusObject->activeSelf());
}

TEST_F(RunEnd, MissionDescriptionsReadAsTheGameWritesThem) {
  // The name takes a plain "s", so the exact text is "Wolfs". The type None gives an empty string,
  // without verb or number.
  EXPECT_EQ(MissionText::Describe(MISSION_TYPE::Kill_wolf, 5), "Kill 5 Wolfs");
  EXPECT_EQ(MissionText::Describe(MISSION_TYPE::Doublejump, 3), "Do 3 Double Jumps");
  EXPECT_EQ(MissionText::Describe(MISSION_TYPE::CollectBanana, 50), "Collect 50 Bananas");
  EXPECT_EQ(MissionText::Describe(MISSION_TYPE::None, 5), "");
}

// Keyboard and controller: the panel's default button on Enter (Confirm) or Space / controller A
// (Tap), and the Pause action (Esc, P, Start) in and out of the pause box.
class KeyStart : public RunEnd, public ::testing::WithParamInterface<vp::Action> {};

TEST_P(KeyStart, TheKeyStartsFromThePanelAndPauseTogglesThePauseBox) {
  ASSERT_TRUE(StartRun(1, false, false));
  engine().Step(kFrame);
  page = PagePlay::Instance;
  ASSERT_TRUE(Shown(page->InfoMap));
  // Holds the action for one frame and releases it for the next. Without the release a second
  // press of Pause would not count as a new one.
  auto press = [this](vp::Action a) {
    vp::Input::InjectAction(a, true);
    Steps(1);
    vp::Input::InjectAction(a, false);
    Steps(1);
  };
  press(GetParam());
  EXPECT_FALSE(Shown(page->InfoMap));
  EXPECT_EQ(page->phase(), RunPhase::Running);
  press(vp::Action::Pause);
  EXPECT_TRUE(Shown(page->boxPause));
  EXPECT_EQ(vp::Time::timeScale(), 0);
  // Input has to be handled at time scale 0 as well, or the pause box could not be closed with the
  // key that opened it.
  press(vp::Action::Pause);
  EXPECT_FALSE(Shown(page->boxPause));
  EXPECT_EQ(vp::Time::timeScale(), 1);
}

// Names the cases by key. GoogleTest needs these names to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Keys, KeyStart, ::testing::Values(vp::Action::Confirm, vp::Action::Tap),
                         [](const auto& info) {
                           return std::string(info.param == vp::Action::Confirm ? "Enter" : "Space");
                         });

TEST_F(RunEnd, TheRunStartedByAJumpKeyClosesThePanel) {
  ASSERT_TRUE(StartRun(1, false, false));
  engine().Step(kFrame);
  page = PagePlay::Instance;
  ASSERT_TRUE(Shown(page->InfoMap));
  // Whatever starts the monkey (here its state set as a jump key does), the panel goes.
  PlayerController::Instance->playerStates = PlayerStates::Run;
  // Gives the page frames in which to notice the changed state, as no button was pressed to tell
  // it.
  Steps(2);
  EXPECT_FALSE(Shown(page->InfoMap));
  EXPECT_EQ(page->phase(), RunPhase::Running);
}

}  // namespace
