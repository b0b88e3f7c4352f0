// `click NAME` lines of input scripts: found through the UI, pressed through the pointer path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFinder.h"
#include "platform/ui/UISystem.h"

namespace vp {
namespace {

// Writes "<object>:<event>" for the pointer events it receives, as a finger would cause them.
class PointerLog : public Component, public PointerHandler {
 public:
  // Btn points this at the fixture's `log` as soon as the component is added, and Put uses it
  // unchecked, so it must be set before the first pointer event. All buttons share that one
  // vector, which keeps events of different buttons in the order they came.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(PointerEventData& e) override { Put("down", e); }
  void OnPointerUp(PointerEventData& e) override { Put("up", e); }
  void OnPointerClick(PointerEventData& e) override { Put("click", e); }

 private:
  // The frame count leads each entry, as in "5 BtnPlay:down", so a comparison checks when an event
  // came as well as its order. A pointer id other than 0 adds a suffix, which makes the exact
  // comparisons fail if the press came from another finger.
  void Put(const char* what, const PointerEventData& e) {
    log->push_back(std::to_string(Time::frameCount()) + " " + name() + ":" + what +
                   (e.pointerId == 0 ? "" : " (not the first finger)"));
  }
};

// A screen of buttons at 1920x1080 (canvas units are pixels):
//   Menu/BtnPlay  Menu/BtnShop  Menu/Options/BtnClose  Shop/BtnClose(hidden with Shop)
//   Pause/BtnClose and Pause/BtnResume (Pause shown), BtnLocked (not interactable)
class ClickScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scope->System<RenderSystem>()->SetResolution(1920, 1080);
    scope->System<InputSystem>();
    // The same size as the render system gets above, so pointer positions and element rects share
    // one pixel space.
    Input::SetScreenSize(1920, 1080);
    canvas = scope->CreateGameObject("Canvas")->AddComponent<Canvas>();
    scope->System<UISystem>();
    menu = Panel("Menu", &canvas->transform());
    Btn("BtnPlay", {300, 300}, &menu->transform());
    Btn("BtnShop", {600, 300}, &menu->transform());
    GameObject* options = Panel("Options", &menu->transform());
    Btn("BtnClose", {900, 300}, &options->transform());
    shop = Panel("Shop", &canvas->transform());
    Btn("BtnClose", {1200, 300}, &shop->transform());
    // Hidden only after its button is built, so Shop/BtnClose exists but is inactive. That leaves
    // two shown elements named BtnClose, under Options and under Pause.
    shop->SetActive(false);
    GameObject* pause = Panel("Pause", &canvas->transform());
    Btn("BtnClose", {300, 800}, &pause->transform());
    Btn("BtnResume", {600, 800}, &pause->transform());
    Btn("BtnLocked", {900, 800}, &canvas->transform())->GetComponent<Button>()->interactable = false;
  }

  // A panel has no Image and no Button, only a rect stretched over its parent. That is why `click
  // Menu` finds an element but is refused.
  GameObject* Panel(const char* name, Transform* parent) {
    GameObject* go = scope->CreateGameObject(name, parent);
    go->AddComponent<RectTransform>()->Stretch();
    return go;
  }
  // Both anchors sit at the parent's (0, 0) corner, so `centre` is a plain pixel offset from
  // there. Buttons are 200 x 100 and stand 300 apart in x or 500 in y, so none covers another.
  GameObject* Btn(const char* name, Vec2 centre, Transform* parent) {
    GameObject* go = scope->CreateGameObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = {200, 100};
    rt->anchoredPosition = centre;
    go->AddComponent<Image>();
    Button* b = go->AddComponent<Button>();
    b->clickSound.clear();
    // Filled by the button's own listener with the full path, which tells the BtnClose buttons
    // apart. `log` holds the raw pointer events and only the bare name.
    b->AddListener([this, go] { clicks.push_back(UIFinder::PathOf(go)); });
    go->AddComponent<PointerLog>()->log = &log;
    return go;
  }
  // The name "ui.txt" is what the expected error texts begin with. A test may call this
  // repeatedly: the case loop below counts exactly one error after each load, so errors of an
  // earlier script must not carry over.
  InputScriptPlayer* Play(const std::string& script) {
    InputScriptPlayer* p = scope->System<InputScriptPlayer>();
    p->Load(InputScript::Parse(script, "ui.txt"));
    return p;
  }

  EngineScope scope;
  Canvas* canvas = nullptr;
  GameObject* menu = nullptr;
  GameObject* shop = nullptr;
  std::vector<std::string> clicks, log;
};

TEST_F(ClickScriptTest, ClickPressesTheCentreThroughThePointerPathAndReleasesNextFrame) {
  // The second target needs "Options/" because BtnClose alone would match two shown buttons.
  InputScriptPlayer* p = Play("0.1 click BtnPlay\n0.2 click Options/BtnClose\n");
  // Half a second is 30 frames, well past the last lift in frame 12.
  scope->StepSeconds(0.5, 1.0 / 60);
  EXPECT_TRUE(p->errors().empty());
  EXPECT_EQ(clicks, (std::vector<std::string>{"Canvas/Menu/BtnPlay", "Canvas/Menu/Options/BtnClose"}));
  // 0.1 s is frame 5 at 60 fps, 0.2 s frame 11; the finger lifts a frame later, as a tap does.
  EXPECT_EQ(log, (std::vector<std::string>{"5 BtnPlay:down", "6 BtnPlay:up", "6 BtnPlay:click",
                                           "11 BtnClose:down", "12 BtnClose:up", "12 BtnClose:click"}));
  EXPECT_TRUE(p->done());
}

TEST_F(ClickScriptTest, ProblemsAreReportedWithTheLineAndWhatCanBeClickedAndPressNothing) {
  // A shown overlay above BtnResume, on a canvas of its own.
  auto* top = scope->CreateGameObject("Top")->AddComponent<Canvas>();
  // Sorted above the fixture's canvas, so Veil lies over BtnResume, which itself stays shown and
  // interactable.
  top->sortingOrder = 3;
  GameObject* veil = scope->CreateGameObject("Veil", &top->transform());
  auto* rt = veil->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  // Half the width of BtnResume and placed at the same point: the button is only partly covered,
  // but its centre is, and the centre is where a click presses.
  rt->sizeDelta = {100, 100};
  rt->anchoredPosition = {600, 800};
  veil->AddComponent<Image>();
  veil->AddComponent<Button>()->clickSound.clear();

  struct Case {
    std::string target;
    std::vector<std::string> expect;  // parts of the one error line
  };
  // Each target fails for a different reason. BtnResume does exist, so the wrong path
  // Menu/BtnResume must be answered with its real one.
  const Case cases[] = {
      {"BtnPaly", {"ui.txt:3: click BtnPaly: no UI element is named that", "clickable now: BtnPlay"}},
      {"BtnClose",
       {"ambiguous", "Canvas/Menu/Options/BtnClose", "Canvas/Pause/BtnClose", "more of the path"}},
      {"Shop/BtnClose", {"Canvas/Shop/BtnClose is hidden (Shop is inactive)", "clickable now:"}},
      {"Menu/BtnResume", {"no UI element has that path", "Canvas/Pause/BtnResume"}},
      {"BtnLocked", {"Canvas/BtnLocked is not interactable"}},
      {"BtnResume", {"Canvas/Pause/BtnResume is covered at its centre by Top/Veil"}},
      {"Menu", {"Canvas/Menu takes no clicks"}},
      {"BtnShrunk", {"Canvas/BtnShrunk has no size on screen yet"}},
  };
  // Scale 0 leaves the button active and interactable but with an empty rect, so its size is the
  // only reason to refuse it.
  Btn("BtnShrunk", {1200, 800}, &canvas->transform())->transform().SetLocalScale({0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    clicks.clear();
    log.clear();
    // Line 3: the lines before are a comment and a blank line.
    InputScriptPlayer* p = Play("# menu\n\n0 click " + c.target + "\n");
    // Enough for the line at 0 s to fire and for a mistaken press to show its lift and click one
    // frame later.
    scope->StepFrames(3);
    // Fatal on purpose, since the checks below read errors()[0].
    ASSERT_EQ(p->errors().size(), 1u);
    for (const std::string& part : c.expect)
      EXPECT_NE(p->errors()[0].find(part), std::string::npos) << p->errors()[0];
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(log.empty()) << "nothing was pressed in its place";
  }
}

TEST_F(ClickScriptTest, TheElementIsLookedUpWhenTheLineFires) {
  // The shop opens at 0.5 s: a click before fails, a click after lands; later lines still play.
  struct Opener : Component {
    GameObject* shop = nullptr;
    // Unscaled time is compared with the script's times, and the activeSelf test means the shop is
    // switched on just once.
    void Update() override {
      if (Time::unscaledTime() >= 0.5 && !shop->activeSelf()) shop->SetActive(true);
    }
  };
  scope->CreateGameObject("opener")->AddComponent<Opener>()->shop = shop;
  InputScriptPlayer* p = Play("0.2 click Shop/BtnClose\n1 click Shop/BtnClose\n1.5 click BtnShop\n");
  scope->StepSeconds(2, 1.0 / 60);
  ASSERT_EQ(p->errors().size(), 1u);
  EXPECT_NE(p->errors()[0].find("ui.txt:1:"), std::string::npos);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Canvas/Shop/BtnClose", "Canvas/Menu/BtnShop"}));
}

TEST(ClickScriptParse, TakesTheRestOfTheLineAsTheNameAndNeedsOne) {
  InputScript s = InputScript::Parse("0 click Main Camera\n1 click\n2 click A/B/C  # a path\n", "p.txt");
  ASSERT_EQ(s.events.size(), 2u);
  EXPECT_EQ(s.events[0].command, InputScript::Command::Click);
  EXPECT_EQ(s.events[0].target, "Main Camera");
  EXPECT_EQ(s.events[1].target, "A/B/C");
  ASSERT_EQ(s.errors.size(), 1u);
  EXPECT_NE(s.errors[0].find("p.txt:2: click expects the name"), std::string::npos);
}

TEST(UIFinderPath, MatchesWholeNamesAtTheEndOfThePath) {
  struct Case {
    const char* path;
    const char* spec;
    bool match;
  };
  // The spec is compared name by name with the end of the path. "use/BtnClose" is a textual ending
  // of "Pause/BtnClose", so a plain suffix test would wrongly accept it. A spec with more names
  // than the path, or an empty one, matches nothing.
  const Case cases[] = {
      {"Canvas/Pause/BtnClose", "BtnClose", true},
      {"Canvas/Pause/BtnClose", "Pause/BtnClose", true},
      {"Canvas/Pause/BtnClose", "Canvas/Pause/BtnClose", true},
      {"Canvas/Pause/BtnClose", "/Pause/BtnClose", true},   // a leading slash changes nothing
      {"Canvas/Pause/BtnClose", "use/BtnClose", false},     // names match whole, not their ends
      {"Canvas/Pause/BtnClose", "Canvas/BtnClose", false},  // the names must be consecutive
      {"Canvas/Pause/BtnClose", "Root/Canvas/Pause/BtnClose", false},
      {"Canvas/Pause/BtnClose", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UIFinder::PathMatches(c.path, c.spec), c.match) << c.path << " ~ " << c.spec;
}

}  // namespace
}  // namespace vp
