// The video-reward bird's crossing: direction, facing, the 4 s wait, the return and hiding, the
// per-frame speed.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "shop/BirdVideoRewardController.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class BirdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scope_ = std::make_unique<vp::EngineScope>();
    vp::Engine& e = vp::Engine::Get();
    vp::GameObject* root = e.CreateGameObject("Screen");
    left = e.CreateGameObject("Left", &root->transform());
    right = e.CreateGameObject("Right", &root->transform());
    left->transform().SetLocalPosition({-400, 100});
    right->transform().SetLocalPosition({400, 100});
    birdObject = e.CreateGameObject("Bird", &root->transform());
    birdObject->SetActive(false);
    bird = birdObject->AddComponent<BirdVideoRewardController>();
    bird->leftEnd = vp::Handle<vp::GameObject>(left);
    bird->rightEnd = vp::Handle<vp::GameObject>(right);
  }
  // Shows the bird with a seed that draws the wanted direction.
  void ShowGoing(int direction) {
    for (uint64_t seed = 1; seed < 200; ++seed) {
      vp::Random::Seed(seed);
      birdObject->SetActive(true);
      vp::Engine::Get().Step(kFrame);
      if (bird->direction() == direction) return;
      birdObject->SetActive(false);
    }
    FAIL() << "no seed drew direction " << direction;
  }
  float x() { return birdObject->transform().localPosition().x; }
  float scaleX() { return birdObject->transform().localScale().x; }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) vp::Engine::Get().Step(kFrame);
  }

  std::unique_ptr<vp::EngineScope> scope_;
  vp::GameObject *left = nullptr, *right = nullptr, *birdObject = nullptr;
  BirdVideoRewardController* bird = nullptr;
};

TEST_F(BirdTest, FromTheLeftItFacesRightWaitsFourSecondsFliesBackAndHides) {
  ShowGoing(1);
  EXPECT_GE(bird->speed(), 2.5f);
  EXPECT_LE(bird->speed(), 4.0f);
  EXPECT_GT(scaleX(), 0);
  EXPECT_LT(x(), -390) << "starts at the left end";
  // 800 units at 2.5-4 a frame: at most 320 frames.
  for (int i = 0; i < 330 && bird->canMove(); ++i) Steps(1);
  EXPECT_FALSE(bird->canMove());
  EXPECT_FLOAT_EQ(x(), 400) << "placed exactly on the end";
  EXPECT_LT(scaleX(), 0) << "turned round";
  Steps(static_cast<int>(3.9 / kFrame));
  EXPECT_FALSE(bird->canMove()) << "still waiting";
  EXPECT_FLOAT_EQ(x(), 400);
  Steps(12);
  EXPECT_TRUE(bird->canMove());
  for (int i = 0; i < 340 && birdObject->activeSelf(); ++i) Steps(1);
  EXPECT_FALSE(birdObject->activeSelf()) << "hidden after the way back";
  EXPECT_LT(x(), -399);
}

TEST_F(BirdTest, TheSpeedIsPerFrameAndCloseEnoughCountsAsArrived) {
  ShowGoing(0);  // right to left
  const float start = x();
  EXPECT_GT(start, 390);
  Steps(10);
  // One frame was spent on showing; each further frame moves by the drawn speed.
  EXPECT_NEAR(start - x(), 10 * bird->speed(), 0.01f);
  // 0.05 from the end counts as there.
  birdObject->transform().SetLocalPosition({-400 + 0.05f, 100});
  Steps(1);
  EXPECT_FALSE(bird->canMove());
  EXPECT_FLOAT_EQ(x(), -400);
  EXPECT_GT(scaleX(), 0) << "facing back to the right";
}

}  // namespace
