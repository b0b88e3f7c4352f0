// Every level ground, played headless by the autopilot on a fixed seed: it must reach the end
// without a death. One case per level so ctest runs them side by side.
#include <cstdio>

#include "PlayFixture.h"
#include "core/DataManager.h"

namespace {

class LevelsBot : public PlayFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The rides count as already presented, so a ride's pick-up on its own level opens no
  // pop-up: this checks the ground, not the pop-up.
  static void MarkRidesPresented() {
    if (!DataManager::Instance) return;
    for (auto& o : DataManager::Instance->objectUnlockModel_Save.NewObjects) o.state = OBJECT_STATE::Complete;
  }
};

TEST_P(LevelsBot, FinishesWithoutDying) {
  ASSERT_TRUE(StartRun(GetParam(), false, true));
  engine().Step(kFrame);  // the data manager loads (and resets) the saved models as it starts
  MarkRidesPresented();
  RunUntilQuitOr(240);
  vp::Json r = Report();
  SCOPED_TRACE(r.dump());
  std::printf("level %d: %s\n", GetParam(), r.dump().c_str());
  EXPECT_EQ(r["level"], GetParam());
  EXPECT_EQ(r["outcome"], "Victory");
  EXPECT_EQ(r["deaths"], 0);
  EXPECT_GE(r["progress"].get<double>(), 100.0);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelsBot, ::testing::Range(1, 61),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "Level" + std::to_string(p.param);
                         });

}  // namespace
