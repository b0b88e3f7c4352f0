// Scripted input through the whole path: script player -> input -> UI routing -> touch surface
// -> the monkey.
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UISystem.h"
#include "tests/run/RunFixture.h"

namespace {

// Plays short timed scripts through the input, UI and script player systems, so a gesture reaches
// the monkey without the test calling the touch surface. Each test builds the scene, creates the
// three systems, loads its script and only then begins. The monkey is watched on every frame,
// because its final state no longer tells what happened on the way.
class InputScenarioTest : public RunFixture {};

TEST_F(InputScenarioTest, TapTapTapGivesExactlyOneDoubleJump) {
  Build();
  engine().System<vp::InputSystem>();
  engine().System<vp::UISystem>();
  auto* player = engine().System<vp::InputScriptPlayer>();
  player->Load(vp::InputScript::Parse("0.2 tap\n0.45 tap\n0.7 tap\n", "taps"));
  Begin();
  TrackMission(MISSION_TYPE::Doublejump);

  int maxCount = 0, jumpsStarted = 0;
  PlayerStates last = monkey->playerStates;
  float lastVy = vy();
  for (int i = 0; i < 200; ++i) {
    Step();
    // The highest count is kept because the monkey is running again by the time it is checked.
    maxCount = std::max(maxCount, monkey->jumpCount);
    // A launch shows as the vertical speed jumping up to the jump speed.
    if (vy() > lastVy + 5) ++jumpsStarted;
    lastVy = vy();
    last = monkey->playerStates;
  }
  EXPECT_TRUE(player->done());
  EXPECT_EQ(jumpsStarted, 2) << "the ground jump and the double jump; the third tap is ignored";
  EXPECT_EQ(maxCount, 2);
  EXPECT_EQ(MissionCount(MISSION_TYPE::Doublejump), 1);
  EXPECT_EQ(last, PlayerStates::Run) << "landed again";
}

TEST_F(InputScenarioTest, ScriptedSwipeDownDrops) {
  Build();
  engine().System<vp::InputSystem>();
  engine().System<vp::UISystem>();
  auto* player = engine().System<vp::InputScriptPlayer>();
  player->Load(vp::InputScript::Parse("0.2 swipe_down\n", "swipe"));
  Begin();
  bool dropped = false, jumped = false;
  for (int i = 0; i < 60; ++i) {
    Step();
    // Once set, both flags stay set, so even a jump lasting a single frame fails the test.
    dropped = dropped || monkey->playerStates == PlayerStates::Down;
    jumped = jumped || monkey->playerStates == PlayerStates::Jump;
  }
  EXPECT_TRUE(dropped);
  EXPECT_FALSE(jumped) << "the press of the swipe must not jump";
}

}  // namespace
