// The top-three panel hosted on the real Play scene's end screens: each screen hands its run to
// what it holds once, the panel posts it and shows the list against a real server, and without a
// server nothing shows and the screen's buttons are still the ones a click reaches.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "core/RunResult.h"
#include "platform/core/Scene.h"
#include "platform/services/LocalSocialNetwork.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "play/FormEndlessComplete.h"
#include "play/FormLevelComplete.h"
#include "services/FacebookController.h"
#include "services/TopScorePanel.h"
#include "tests/play/PlayFixture.h"
#include "tests/server/ServerProcess.h"

namespace {

// Counts what an end screen broadcasts to its children.
class ResultProbe : public vp::Component {
 public:
  // The pointer form of any_cast gives null for another payload type, so a message that does not
  // carry a RunResult is not counted.
  void Awake() override {
    Listen(RunResult::kMessage, [this](const vp::MessageArg& a) {
      if (const auto* r = std::any_cast<RunResult>(&a)) got.push_back(*r);
    });
  }
  std::vector<RunResult> got;
};

class EndScreenTopScore : public PlayFixture {
 protected:
  // The social network goes in before the base set-up brings up the game, which may look for it.
  // The names are globals that outlive a test, and SignIn waits for them to become non-empty, so a
  // leftover would end that wait at once.
  void SetUp() override {
    vp::SocialNetwork::Install(std::make_unique<vp::LocalSocialNetwork>());
    Modules::myFBName.clear();
    Modules::myFBId.clear();
    Modules::myFBAvatarLink.clear();
    PlayFixture::SetUp();
    UsePort(1);  // nothing listens there unless a test starts a server
  }
  // The network stays installed until the base fixture is torn down, so nothing still running
  // loses it.
  void TearDown() override {
    server_.reset();
    PlayFixture::TearDown();
    vp::SocialNetwork::Install(nullptr);
  }
  void UsePort(int port) {
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    Modules::linkPostFBScore = base + "/Vorplex/PostFBScore.php";
    Modules::linkGetFBScore = base + "/Vorplex/GetFBScore.php";
  }
  // Port 0 lets the system choose a free port, which is then read back, so parallel runs do not
  // collide.
  void StartServer() {
    server_ = std::make_unique<ServerProcess>(std::vector<std::string>{
        "--db", (dir_ / "scores.db").string(), "--port", "0", "--log-level", "error"});
    ASSERT_GT(server_->port(), 0) << server_->firstLine();
    UsePort(server_->port());
  }
  // Call it after Load, since it needs the scene's FacebookController. The profile is written
  // before the login that reads it, and the wait covers the avatar link as well as the name.
  void SignIn(const std::string& name) {
    std::filesystem::create_directories(dir_ / "social");
    std::ofstream(dir_ / "social" / "profile.json") << R"({"id": "local-kim", "name": ")" << name << "\"}";
    ASSERT_NE(FacebookController::Instance, nullptr);
    FacebookController::Instance->FBlogin();
    ASSERT_TRUE(Pump([] { return !Modules::myFBName.empty() && !Modules::myFBAvatarLink.empty(); }));
  }
  // Game frames alone would pass too quickly for a real server to answer, so the loop sleeps
  // between steps and the limit counts wall time. The condition is tested first: if it already
  // holds, no frame is stepped. A timeout returns false.
  bool Pump(const std::function<bool()>& cond, double wallSeconds = 10) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!cond()) {
      if (std::chrono::steady_clock::now() > until) return false;
      engine().Step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // A level waits behind its info screen until BtnStartGame is pressed; an endless run has no such
  // step here.
  void Load(int level, bool endless) {
    ASSERT_TRUE(StartRun(level, endless, false));
    engine().Step(kFrame);
    page = PagePlay::Instance;
    ASSERT_NE(page, nullptr);
    if (!endless) PressIn(page->InfoMap, "BtnStartGame");
    engine().Step(kFrame);
  }
  // Ends the run as the game does: the level won at (seconds, x metres) or the endless run over.
  vp::GameObject* End(bool endless, float seconds, float metres) {
    // Time and distance are set directly just before the end, so the expected result is known
    // without playing the run.
    page->timePlay = seconds;
    if (endless) {
      page->UpdateMetter(static_cast<int>(metres));
      page->ShowCompleteEndless();
      return page->formCompleteEndless.Get();
    }
    // A level takes its distance from the monkey's x, so he must be moved before the screen opens.
    // His height is left as it was.
    PlayerController::Instance->transform().SetPosition(
        {metres, PlayerController::Instance->transform().position().y});
    page->ShowCompleteLevel();
    return page->formCompleteLevel.Get();
  }
  // Null when the form has no panel; callers assert on it.
  TopScorePanel* PanelOn(vp::GameObject* form) {
    vp::GameObject* go = FindIn(form, "TopScorePanel");
    return go ? go->GetComponent<TopScorePanel>() : nullptr;
  }
  static vp::Rect CanvasRect(vp::GameObject* go) {
    return go->GetComponent<vp::RectTransform>()->canvasRect();
  }
  // The comparisons are strict, so rectangles that merely touch do not overlap: one spanning x 0
  // to 100 and one starting at 100 are clear of each other.
  static bool Overlap(const vp::Rect& a, const vp::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  PagePlay* page = nullptr;
  std::unique_ptr<ServerProcess> server_;
};

// Expected values are listed apart from the input because the metres are cut to whole numbers:
// 123.7 is handed on as 123.
struct ScreenCase {
  bool endless;
  int level;
  float seconds, metres;
  int expectLevel, expectMetres;
};

class EndScreenBroadcast : public EndScreenTopScore, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EndScreenBroadcast, TheRunReachesWhatTheScreenHoldsOnce) {
  const ScreenCase& c = GetParam();
  Load(c.level, c.endless);
  // The form is fetched before the run ends, as the probe has to be inside it when the result is
  // broadcast.
  vp::GameObject* form = c.endless ? page->formCompleteEndless.Get() : page->formCompleteLevel.Get();
  ASSERT_NE(form, nullptr);
  ASSERT_NE(PanelOn(form), nullptr) << "the form holds the panel";
  vp::GameObject* probeGo = engine().CreateGameObject("Probe");
  auto* probe = probeGo->AddComponent<ResultProbe>();
  // Placed on the board beside the form's real content, so it receives what that content receives.
  probeGo->transform().SetParent(&FindIn(form, "Panel")->transform());
  End(c.endless, c.seconds, c.metres);
  ASSERT_EQ(probe->got.size(), 1u);
  EXPECT_EQ(probe->got[0].level, c.expectLevel);
  EXPECT_FLOAT_EQ(probe->got[0].seconds, c.seconds);
  EXPECT_EQ(probe->got[0].metres, c.expectMetres);
  // The screen opened again (a second report of the run end) hands nothing more on.
  if (c.endless)
    form->GetComponent<FormEndlessComplete>()->CallStart();
  else
    form->GetComponent<FormLevelComplete>()->CallStart();
  // Extra frames give a delayed second broadcast time to show up.
  for (int i = 0; i < 30; ++i) engine().Step(kFrame);
  EXPECT_EQ(probe->got.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Screens, EndScreenBroadcast,
                         ::testing::Values(ScreenCase{false, 3, 42.5f, 123.7f, 3, 123},
                                           ScreenCase{true, 0, 61.25f, 1317, 0, 1317}));

TEST_F(EndScreenTopScore, SignedInTheLevelScreenPostsAndShowsTheTopThree) {
  StartServer();
  // Loading comes before signing in because the scene provides the controller that signs in.
  Load(3, false);
  SignIn("Kim Ha");
  vp::GameObject* form = End(false, 42.5f, 180);
  TopScorePanel* panel = PanelOn(form);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->listShown()) << "nothing before the server answers";
  ASSERT_TRUE(Pump([&] { return panel->listShown(); }));
  // The level list shows time, with two decimals: 42.5 seconds becomes 42.50s. The name is cut to
  // the first one, so Kim Ha appears as Kim.
  EXPECT_EQ(panel->texts[0]->text, "42.50s");
  EXPECT_EQ(panel->names[0]->text, "Kim");
}

TEST_F(EndScreenTopScore, SignedInTheEndlessScreenPostsAndShowsTheTopThree) {
  StartServer();
  Load(0, true);
  SignIn("Kim Ha");
  TopScorePanel* panel = PanelOn(End(true, 95.5f, 1500));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Pump([&] { return panel->listShown(); }));
  // Endless runs are ranked by distance, so the row shows the 1500 metres and not the 95.5
  // seconds.
  EXPECT_EQ(panel->texts[0]->text, "1500m");
}

TEST_F(EndScreenTopScore, WithoutAServerNothingShowsAndTheButtonsTakeTheClicks) {
  Load(1, false);
  // Signing in works without the score server, because the social network is the local one. It
  // also means the panel has no reason to ask for a sign-in.
  SignIn("Kim Ha");
  vp::GameObject* form = End(false, 30, 150);
  TopScorePanel* panel = PanelOn(form);
  ASSERT_NE(panel, nullptr);
  // Long enough for the refused request to come back and for the panel to react to it.
  for (int i = 0; i < 180; ++i) engine().Step(kFrame);
  EXPECT_FALSE(panel->listShown());
  EXPECT_FALSE(panel->askingSignIn());
  auto* ui = engine().System<vp::UISystem>();
  for (const char* name : {"BtnStore", "BtnChapter", "BtnHome"}) {
    vp::GameObject* b = FindIn(form, name);
    ASSERT_NE(b, nullptr) << name;
    vp::Rect r = b->GetComponent<vp::RectTransform>()->screenRect();
    // Asks the UI what a click at the middle of the button would hit, so an invisible panel lying
    // over it would be found.
    vp::Graphic* hit = ui->RaycastUI({r.x + r.w / 2, r.y + r.h / 2});
    ASSERT_NE(hit, nullptr) << name;
    bool onButton = false;
    // The hit may be a label or icon inside the button, so the search climbs the parents and
    // accepts the button at any height.
    for (vp::Transform* t = &hit->transform(); t; t = t->parent()) onButton |= t->gameObject() == b;
    EXPECT_TRUE(onButton) << name << " is under " << hit->gameObject()->name();
  }
  vp::Rect home = FindIn(form, "BtnHome")->GetComponent<vp::RectTransform>()->screenRect();
  vp::Vec2 at{home.x + home.w / 2, home.y + home.h / 2};
  vp::Input::InjectPointerDown(at);
  // A frame has to pass between press and release so that the UI sees both; the frames after the
  // release let the scene change take place.
  engine().Step(kFrame);
  vp::Input::InjectPointerUp(at);
  for (int i = 0; i < 10; ++i) engine().Step(kFrame);
  ASSERT_NE(engine().activeScene(), nullptr);
  EXPECT_NE(engine().activeScene()->name(), "Play") << "Menu pressed through the screen";
}

// Where the panel sits: on the board, clear of the stars, mission rows, record texts and
// buttons, and the board inside a 4:3 screen (1440 canvas units wide at the 1080 height).
TEST_F(EndScreenTopScore, ThePanelSitsClearOfTheScreensOwnParts) {
  Load(1, false);
  struct Form {
    vp::GameObject* go;
    std::vector<std::string> parts;
  };
  // Both forms exist in the page whichever kind of run was loaded, so one level run is enough to
  // measure the two.
  for (const Form& f :
       {Form{page->formCompleteLevel.Get(),
             {"Stars", "Bananas", "Row0", "Row1", "Row2", "BtnStore", "BtnChapter", "BtnHome"}},
        Form{page->formCompleteEndless.Get(),
             {"Got", "NewRecord", "High", "BtnReplay", "BtnHome", "Title"}}}) {
    ASSERT_NE(f.go, nullptr);
    // Each form is shown just while it is measured, then hidden again before the next one.
    f.go->SetActive(true);
    vp::GameObject* panel = FindIn(f.go, "TopScorePanel");
    ASSERT_NE(panel, nullptr) << f.go->name();
    vp::Rect p = CanvasRect(panel), board = CanvasRect(FindIn(f.go, "Panel"));
    EXPECT_LE(board.w, 1440) << f.go->name();
    EXPECT_TRUE(p.x >= board.x && p.x + p.w <= board.x + board.w && p.y >= board.y &&
                p.y + p.h <= board.y + board.h)
        << f.go->name();
    for (const std::string& part : f.parts) {
      vp::GameObject* go = FindIn(f.go, part);
      // A part that was renamed must fail here, otherwise its overlap would go unchecked.
      ASSERT_NE(go, nullptr) << part;
      EXPECT_FALSE(Overlap(p, CanvasRect(go))) << f.go->name() << ": the panel covers " << part;
    }
    f.go->SetActive(false);
  }
}

}  // namespace
