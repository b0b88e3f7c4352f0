// The camera on the monkey: horizontal follow with its smoothing, the glide to the end block after
// the finish, and staying put after the tutorial's finish.
#include <string>

#include "RunFixture.h"
#include "platform/render/Camera.h"
#include "run/CameraFollow.h"
#include "run/GroundController.h"

namespace {

class CameraFollowTest : public RunFixture {
 protected:
  void BuildWorld(bool tutorial = false) {
    if (tutorial) engine().SetActiveScene(engine().CreateScene("Tutorial"));
    Build(0, -20, 200, false);  // no page: nothing starts the run, the monkey stays put
    camGo = engine().CreateGameObject("Camera");
    camGo->transform().SetPosition({0, 3});
    camGo->AddComponent<vp::Camera>();
    follow = camGo->AddComponent<CameraFollow>();
    follow->offset = {10, 7};
    vp::GameObject* gGo = engine().CreateGameObject("Ground strip");
    end = engine().CreateGameObject("End");
    end->transform().SetPosition({50, 0});
    ground = gGo->AddComponent<GroundController>();
    ground->endGround = end;
    Begin(false);  // the monkey stays in Idle: it does not move
  }
  float camX() const { return camGo->transform().position().x; }

  vp::GameObject* camGo = nullptr;
  vp::GameObject* end = nullptr;
  CameraFollow* follow = nullptr;
  GroundController* ground = nullptr;
};

TEST_F(CameraFollowTest, SettlesAheadOfTheMonkeyOverAboutASecond) {
  BuildWorld();
  float monkeyX = monkey->transform().position().x;
  Seconds(1);
  // A critically damped follow with a 1 s smoothing covers about 59 % of a jump in one second.
  float share = (camX() - 0) / (monkeyX + 10);
  EXPECT_GT(share, 0.5f);
  EXPECT_LT(share, 0.8f);
  Seconds(9);
  EXPECT_NEAR(camX(), monkeyX + 10, 0.02f);
  EXPECT_FLOAT_EQ(camGo->transform().position().y, 3) << "only x follows; offset.y is not used";
}

TEST_F(CameraFollowTest, ARunningMonkeyKeepsItsPlaceOnScreenAtAnySpeed) {
  // A plain smoothed follow would trail the monkey by its speed times the smoothing time (5 m at
  // 5 m/s, 12 m at 12 m/s) and show ever less of the way ahead as the run speeds up.
  for (float speed : {5.0f, 12.0f}) {
    SCOPED_TRACE("speed " + std::to_string(speed));
    TearDown();
    SetUp();
    BuildWorld();
    monkey->runSpeeds = {speed, speed, speed};
    Modules::runEndless = true;
    monkey->playerStates = PlayerStates::Run;
    Seconds(8);
    EXPECT_NEAR(camX() - monkey->transform().position().x, 10, 0.3f);
  }
}

TEST_F(CameraFollowTest, AfterTheFinishItGlidesToTheEndBlock) {
  BuildWorld();
  Seconds(10);
  monkey->isCompleted = true;
  float start = camX();
  EXPECT_FLOAT_EQ(follow->TargetX(), 52);
  Seconds(2);
  float share = (camX() - start) / (52 - start);
  EXPECT_GT(share, 0.5f) << "2 s smoothing";
  EXPECT_LT(share, 0.8f);
  Seconds(20);
  EXPECT_NEAR(camX(), 52, 0.05f);
}

TEST_F(CameraFollowTest, InTheTutorialItStaysAfterTheFinish) {
  BuildWorld(true);
  Seconds(3);
  monkey->isCompleted = true;
  Step();
  float x = camX();
  Seconds(3);
  EXPECT_NEAR(camX(), x, 0.5f) << "only the leftover follow speed carries it";
  Seconds(5);
  float settled = camX();
  Seconds(2);
  EXPECT_FLOAT_EQ(camX(), settled);
}

}  // namespace
