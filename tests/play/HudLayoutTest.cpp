// The play HUD against the track, computed from the real scene's layout at three window shapes:
// the monkey standing on flat ground and the track ahead of it to the right edge are clear of
// every button, the power-up row keeps apart from the jump button, and the progress bar's flag
// keeps clear of the stars.
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

class HudLayoutTest : public PlayFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  vp::GameObject* ByPath(const std::string& path) {
    size_t slash = path.find('/');
    vp::GameObject* go = engine().Find(path.substr(0, slash));
    while (go && slash != std::string::npos) {
      size_t next = path.find('/', slash + 1);
      std::string name =
          path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
      vp::GameObject* child = nullptr;
      for (vp::Transform* t : go->transform().children())
        if (t->gameObject()->name() == name) child = t->gameObject();
      go = child;
      slash = next;
    }
    return go;
  }
  vp::Rect Screen(const std::string& path) {
    vp::GameObject* go = ByPath(path);
    EXPECT_NE(go, nullptr) << path;
    auto* rt = go ? go->GetComponent<vp::RectTransform>() : nullptr;
    return rt ? rt->screenRect() : vp::Rect{};
  }
  static bool Overlap(const vp::Rect& a, const vp::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  static std::string Show(const vp::Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
           std::to_string(r.h) + ")";
  }
};

TEST_P(HudLayoutTest, TheMonkeyAndTheTrackAheadAreClearOfEveryButton) {
  auto [w, h] = GetParam();
  engine().System<vp::RenderSystem>()->SetResolution(w, h);
  ASSERT_TRUE(StartRun(1, false, false));
  for (int i = 0; i < 30; ++i) engine().Step(kFrame);  // the "Ready?" panel: the monkey stands

  PlayerController* monkey = PlayerController::Instance;
  ASSERT_NE(monkey, nullptr);
  ASSERT_TRUE(monkey->isGrounded());
  vp::Camera* cam = vp::Camera::main();
  ASSERT_NE(cam, nullptr);
  // The monkey's standing box, and the track: from its back to the right edge, from the ground
  // line to a single jump's height over its head (2.5 m).
  vp::Rect body = monkey->bodyCollider->bounds();
  vp::Vec2 feet = cam->WorldToScreenPoint({body.x, body.y});
  vp::Vec2 head = cam->WorldToScreenPoint({body.x + body.w, body.y + body.h});
  vp::Rect standing{feet.x, feet.y, head.x - feet.x, head.y - feet.y};
  vp::Vec2 top = cam->WorldToScreenPoint({body.x, body.y + body.h + 2.5f});
  vp::Rect track{feet.x, feet.y, static_cast<float>(w) - feet.x, top.y - feet.y};
  ASSERT_GT(standing.w, 0);
  EXPECT_GT(standing.x, 0) << "the monkey is on screen";

  const std::vector<std::string> buttons = {
      "HUD/Joystick/Group/Down",
      "HUD/Joystick/Group/Power",
      "HUD/Joystick/Group/Up",
      "HUD/TouchPower",
      "HUD/containItems/UseMagnet",
      "HUD/containItems/UseX2Banana",
      "HUD/containItems/UseProtect",
      "HUD/containItems/UseReborn",
      "HUD/btnPause",
  };
  for (const std::string& b : buttons) {
    vp::Rect r = Screen(b);
    EXPECT_FALSE(Overlap(r, standing)) << b << " " << Show(r) << " over the monkey " << Show(standing);
    EXPECT_FALSE(Overlap(r, track)) << b << " " << Show(r) << " over the track " << Show(track);
  }

  // A slightly missed jump tap must not land on a power-up: at least a third of the jump
  // button's width between them.
  vp::Rect up = Screen("HUD/Joystick/Group/Up");
  for (const char* item : {"UseMagnet", "UseX2Banana", "UseProtect", "UseReborn"}) {
    vp::Rect r = Screen(std::string("HUD/containItems/") + item);
    EXPECT_GE(up.x - (r.x + r.w), up.w / 3) << item << " is too close to the jump button";
    vp::Rect power = Screen("HUD/Joystick/Group/Power");
    EXPECT_FALSE(Overlap(r, power)) << item << " over the surf button";
  }

  // The top row: the progress flag and the first star apart, and everything inside the window.
  vp::Rect flag = Screen("HUD/containProcess/Bar/End");
  vp::Rect star = Screen("HUD/containStar/Star0/StarBack0");
  EXPECT_FALSE(Overlap(flag, star)) << "flag " << Show(flag) << " star " << Show(star);
  for (const char* edge :
       {"HUD/containCoin", "HUD/containStar", "HUD/btnPause", "HUD/containProcess/Track"}) {
    vp::Rect r = Screen(edge);
    EXPECT_GE(r.x, 0) << edge;
    EXPECT_LE(r.x + r.w, static_cast<float>(w)) << edge;
  }
}

// High in the air (a spring and a double jump) the monkey's head goes behind the top row or out
// of the picture: the marker shows where it is, at its x, and goes again when it comes down.
TEST_F(HudLayoutTest, AMarkerShowsTheMonkeyWhileItIsAboveThePicture) {
  engine().System<vp::RenderSystem>()->SetResolution(1920, 1080);
  ASSERT_TRUE(StartRun(1, false, false));
  for (int i = 0; i < 30; ++i) engine().Step(kFrame);
  PlayerController* monkey = PlayerController::Instance;
  ASSERT_NE(monkey, nullptr);
  vp::GameObject* pin = ByPath("HUD/EdgeMarker/Pin");
  ASSERT_NE(pin, nullptr);
  monkey->playerStates = PlayerStates::Jump;
  engine().Step(kFrame);
  EXPECT_FALSE(pin->activeSelf()) << "on the ground the monkey is in sight";
  vp::Vec2 p = monkey->transform().position();
  monkey->transform().SetPosition({p.x, 9});
  engine().Step(kFrame);
  ASSERT_TRUE(pin->activeSelf()) << "above the picture";
  vp::Rect r = Screen("HUD/EdgeMarker/Pin");
  float x = vp::Camera::main()->WorldToScreenPoint(monkey->transform().position()).x;
  EXPECT_NEAR(r.x + r.w / 2, x, 2) << "at the monkey's x";
  EXPECT_LT(r.y + r.h, 1080) << "inside the window";
  monkey->transform().SetPosition(p);
  engine().Step(kFrame);
  EXPECT_FALSE(pin->activeSelf());
}

// A portrait window gets the "turn your device" panel over everything, and a run is held paused.
TEST_F(HudLayoutTest, APortraitWindowShowsTheTurnNoticeAndHoldsTheRunPaused) {
  engine().System<vp::RenderSystem>()->SetResolution(1080, 1920);
  ASSERT_TRUE(StartRun(1, false, false));
  for (int i = 0; i < 10; ++i) engine().Step(kFrame);
  vp::GameObject* panel = ByPath("PortraitNotice/Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeInHierarchy());
  PagePlay::Instance->StartPlay();
  engine().Step(kFrame);
  EXPECT_EQ(PagePlay::Instance->phase(), RunPhase::Paused);
  EXPECT_EQ(vp::Time::timeScale(), 0);
  // Turned back to landscape: the notice goes and the pause box is there to resume from.
  engine().System<vp::RenderSystem>()->SetResolution(1920, 1080);
  engine().Step(kFrame);
  EXPECT_FALSE(panel->activeInHierarchy());
  EXPECT_EQ(PagePlay::Instance->phase(), RunPhase::Paused);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudLayoutTest,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{1440, 1080},
                                           std::pair{2400, 1080}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& p) {
                           return std::to_string(p.param.first) + "x" + std::to_string(p.param.second);
                         });

}  // namespace
