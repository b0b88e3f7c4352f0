// Moving platforms: there and back along local x or y at a speed, a number of times or forever.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "run/ForceGroundMove.h"

namespace {

// Runs one moving platform in an engine that is created anew for each test, and reads where it
// stands after a stretch of stepped time. Make has to come first, because it creates the platform
// that local() reads; Seconds then advances the engine in steps of 0.01 s. The parent block stands
// at x 100, so a move made in world instead of local coordinates would miss the expected values.
class ForceGroundMoveTest : public ::testing::Test {
 protected:
  void SetUp() override { engine_ = std::make_unique<vp::EngineScope>(); }
  void TearDown() override { engine_.reset(); }
  ForceGroundMove* Make(GROUNDMOVE_TYPE type, int loop, float speed, float to) {
    vp::Engine& e = vp::Engine::Get();
    vp::GameObject* parent = e.CreateGameObject("Block");
    parent->transform().SetPosition({100, 0});
    go = e.CreateGameObject("Platform", &parent->transform());
    go->transform().SetLocalPosition({0, 1});
    auto* m = go->AddComponent<ForceGroundMove>();
    m->typeMove = type;
    m->Loop = loop;
    m->timeMove = speed;
    m->duration = to;
    return m;
  }
  void Seconds(double s) { vp::Engine::Get().StepSeconds(s, 0.01); }
  vp::Vec2 local() const { return go->transform().localPosition(); }

  std::unique_ptr<vp::EngineScope> engine_;
  vp::GameObject* go = nullptr;
};

TEST_F(ForceGroundMoveTest, XThereAndBackOnceAtItsSpeed) {
  Make(GROUNDMOVE_TYPE::XMove, 1, 2, 6);  // 6 units at 2 per second: 3 s each way
  Seconds(1.5);
  EXPECT_NEAR(local().x, 3, 0.1f) << "linear";
  Seconds(1.5);
  EXPECT_NEAR(local().x, 6, 0.1f);
  // 4.5 s in all: 3 s out, then 1.5 s back, so 6 - 2 * 1.5 = 3.
  Seconds(1.5);
  EXPECT_NEAR(local().x, 3, 0.1f) << "on its way back";
  Seconds(3);
  EXPECT_NEAR(local().x, 0, 0.01f);
  EXPECT_FLOAT_EQ(local().y, 1);
  Seconds(3);
  EXPECT_NEAR(local().x, 0, 0.01f) << "one there-and-back only";
}

TEST_F(ForceGroundMoveTest, YForever) {
  Make(GROUNDMOVE_TYPE::YMove, -1, 1, 3);  // from 1 to 3 and back, 2 s each way
  // Ten legs of 2 s end back at y 1; the last second adds 1, which gives 2.
  Seconds(21);
  EXPECT_NEAR(local().y, 2, 0.1f) << "still going after ten legs";
  EXPECT_FLOAT_EQ(local().x, 0);
}

TEST_F(ForceGroundMoveTest, NoneStaysPut) {
  Make(GROUNDMOVE_TYPE::None, -1, 1, 3);
  Seconds(2);
  EXPECT_EQ(local(), (vp::Vec2{0, 1}));
}

}  // namespace
