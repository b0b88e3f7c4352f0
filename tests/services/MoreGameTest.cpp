// The more-games box: its request to the score server (or the local list), its icon buttons and
// the link they open; empty, garbage and good replies.
#include <gtest/gtest.h>

#include <fstream>

#include "core/Language.h"
#include "core/Modules.h"
#include "menus/UIButton.h"
#include "platform/core/Application.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "play/GameComponents.h"
#include "services/BoxMoreGame.h"
#include "services/ButtonIconGame.h"
#include "services/ServiceLinks.h"
#include "tests/services/MenuNode.h"
#include "tests/services/ServicesFixture.h"

namespace {

// Follows the more-games box from its request to the opened link. CallStart shows the waiting
// indicator and asks for the list; a usable reply hides the indicator and shows an icon button per
// game, while an unusable one leaves the indicator up. Replies come from a score server given a
// games file, from text passed straight to ShowReply, or from the local list when the server link
// is empty. The fixture builds the box from the menu scene and activates it; its pointers refer to
// engine objects and own nothing.
class MoreGameTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    RegisterGameComponents();
    root_ = BuildMenuNode("BoxMoreGame");
    // A fatal failure in SetUp makes the test body be skipped, so the tests use these pointers
    // without checking them again.
    ASSERT_NE(root_, nullptr);
    box_ = root_->GetComponent<BoxMoreGame>();
    ASSERT_NE(box_, nullptr);
    ASSERT_TRUE(box_->containIcon && box_->loading);
    contain_ = box_->containIcon.Get();
    // The list is the parent of the icon container; the late-reply test checks this object
    // directly.
    list_ = contain_->transform().parent()->gameObject();
    loading_ = box_->loading.Get();
    root_->SetActive(true);
  }
  // Both checks run before a frame is stepped, so they see the state CallStart itself leaves
  // behind.
  void Open() {
    box_->CallStart();
    ASSERT_FALSE(box_->listShown());
    ASSERT_TRUE(loading_->activeSelf());
  }
  // Waits past the box's 3 s.
  void WaitPastTheLimit() {
    // Measured in unscaled time, so a changed time scale does not move the limit. The extra half
    // second puts the end clearly past it, at 3.5 s for a limit of 3 s.
    const float until = vp::Time::unscaledTime() + Modules::maxTime + 0.5f;
    Pump([&] { return vp::Time::unscaledTime() > until; }, 15);
  }
  void GamesFile(const std::string& json) { std::ofstream(dir_ / "games.json") << json; }

  vp::GameObject *root_ = nullptr, *list_ = nullptr, *contain_ = nullptr, *loading_ = nullptr;
  BoxMoreGame* box_ = nullptr;
};

TEST_F(MoreGameTest, AGoodReplyGivesOneIconPerGameEachOpeningTheStoreLink) {
  // The icon addresses point to port 1 of this machine, where no server is started, so the
  // pictures cannot load. Dune lists only ios and is still expected among the three.
  GamesFile(R"({"version": 1, "games": [
    {"name": "Reef", "icon": "http://127.0.0.1:1/reef.png", "platforms": ["android"]},
    {"name": "Peak", "icon": "http://127.0.0.1:1/peak.png", "platforms": ["android", "ios"]},
    {"name": "Dune", "icon": "https://127.0.0.1:1/dune.png", "platforms": ["ios"]}]})");
  StartServer({"--more-games", (dir_ / "games.json").string()});
  // Buttons left from before are replaced, whatever their number.
  vp::Instantiate(contain_->transform().GetChild(0)->gameObject(), &contain_->transform());
  Open();
  ASSERT_TRUE(Pump([&] { return box_->listShown(); }));
  EXPECT_FALSE(loading_->activeSelf());
  vp::Engine::Get().StepFrames(1);  // the old buttons go at the frame's end
  ASSERT_EQ(box_->iconCount(), 3u);
  const std::string store = ServiceLinks::Get(ServiceLinks::kFeaturedGameStorePage);
  // Searching backwards from position 0 matches only a prefix. It also rules out an empty store
  // link, with which the equality checks below would prove little.
  ASSERT_EQ(store.rfind("https://", 0), 0u);
  for (int i = 0; i < 3; ++i) {
    auto* icon = contain_->transform().GetChild(i)->gameObject()->GetComponent<ButtonIconGame>();
    ASSERT_NE(icon, nullptr) << i;
    EXPECT_EQ(icon->linkClick, store);
  }
  auto x = [&](int i) {
    auto* rt = contain_->transform().GetChild(i)->gameObject()->GetComponent<vp::RectTransform>();
    return rt ? rt->anchoredPosition.x : -1e9f;
  };
  EXPECT_GT(x(2), x(1)) << "each copy beside the one before";
  EXPECT_GT(x(1), x(0));
  contain_->transform().GetChild(1)->gameObject()->GetComponent<ButtonIconGame>()->ButIconClick();
  EXPECT_EQ(vp::Application::lastOpenedURL(), store);
  // The icons cannot be fetched: the buttons keep the template's picture and still work.
  WaitPastTheLimit();
  EXPECT_EQ(box_->iconCount(), 3u);
  // Opening again asks again and rebuilds the same three.
  Open();
  ASSERT_TRUE(Pump([&] { return box_->listShown(); }));
  vp::Engine::Get().StepFrames(1);
  EXPECT_EQ(box_->iconCount(), 3u);
}

TEST_F(MoreGameTest, EmptyNullGarbageOrNoReplyKeepsTheWaitingIndicator) {
  // One row has nothing to connect to, one has a server without a games file, and one has a valid
  // file that lists no games.
  struct Case {
    const char* what;
    bool server;
    std::string games;  // the server's games file; "" for none
  };
  const Case cases[] = {
      {"no server", false, ""},
      {"null: no games file", true, ""},
      {"an empty list", true, R"({"version": 1, "games": []})"},
  };
  for (const Case& c : cases) {
    // The previous case's server is stopped and the port moved away first, so the row without a
    // server cannot be answered by a leftover one.
    server_.reset();
    UsePort(1);
    if (c.server) {
      if (c.games.empty()) {
        StartServer();
      } else {
        GamesFile(c.games);
        StartServer({"--more-games", (dir_ / "games.json").string()});
      }
    }
    Open();
    WaitPastTheLimit();
    EXPECT_FALSE(box_->listShown()) << c.what;
    EXPECT_TRUE(loading_->activeSelf()) << c.what;
    // One, not zero: the button that came with the scene stays in the container when no reply
    // replaces it.
    EXPECT_EQ(box_->iconCount(), 1u) << c.what;
  }
  // Garbage in the reply text (as a broken proxy page would be): no icon, a log line.
  const std::string garbage[] = {"",
                                 "null",
                                 "\n\n",
                                 "<html><body>502 Bad Gateway</body></html>",
                                 "Reef;javascript:alert(1);android\nPeak;file:///etc/passwd;ios",
                                 ";;;\n;"};
  for (const auto& g : garbage) {
    EXPECT_FALSE(box_->ShowReply(g)) << g;
    EXPECT_FALSE(box_->listShown()) << g;
    EXPECT_EQ(box_->iconCount(), 1u) << g;
  }
  EXPECT_TRUE(LoggedError("more games: dropped a row"));
  // A reply mixing good and bad rows keeps the good ones only.
  EXPECT_TRUE(
      box_->ShowReply("Reef;Null;android\nBad;ftp://x/y.png;ios\nPeak;https://x.example/p.png;ios\n"));
  // Reef stays although its icon is Null, Bad goes because of its ftp address, and Peak stays,
  // which makes two once the old button has left at the frame's end.
  vp::Engine::Get().StepFrames(1);
  EXPECT_EQ(box_->iconCount(), 2u);
}

TEST_F(MoreGameTest, WithoutAScoreServerLinkTheLocalListIsShown) {
  Modules::linkGetMoreGame.clear();
  box_->CallStart();
  ASSERT_TRUE(Pump([&] { return box_->listShown(); }));
  vp::Engine::Get().StepFrames(1);
  auto text = vp::Resources::LoadText(box_->localList);
  ASSERT_TRUE(text);
  // The expected number comes from the same list through UsableRows, so the list can change
  // without this test. The check for at least two keeps a lone template button from passing.
  EXPECT_EQ(box_->iconCount(), BoxMoreGame::UsableRows(*text).size());
  EXPECT_GE(box_->iconCount(), 2u);
}

TEST_F(MoreGameTest, TheConfirmButtonClosesTheBoxAndALateReplyChangesNothing) {
  GamesFile(R"({"version": 1, "games": [{"name": "Reef", "icon": "Null", "platforms": ["android"]}]})");
  StartServer({"--more-games", (dir_ / "games.json").string()});
  Open();
  // The box is closed before any frame has run since the request, so the reply is still
  // outstanding. The hundred frames then give it time to arrive.
  box_->ButConfirmClick();
  EXPECT_FALSE(root_->activeSelf());
  for (int i = 0; i < 100; ++i) vp::Engine::Get().StepFrames(1);
  EXPECT_FALSE(list_->activeSelf()) << "the answer to a closed box is dropped";
}

TEST(SafeLinks, OnlyWebAddressesAreOpened) {
  // Other schemes, an empty string, a shell command, whitespace inside the address and a missing
  // host must each return false.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "vorplex://x", "", "sh -c 'rm -rf ~'",
                          "https://a.example/x y", "https://a.example/\nx", "https:///no-host"})
    EXPECT_FALSE(vp::Application::OpenURL(bad)) << bad;
  EXPECT_TRUE(vp::Application::OpenURL("https://play.vorplex.example/store"));
}

}  // namespace
