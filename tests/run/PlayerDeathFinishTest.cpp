// Death, the level finish, power-ups and their buttons, and the ride resets.
#include <functional>

#include "core/DataManager.h"
#include "core/SaveLoad.h"
#include "run/ButtonUseItem.h"
#include "tests/run/RunFixture.h"

namespace {

// Kills, finishes and powers up the monkey in a freshly built scene, then reads the outcome from
// its state, its animation, the page and the saved counts. Scene objects and the data manager go
// in after Build and before Begin; calls on the monkey come after Begin. Tests that loop over
// cases renew the fixture by hand for each one.
class PlayerDeathFinishTest : public RunFixture {};

TEST_F(PlayerDeathFinishTest, DeathPlaysItsAnimationThenReportsToThePage) {
  struct Case {
    const char* type;
    const char* animation;
  };
  // An empty type and "Spider" both end in die1, while "Fire" has its own die4, so the table
  // covers a shared animation as well as a special one.
  for (const Case& c : {Case{"", "die1"}, Case{"Fire", "die4"}, Case{"Spider", "die1"}}) {
    SCOPED_TRACE(c.type);
    // The framework has already run SetUp once and will run TearDown at the end. Tearing down
    // first keeps the calls paired and stops a dead monkey or an old page count from reaching the
    // next case.
    TearDown();
    SetUp();
    Build();
    Begin();
    Step(5);
    monkey->Dead(c.type);
    EXPECT_EQ(monkey->playerStates, PlayerStates::Dead);
    EXPECT_EQ(anim->current(), c.animation);
    EXPECT_EQ(page->deaths(), 0) << "the page hears of it when the animation has played";
    ASSERT_TRUE(StepUntil([&] { return page->deaths() == 1; }, 3));
    EXPECT_GT(page->timePlay, 0);
  }
}

TEST_F(PlayerDeathFinishTest, ClifDeathPicksDieTwoOrThree) {
  Build();
  Begin();
  Step(5);
  monkey->Dead("Cliff");
  // Either animation is a valid outcome, so the check accepts both instead of depending on which
  // one was picked.
  EXPECT_TRUE(anim->current() == "die2" || anim->current() == "die3") << anim->current();
}

TEST_F(PlayerDeathFinishTest, TriggerTaggedDeadKills) {
  Build();
  vp::GameObject* pit = Box("Pit", {3, 0.9f}, {1, 3}, "Default");
  // A trigger does not block the monkey, so it runs into the box and the tag alone has to bring
  // about the death.
  pit->GetComponent<vp::BoxCollider2D>()->SetIsTrigger(true);
  pit->SetTag("Dead");
  Begin();
  ASSERT_TRUE(StepUntil([&] { return monkey->playerStates == PlayerStates::Dead; }, 2));
  EXPECT_EQ(anim->current(), "die1");
  EXPECT_FALSE(monkey->isCompleted);
}

TEST_F(PlayerDeathFinishTest, DyingWhileNotRidingDoesNotHop) {
  Build();
  Begin();
  Step(5);
  monkey->Jump();
  Seconds(0.2);
  // Read in mid-air just before the death, so any jump launched by Dead itself would show as a
  // higher count.
  int count = monkey->jumpCount;
  monkey->Dead("");
  EXPECT_EQ(monkey->jumpCount, count) << "the ride resets must not launch a jump";
  // No step lies between Dead and this check, so the fall speed of 5 is set by the call itself; a
  // hop would leave an upward speed here.
  EXPECT_FLOAT_EQ(vy(), -5);
}

TEST_F(PlayerDeathFinishTest, DeathOnTheRhinoCostsTheRideNotTheLife) {
  Build();
  Begin();
  Step(5);
  // Only the flag is set and ChangeToRhino is not called: the flag is enough for Dead to take the
  // ride instead of the life.
  monkey->usingRhino = true;
  monkey->Dead("Rock");
  EXPECT_FALSE(monkey->usingRhino);
  EXPECT_NE(monkey->playerStates, PlayerStates::Dead);
}

TEST_F(PlayerDeathFinishTest, LuckyCharmSavesTheFirstDeathOnly) {
  // Set before the run begins, because the charm's single charge must already be there when the
  // first death comes.
  Modules::luckyCharm = true;
  Build();
  Begin();
  Step(5);
  EXPECT_FLOAT_EQ(monkey->totalLuckyCharmValue(), 1);
  monkey->Dead("");
  EXPECT_NE(monkey->playerStates, PlayerStates::Dead);
  EXPECT_TRUE(monkey->usingProtect);
  // This follows with no step in between, so the shield from the first death is still up. It does
  // not stop a direct call to Dead; only the charm's charge did, and that is now spent.
  monkey->Dead("");
  EXPECT_EQ(monkey->playerStates, PlayerStates::Dead);
}

TEST_F(PlayerDeathFinishTest, LevelEndKeepsRunningThreeSecondsWithoutDyingThenEnds) {
  Build();
  AddDataManager();
  vp::GameObject* end = Box("EndGame", {4, 0.9f}, {1, 3}, "Default");
  end->GetComponent<vp::BoxCollider2D>()->SetIsTrigger(true);
  end->SetTag("EndGame");
  Begin();
  ASSERT_NE(DataManager::Instance, nullptr);
  // An unlock entry for the level just run would lead to the unlock pop-up and leave isCompleted
  // true, so the list is emptied to get the plain ending.
  DataManager::Instance->objectUnlockModel_Save.NewObjects.clear();
  ASSERT_TRUE(StepUntil([&] { return monkey->isCompleted; }, 2));
  // The finish uses the Dead state too, so isCompleted is what tells a finished monkey from one
  // that died.
  EXPECT_EQ(monkey->playerStates, PlayerStates::Dead);
  float x0 = monkey->transform().position().x;
  Seconds(1);
  EXPECT_NEAR(body->velocity().x, monkey->runSpeed, 1e-4) << "keeps running";
  EXPECT_GT(monkey->transform().position().x, x0 + 4);
  monkey->Dead("Fire");
  EXPECT_NE(anim->current(), "die4") << "no death during the finish";
  EXPECT_EQ(DataManager::Instance->game_Finish, GAME_FINISH::None);
  // Together with the second already waited this makes 3.1 s, just past the three-second run-out;
  // one second in, the result was still None.
  Seconds(2.1);
  EXPECT_EQ(DataManager::Instance->game_Finish, GAME_FINISH::Victory);
  EXPECT_FALSE(monkey->isCompleted);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Dead);
}

TEST_F(PlayerDeathFinishTest, PowerUpButtonSpendsOneOrOpensTheShop) {
  // One row per button: how to reach the count in memory, how to read the saved count, and how to
  // see that the effect is running.
  struct Case {
    TypeItemBuy type;
    // Returns a reference, so the same entry can set the stock before a press and read what is
    // left after it.
    int& (*count)();
    int (*saved)();
    std::function<bool(PlayerController&)> active;
  };
  // Reborn has no flag of its own, so its effect is recognised by the monkey being back in Run.
  const Case cases[] = {
      {TypeItemBuy::Magnet, &Modules::totalMagnet, &SaveLoad::LoadTotalMagnet,
       [](PlayerController& p) { return p.usingMagnet; }},
      {TypeItemBuy::X2Banana, &Modules::total2XBanana, &SaveLoad::LoadTotal2XBanana,
       [](PlayerController& p) { return p.usingX2Banana; }},
      {TypeItemBuy::Protect, &Modules::totalProtect, &SaveLoad::LoadTotalProtect,
       [](PlayerController& p) { return p.usingProtect; }},
      {TypeItemBuy::Reborn, &Modules::totalReborn, &SaveLoad::LoadTotalReborn,
       [](PlayerController& p) { return p.playerStates == PlayerStates::Run; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TearDown();
    SetUp();
    Build();
    AddDataManager();
    vp::GameObject* b = engine().CreateGameObject("ItemButton");
    auto* button = b->AddComponent<ButtonUseItem>();
    button->itemType = c.type;
    Begin();
    Step(5);
    // A running monkey would already satisfy the Reborn check, so it has to be dead before the
    // button can prove anything.
    if (c.type == TypeItemBuy::Reborn) monkey->playerStates = PlayerStates::Dead;

    c.count() = 0;
    button->Use();
    EXPECT_TRUE(minishop->activeSelf()) << "none left: the in-run shop opens";
    EXPECT_EQ(c.count(), 0);
    // A revival takes effect one frame after the request, so a wrongly started one would be missed
    // without this step.
    Step();
    EXPECT_FALSE(c.active(*monkey)) << "nothing spent, nothing started";

    // The shop is closed by hand so that the last check can show a paid press leaves it closed.
    // The time scale goes back to 1 so that the next step advances game time.
    minishop->SetActive(false);
    vp::Time::SetTimeScale(1);
    // Starting from 2 shows that exactly one is spent: 1 must remain both in memory and in the
    // saved value.
    c.count() = 2;
    button->Use();
    Step();
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(c.saved(), 1) << "saved at once";
    EXPECT_TRUE(c.active(*monkey));
    EXPECT_FALSE(minishop->activeSelf());
  }
}

TEST_F(PlayerDeathFinishTest, MagnetEndsAfterItsTime) {
  Build();
  Begin();
  monkey->UsingMagnet();
  // The two checks fall 0.1 s before and 0.1 s after the magnet's end, so an end that is early or
  // late by more than that fails.
  Seconds(monkey->magnetTime - 0.1);
  EXPECT_TRUE(monkey->usingMagnet);
  Seconds(0.2);
  EXPECT_FALSE(monkey->usingMagnet);
}

TEST_F(PlayerDeathFinishTest, ShieldRulesAndSlowdowns) {
  Build();
  Begin();
  Step(5);
  monkey->UsingProtect(false, false, 0.5f);
  ASSERT_TRUE(monkey->usingProtect);
  monkey->UsingProtect(false, false, -1);  // a ride-end shield during a shield: ignored
  monkey->UsingProtect(false, true, -1);   // the button replaces it with the full time
  // The first shield would have run out after 0.5 s, so still being shielded at 0.6 s proves that
  // the button's longer time took over.
  Seconds(0.6);
  EXPECT_TRUE(monkey->usingProtect);
  monkey->CutRate(-2, 1);
  EXPECT_FLOAT_EQ(monkey->cutRateValue(), 0) << "a slowdown while shielded is ignored";
  Seconds(monkey->protectTime);
  EXPECT_FALSE(monkey->usingProtect);
  monkey->CutRate(-2, 1);
  EXPECT_FLOAT_EQ(monkey->cutRateValue(), -2);
  Step();
  // CutRate changes its value at once, but the body's speed follows only with the next step.
  EXPECT_NEAR(body->velocity().x, monkey->runSpeed - 2, 1e-4);
  monkey->UsingProtect(false, true, -1);
  EXPECT_FLOAT_EQ(monkey->cutRateValue(), 0) << "a shield ends the slowdown";
}

TEST_F(PlayerDeathFinishTest, BananasCountDoubleAndGolden) {
  Modules::goldenBanana = true;
  Build();
  Begin();
  int before = page->numCoin;
  monkey->UsingX2Banana();
  monkey->EatBanana();
  // A banana is worth 1, doubling makes it 2 and the golden banana adds 1, giving 3.
  EXPECT_EQ(page->numCoin - before, 3);
  EXPECT_EQ(monkey->sBananaCountValue(), 3);
  // This would bring the gauge to 6 against a requirement of 5, so it has to stop at 5 and report
  // itself full.
  monkey->EatBanana();
  EXPECT_TRUE(monkey->canbeSuft) << "the gauge caps at its requirement";
  EXPECT_EQ(monkey->sBananaCountValue(), monkey->sBananaRequire);
}

TEST_F(PlayerDeathFinishTest, SurfNeedsAFullGaugeAndEmptiesIt) {
  Build();
  Begin();
  Step(5);
  // Without the double or golden bonus each banana counts 1, which leaves the gauge one short of
  // the five it needs.
  for (int i = 0; i < 4; ++i) monkey->EatBanana();
  monkey->InputDrag(Direction::RIGHT);
  EXPECT_NE(monkey->playerStates, PlayerStates::Surf) << "4 of 5 bananas";
  monkey->EatBanana();
  monkey->InputDrag(Direction::RIGHT);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Surf);
  EXPECT_EQ(monkey->sBananaCountValue(), 0);
  Step();
  EXPECT_FLOAT_EQ(body->velocity().x, monkey->speedSuft);
  EXPECT_FLOAT_EQ(vy(), 0);
  // The extra 0.05 s carries the wait just past the end of the surf, while the short shield that
  // follows is still up.
  Seconds(monkey->timeSuft + 0.05);
  EXPECT_NE(monkey->playerStates, PlayerStates::Surf);
  EXPECT_TRUE(monkey->usingProtect) << "the surf ends with a short shield";
}

}  // namespace

namespace {

// Follows the monkey beyond a death or a finish: the revival with its shield, the two special
// level endings, and a surf lengthened by the jetpack. Times are checked by waiting to just before
// and just after the expected moment.
class PlayerReviveTest : public RunFixture {};

TEST_F(PlayerReviveTest, RevivalRunsNextFrameAtHeightOneAndAHalfWithAShield) {
  Build();
  Begin();
  Step(5);
  monkey->Dead("");
  ASSERT_TRUE(StepUntil([&] { return page->deaths() == 1; }, 3));
  vp::Time::SetTimeScale(1);  // the revive offer pauses; its answer resumes
  monkey->UsingRevival();
  EXPECT_EQ(monkey->playerStates, PlayerStates::Dead) << "one frame later";
  Step();
  EXPECT_EQ(monkey->playerStates, PlayerStates::Run);
  // Only one frame has passed since the revival, so the monkey has hardly begun to fall and must
  // still be within 0.05 of its starting height.
  EXPECT_NEAR(monkey->transform().position().y, 1.5f, 0.05f);
  EXPECT_TRUE(monkey->usingProtect);
  Seconds(2.4);
  EXPECT_TRUE(monkey->usingProtect);
  Seconds(0.2);
  EXPECT_FALSE(monkey->usingProtect) << "the revival shield lasts 2.5 s";
}

TEST_F(PlayerReviveTest, FinishingLevelSixtyShowsTheFinalCongratulationThenTheEndFlow) {
  Modules::levelRun = 60;
  Build();
  AddDataManager();
  vp::GameObject* popup = engine().CreateGameObject("PopupLevel60");
  // Hidden at first, so finding it active later can only come from the finish. The checks at 2.9 s
  // and 3.1 s bracket the three-second delay.
  popup->SetActive(false);
  page->PopupLevel60 = popup;
  Begin();
  DataManager::Instance->objectUnlockModel_Save.NewObjects.clear();
  monkey->FinishLevel();
  Seconds(2.9);
  EXPECT_FALSE(popup->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(DataManager::Instance->game_Finish, GAME_FINISH::Victory);
  EXPECT_FALSE(monkey->isCompleted) << "the normal end flow ran on";
}

TEST_F(PlayerReviveTest, ANewRideForTheLevelOpensTheUnlockPopupAndKeepsRunning) {
  Modules::levelRun = 3;
  Build();
  AddDataManager();
  Begin();
  InfoObject o;
  // The entry's level equals the level being run, and this match is what sends the finish to the
  // unlock pop-up.
  o.levelUnlock = 3;
  DataManager::Instance->objectUnlockModel_Save.NewObjects = {o};
  monkey->FinishLevel();
  Seconds(3.1);
  EXPECT_EQ(DataManager::Instance->game_Finish, GAME_FINISH::Victory);
  EXPECT_TRUE(monkey->isCompleted) << "the pop-up leads on; the monkey keeps running";
}

TEST_F(PlayerReviveTest, SurfWithTheJetpackLastsHalfASecondLonger) {
  Build();
  Begin();
  Step(5);
  monkey->usingJetpack = true;
  // Starts the surf directly, without bananas in the gauge or a swipe.
  monkey->Surf(true);
  // A plain surf would be over by now; the next wait brings the total to 0.6 s beyond timeSuft,
  // past the extra half second.
  Seconds(monkey->timeSuft + 0.1);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Surf);
  Seconds(0.5);
  EXPECT_NE(monkey->playerStates, PlayerStates::Surf);
}

}  // namespace
