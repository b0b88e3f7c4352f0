// The camera on the monkey: horizontal follow with its smoothing, the glide to the end block after
// the finish, and staying put after the tutorial's finish.
#include <string>

#include "RunFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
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
  monkey->playerStates = PlayerStates::Dead;  // standing still, not waiting for the start
  camGo->transform().SetPosition({0, 3});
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

// While the "Ready?" panel is up the monkey stands in Idle: the camera is on its mark from the
// first step, so the monkey does not drift back across the screen before the run.
TEST_F(CameraFollowTest, WhileTheMonkeyWaitsForTheStartTheCameraIsAlreadyOnItsMark) {
  BuildWorld();
  EXPECT_NEAR(camX(), monkey->transform().position().x + 10, 0.01f);
  float x = camX();
  Seconds(2);
  EXPECT_FLOAT_EQ(camX(), x) << "no pan while waiting";
}

// The window's shape: the view never gets narrower than minViewWidth (it zooms out instead), the
// ground line keeps its share of the height and the monkey its distance from the left edge.
TEST_F(CameraFollowTest, FramingHoldsTheGroundLineAndTheMonkeysPlaceAtEveryShape) {
  struct Case {
    int w, h;
    float size;  // expected orthographic size
  };
  const Case cases[] = {{1920, 1080, 5.5f}, {1024, 768, 6.6f}, {1600, 720, 5.5f}, {2520, 1080, 5.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    TearDown();
    SetUp();
    engine().System<vp::RenderSystem>()->SetResolution(c.w, c.h);
    Build(0, -20, 200, false);
    camGo = engine().CreateGameObject("Camera");
    auto* cam = camGo->AddComponent<vp::Camera>();
    cam->orthographicSize = 5.5f;
    follow = camGo->AddComponent<CameraFollow>();
    follow->minViewWidth = 17.6f;
    follow->groundFromBottom = 0.32f;
    follow->monkeyFromLeft = 3.8f;
    Begin(false);
    EXPECT_NEAR(cam->orthographicSize, c.size, 0.01f);
    vp::Rect view = cam->visibleWorldRect();
    EXPECT_GE(view.w, 17.6f - 0.01f);
    EXPECT_NEAR((0 - view.y) / view.h, 0.32f, 0.001f) << "ground line";
    EXPECT_NEAR(monkey->transform().position().x - view.x, 3.8f, 0.01f) << "the monkey from the left edge";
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
