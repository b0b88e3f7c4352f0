// The achievement chains, counters and player levels, through the start-up load and a restart.
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "menus/Achievements.h"
#include "menus/PageAchievement.h"
#include "tests/menus/MenuFixture.h"

namespace {

// Task states as the tests below show them: 0 is not open yet, 1 is open and counting, 2 is done
// with its reward waiting, 3 is rewarded. The index is not checked and must be below 88.
int State(int i) {
  return Achievements::listTask[static_cast<size_t>(i)].stateTask;
}

}  // namespace

// Launch() stands for a restart of the game: what a test finds after it has come through the saved
// data.
class AchievementsTest : public MenuFixture {};

TEST_F(AchievementsTest, FreshInstallOpensEachChainsFirstTaskFromTheCatalogue) {
  ASSERT_EQ(Achievements::listTask.size(), 88u);
  ASSERT_EQ(Achievements::listLevel.size(), 20u);
  // Index of the first task in each of the 14 chains. A chain runs up to the next start, so the
  // star tasks are 0 to 8 and the second chain begins at 9.
  const std::vector<int> starts{0, 9, 17, 24, 31, 38, 48, 53, 58, 63, 68, 73, 78, 83};
  for (int i = 0; i < 88; ++i) {
    const bool start = std::find(starts.begin(), starts.end(), i) != starts.end();
    EXPECT_EQ(State(i), start ? 1 : 0) << "task " << i;
    // followTask names the task that must come before: task 10 follows 9, while task 9 starts a
    // chain and has -1.
    EXPECT_EQ(Achievements::listTask[static_cast<size_t>(i)].followTask, start ? -1 : i - 1) << "task " << i;
  }
  // Spot checks of the table: the last star task, the marathon's 10th, the bird's last.
  EXPECT_EQ(Achievements::listTask[8].numberNeed, 90);
  EXPECT_EQ(Achievements::listTask[8].bananasReward, 130);
  EXPECT_EQ(Achievements::listTask[47].numberNeed, 5000);
  EXPECT_EQ(Achievements::listTask[47].expReward, 230);
  EXPECT_EQ(Achievements::listTask[87].typeTask, TypeTask::RunStupidBird);
  EXPECT_EQ(Achievements::counter(TypeTask::CollectMagnet).max, 1);
}

// Finishing a task sets its counter back to 0 and stops the counting. Only GetRewardTask opens the
// next task, with its own target as the new maximum.
TEST_F(AchievementsTest, FirstMagnetFinishesTheTaskAndNothingCountsUntilItsRewardOpensTheNext) {
  Achievements::CheckTaskCollectMagnet(1);
  EXPECT_EQ(State(17), 2);
  EXPECT_EQ(Achievements::counter(TypeTask::CollectMagnet).num, 0);
  Achievements::CheckTaskCollectMagnet(1);
  Achievements::CheckTaskCollectMagnet(1);
  EXPECT_EQ(Achievements::counter(TypeTask::CollectMagnet).num, 0);
  EXPECT_EQ(State(18), 0);
  Achievements::GetRewardTask(17);
  EXPECT_EQ(State(17), 3);
  EXPECT_EQ(State(18), 1);
  EXPECT_EQ(Achievements::counter(TypeTask::CollectMagnet).max, 5);
  Achievements::CheckTaskCollectMagnet(3);
  EXPECT_EQ(Achievements::counter(TypeTask::CollectMagnet).num, 3);
}

// Pays through PageAchievement, which adds the bananas and experience as well as moving the chain
// on.
TEST_F(AchievementsTest, TenStarRewardPaysOnceAndOpensTheTwentyStarTaskAtZero) {
  Achievements::CheckTaskCollectStar(12);  // more than the target: the rest is dropped
  ASSERT_EQ(State(0), 2);
  PageAchievement page;  // the payment itself needs no screen
  page.PayTask(0);
  EXPECT_EQ(Modules::totalCoin, 50);
  EXPECT_EQ(Modules::expPlayer, 50);
  EXPECT_EQ(State(0), 3);
  EXPECT_EQ(State(1), 1);
  EXPECT_EQ(Achievements::counter(TypeTask::CollectStar).num, 0);
  EXPECT_EQ(Achievements::counter(TypeTask::CollectStar).max, 20);
  page.PayTask(0);  // a second press of a stale button pays nothing
  EXPECT_EQ(Modules::totalCoin, 50);
}

// Passed levels are counted as a running total that goes on while a reward waits, unlike the
// magnet counter, which stands still.
TEST_F(AchievementsTest, PassLevelTargetsAreTotalsAndATaskOpeningBelowTheTotalIsDoneAtOnce) {
  Achievements::CheckTaskPassLevel(1);
  Achievements::CheckTaskPassLevel(1);
  EXPECT_EQ(State(9), 1);
  Achievements::CheckTaskPassLevel(1);
  EXPECT_EQ(State(9), 2);
  Achievements::CheckTaskPassLevel(4);  // 7 levels passed while the 3-level reward waits
  EXPECT_EQ(Achievements::numPassLevel, 7);
  // The total is 3 + 4 = 7, already past the next target of 6, so task 10 goes straight to state
  // 2.
  Achievements::GetRewardTask(9);
  EXPECT_EQ(State(10), 2) << "the 6-level task opens already done";
}

TEST_F(AchievementsTest, PlayerLevelAndItsExperienceRange) {
  struct Case {
    int exp, level, lo, hi;
  };
  // A level starts exactly at its lower bound: 99 is still level 0 and 100 is level 1. From 21100
  // on the last level is reached and both ends of the range are the same.
  for (const Case c :
       {Case{0, 0, 0, 100}, Case{99, 0, 0, 100}, Case{100, 1, 100, 300}, Case{21099, 19, 19100, 21100},
        Case{21100, 20, 21100, 21100}, Case{30000, 20, 21100, 21100}}) {
    Modules::expPlayer = c.exp;
    EXPECT_EQ(Achievements::GetLevelNow(), c.level) << c.exp;
    EXPECT_EQ(Achievements::GetRangeExpLevelNow(), std::make_pair(c.lo, c.hi)) << c.exp;
  }
  Modules::expPlayer = 30000;
  EXPECT_FLOAT_EQ(PageAchievement::LevelFraction(), 1.0f)
      << "the last level's bar is full, not a division by 0";
}

TEST_F(AchievementsTest, CountersAndStatesSurviveARestart) {
  // 320 stays below the target of 500, so the counter itself must survive the restart. The 200
  // added afterwards make 520 and finish task 38.
  Achievements::CheckTaskRunMarathon(320);
  Achievements::CheckTaskCollectRhino(1);  // done at once (target 1)
  Achievements::CheckTaskPassLevel(2);
  Launch();
  EXPECT_EQ(Achievements::counter(TypeTask::RunMarathon).num, 320);
  EXPECT_EQ(Achievements::counter(TypeTask::RunMarathon).max, 500);
  EXPECT_EQ(State(68), 2);
  EXPECT_EQ(Achievements::numPassLevel, 2);
  Achievements::CheckTaskRunMarathon(200);
  EXPECT_EQ(State(38), 2);
}

TEST_F(AchievementsTest, AKillBeforeTheRewardIsWrittenLosesNeitherTheRewardNorPaysItTwice) {
  Achievements::CheckTaskCollectStar(10);
  {
    // The process dies inside the payment: nothing of it was committed.
    SaveLoadData::Batch outer;
    PageAchievement page;
    page.PayTask(0);
    vp::PrefStore::ResetShared();
  }
  Launch();
  EXPECT_EQ(State(0), 2) << "the reward still waits";
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 0);
  PageAchievement page;
  page.PayTask(0);
  // Restarting once more shows that state, bananas and experience were all saved by the completed
  // payment.
  Launch();
  EXPECT_EQ(State(0), 3);
  EXPECT_EQ(SaveLoad::LoadTotalCoin(), 50);
  EXPECT_EQ(SaveLoad::LoadExpPlayer(), 50);
}

TEST_F(AchievementsTest, DamagedTaskDataKeepsTheFreshStatesWhereItIsUnreadable) {
  // Three entries stand in for 88: 3 is a valid state, 9 and -4 are not, and the others are
  // missing. Entry 1 falls back to the fresh 0, and entry 9 to the fresh 1 because it starts a
  // chain.
  SaveLoad::SaveTaskState({3, 9, -4});
  Launch();
  EXPECT_EQ(State(0), 3);
  EXPECT_EQ(State(1), 0) << "9 is no state";
  EXPECT_EQ(State(9), 1) << "missing entries read as a fresh install's";
}

TEST_F(AchievementsTest, TheRunsDistanceGoesToTheKindItIsGivenAndKindsWithoutTasksCountNothing) {
  Achievements::CheckTaskByType(TypeTask::RunRhino, 300);
  Achievements::CheckTaskByType(TypeTask::RunMarathon, 120);
  EXPECT_EQ(Achievements::counter(TypeTask::RunRhino).num, 300);
  EXPECT_EQ(Achievements::counter(TypeTask::RunMarathon).num, 120);
  Achievements::CheckTaskByType(TypeTask::PassLevel, 1);
  EXPECT_EQ(Achievements::numPassLevel, 1);
  Achievements::CheckTaskByType(TypeTask::ViewAds, 5);  // no tasks of that kind
  // No task may have reached state 2, so the 5 given to a kind without tasks has finished nothing.
  for (const TaskDetail& t : Achievements::listTask) EXPECT_LE(t.stateTask, 1);
}
