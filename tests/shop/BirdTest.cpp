// The video-reward bird's crossing: direction, facing, the 4 s wait, the return and hiding, the
// per-frame speed; and on the chapter screen, its watch button's 200 bananas.
#include <gtest/gtest.h>

#include <cmath>

#include "ShopFixture.h"
#include "menus/PageChapter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/services/LocalRewardedVideo.h"
#include "platform/services/LocalVideoAdNetwork.h"
#include "platform/ui/Image.h"
#include "services/AdMobManager.h"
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

// On the chapter screen: the bird crosses with its watch button, which pays a watched video's 200
// bananas once, in one commit, facing either way; a video not watched, no video, or a refused
// commit pays nothing.

namespace {

class ChapterBird : public ShopFixture {
 protected:
  void OpenChapter() {
    // Videos from the main network only, so the manager's draw between networks cannot change
    // which settings apply.
    engine().System<vp::LocalVideoAdNetwork>()->settings.fill = 0;
    Modules::internetProbe = [] { return true; };
    ASSERT_NE(AdMobManager::Instance, nullptr);
    AdMobManager::Instance->loadRewardVideo();
    Steps(1);  // the video has loaded
    ASSERT_TRUE(engine().LoadSceneNow("Chapter"));
    Steps(0.1);
    ASSERT_NE(PageChapter::Instance, nullptr);
    bird = BirdVideoRewardController::Bird;
    ASSERT_NE(bird, nullptr);
  }
  vp::LocalRewardedVideo& video() { return *engine().System<vp::LocalRewardedVideo>(); }
  std::string Picture() {
    auto* img = Find("btnBirdWatch")->GetComponent<vp::Image>();
    return img->sprite.name();
  }
  void TearDown() override {
    Modules::internetProbe = nullptr;
    ShopFixture::TearDown();
  }
  BirdVideoRewardController* bird = nullptr;
};

TEST_F(ChapterBird, CrossesTheScreenWaitsAndHides) {
  OpenChapter();
  ASSERT_TRUE(Shown("BirdVideo"));
  const float far = bird->target().x;
  EXPECT_NEAR(std::fabs(far), 700, 0.01f) << "flies to one end of its flight";
  const float at = bird->Position().x;
  EXPECT_LT(std::fabs(at + far), 60) << "from the other";
  Steps(1);
  EXPECT_GT(std::fabs(bird->Position().x - at), 100) << "flying";
  EXPECT_EQ(bird->gameObject()->transform().localScale().x > 0, far > 0) << "faces the way it flies";
  // 1400 units at 2.5 to 4 a frame: at most 560 frames.
  for (int i = 0; i < 600 && bird->canMove(); ++i) Steps(1.0 / 60);
  EXPECT_FALSE(bird->canMove()) << "waiting at the far end";
  EXPECT_NEAR(bird->Position().x, far, 0.01f);
  Steps(3.9);
  EXPECT_NEAR(bird->Position().x, far, 0.01f) << "still waiting";
  Steps(0.2 + 560.0 / 60 + 0.1);
  EXPECT_FALSE(Shown("BirdVideo")) << "back where it came from, and gone";
}

struct VideoCase {
  const char* name;
  bool fill, pays, lockStore;
  int gain;
};

TEST_F(ChapterBird, ItsButtonPaysAWatchedVideoOnce) {
  for (const VideoCase& c :
       {VideoCase{"watched", true, true, false, 200}, VideoCase{"closed early", true, false, false, 0},
        VideoCase{"no video ready", false, true, false, 0}, VideoCase{"save refused", true, true, true, 0}}) {
    SCOPED_TRACE(c.name);
    Launch();
    Modules::totalCoin = 1000;
    SaveLoad::SaveTotalCoin();
    video().fill = c.fill;
    video().pays = c.pays;
    video().seconds = 1;
    OpenChapter();
    Steps(0.1);
    EXPECT_EQ(Picture(), c.fill ? "menu/button_green" : "menu/button_grey")
        << "the picture says if one is ready";
    if (c.lockStore) LockStore();
    ASSERT_TRUE(Click("btnBirdWatch"));
    EXPECT_EQ(video().IsShowing(), c.fill);
    if (c.fill) {
      EXPECT_EQ(Modules::typeRewardVideo, type_RewardAds::Goldx200);
    }
    Steps(1.5);
    EXPECT_FALSE(Modules::pauseTimeSave);
    EXPECT_EQ(Modules::totalCoin, 1000 + c.gain);
    EXPECT_EQ(PageChapter::Instance->txtCoin.Get()->text, "x" + std::to_string(1000 + c.gain));
    Steps(5);
    EXPECT_EQ(Modules::totalCoin, 1000 + c.gain) << "paid once";
    if (c.lockStore) UnlockStore();
    Launch();
    EXPECT_EQ(Modules::totalCoin, 1000 + c.gain) << "on disk";
  }
}

// A bird on its way back is mirrored; its button still takes a press, and each video pays once.
TEST_F(ChapterBird, ItsButtonWorksFacingEitherWay) {
  video().seconds = 0.5;
  OpenChapter();
  const float outbound = bird->gameObject()->transform().localScale().x;
  ASSERT_TRUE(Click("btnBirdWatch"));
  Steps(0.7);
  EXPECT_EQ(Modules::totalCoin, 200);
  for (int i = 0; i < 900 && bird->canMove(); ++i) Steps(1.0 / 60);
  ASSERT_FALSE(bird->canMove());
  ASSERT_EQ(bird->gameObject()->transform().localScale().x, -outbound) << "turned round";
  ASSERT_TRUE(Click("btnBirdWatch"));
  Steps(0.7);
  EXPECT_EQ(Modules::totalCoin, 400);
  EXPECT_EQ(video().paid(), 2);
}

}  // namespace
