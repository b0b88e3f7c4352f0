// The result screens' top-three panel, from its prefab, against the real server: hidden until
// the server answers, filled from the reply, silent without a server, asking to sign in once.
#include <gtest/gtest.h>

#include "core/Modules.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/TopScorePanel.h"
#include "tests/services/ServicesFixture.h"

namespace {

class TopScorePanelTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    vp::GameObject* canvas = vp::Engine::Get().CreateGameObject("Canvas");
    canvas->AddComponent<vp::Canvas>();
    screen_ = vp::Instantiate(vp::PrefabRef{"TopScorePanel"}, &canvas->transform());
    ASSERT_NE(screen_, nullptr);
    panel_ = screen_->GetComponent<TopScorePanel>();
    ASSERT_NE(panel_, nullptr);
    for (const auto& e : errors_) ADD_FAILURE() << "while building the panel: " << e;
    ASSERT_EQ(panel_->images.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
      ASSERT_TRUE(panel_->images[i] && panel_->texts[i] && panel_->names[i]) << i;
    ASSERT_TRUE(panel_->list && panel_->signIn && panel_->signInButton && panel_->laterButton);
    vp::Engine::Get().StepFrames(1);
  }
  std::vector<bool> SlotsShown() const {
    std::vector<bool> v;
    for (auto& i : panel_->images) v.push_back(i->transform().parent()->gameObject()->activeSelf());
    return v;
  }
  vp::GameObject* screen_ = nullptr;
  TopScorePanel* panel_ = nullptr;
};

TEST_F(TopScorePanelTest, ASignedInResultIsPostedAndTheTopThreeShown) {
  StartServer();
  SignIn("Mai Lee");
  EXPECT_FALSE(panel_->listShown());
  ASSERT_TRUE(TopScorePanel::ShowIn(screen_->transform().parent()->gameObject(), 3, 12.34f, 250));
  EXPECT_FALSE(panel_->askingSignIn());
  ASSERT_TRUE(Pump([&] { return panel_->listShown(); }));
  EXPECT_EQ(panel_->texts[0]->text, "12.34s");
  EXPECT_EQ(panel_->names[0]->text, "Mai");
  EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, false, false}));
  ASSERT_TRUE(Pump(
      [&] { return panel_->images[0]->sprite.get() && panel_->images[0]->sprite.name() != "ui/icon_bg"; }));
  // Endless on the same panel: metres.
  panel_->ShowResult(0, 95.5f, 1500);
  EXPECT_FALSE(panel_->listShown());  // nothing stale while the new list is asked for
  ASSERT_TRUE(Pump([&] { return panel_->listShown(); }));
  EXPECT_EQ(panel_->texts[0]->text, "1500m");
  if (const char* shot = std::getenv("VP_PANEL_SHOT")) {
    auto* rs = vp::Engine::Get().System<vp::RenderSystem>();
    rs->SetResolution(1280, 720);
    EXPECT_TRUE(rs->SaveFrame(shot));
  }
}

TEST_F(TopScorePanelTest, WithoutAServerNothingShowsAndNothingWaits) {
  SignIn();
  auto start = std::chrono::steady_clock::now();
  panel_->ShowResult(5, 20, 300);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  // The refusal comes back at once; the list never appears.
  for (int i = 0; i < 120; ++i) vp::Engine::Get().StepFrames(1);
  EXPECT_FALSE(panel_->listShown());
  EXPECT_FALSE(panel_->askingSignIn());
}

TEST_F(TopScorePanelTest, ASignedOutPlayerIsAskedOnceAndSigningInPostsTheResult) {
  StartServer();
  panel_->ShowResult(4, 15, 0);
  EXPECT_TRUE(panel_->askingSignIn());
  // Nobody has finished level 4: "null", the list stays hidden behind the question.
  for (int i = 0; i < 60; ++i) vp::Engine::Get().StepFrames(1);
  EXPECT_FALSE(panel_->listShown());
  panel_->laterButton->Press();
  EXPECT_FALSE(panel_->askingSignIn());
  panel_->ShowResult(4, 15, 0);
  EXPECT_FALSE(panel_->askingSignIn()) << "asked once only";
  // A later screen still offers nothing, but the button on a first-time panel signs in and posts.
  vp::PrefStore::Get().SetInt(TopScorePanel::kAskedKey, 0);
  panel_->ShowResult(4, 15, 0);
  ASSERT_TRUE(panel_->askingSignIn());
  panel_->signInButton->Press();
  ASSERT_TRUE(Pump([&] { return panel_->listShown(); }));
  EXPECT_EQ(panel_->texts[0]->text, "15.00s");
  EXPECT_EQ(panel_->names[0]->text, "Player");  // the local network's sign-in name
}

}  // namespace
