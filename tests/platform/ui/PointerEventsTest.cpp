/*
 * Feeds presses, moves and releases straight into UISystem and checks which object hears which
 * event, and in what order. The fixture builds an engine, a camera and a canvas; Element adds hit
 * areas, and recorders on them or on world objects append name and event to one shared log. Take
 * empties that log, so a comparison covers just the events since the previous one. Hover state
 * survives between taps, which is why an exit from an earlier element can open a later list. The
 * last two tests drive a real Button and Slider instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TouchSurface.h"
#include "platform/ui/UISystem.h"

namespace vp {
namespace {

using Log = std::vector<std::string>;

// Writes "<object>:<event>" for everything it receives.
class Recorder : public Component, public PointerHandler {
 public:
  // Must be set before the first event arrives, since Put writes through it without a check.
  Log* log = nullptr;
  bool drag = false;
  void Put(const char* what) { log->push_back(name() + ":" + what); }
  void OnPointerDown(PointerEventData&) override { Put("down"); }
  void OnPointerUp(PointerEventData&) override { Put("up"); }
  void OnPointerClick(PointerEventData&) override { Put("click"); }
  void OnPointerEnter(PointerEventData&) override { Put("enter"); }
  void OnPointerExit(PointerEventData&) override { Put("exit"); }
  void OnBeginDrag(PointerEventData&) override { Put("begindrag"); }
  void OnDrag(PointerEventData&) override { Put("drag"); }
  void OnEndDrag(PointerEventData&) override { Put("enddrag"); }
  bool wantsDrag() const override { return drag; }
};

class WorldRecorder : public TouchSurface {
 public:
  Log* log = nullptr;
  void OnPointerDown(PointerEventData&) override { log->push_back(name() + ":down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back(name() + ":up"); }
  void OnPointerClick(PointerEventData&) override { log->push_back(name() + ":click"); }
  void OnBeginDrag(PointerEventData&) override { log->push_back(name() + ":begindrag"); }
  void OnEndDrag(PointerEventData&) override { log->push_back(name() + ":enddrag"); }
};

// 1920x1080 output so canvas units are pixels.
class PointerEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scope->System<RenderSystem>()->SetResolution(1920, 1080);
    scope->CreateGameObject("cam")->AddComponent<Camera>();
    canvas = scope->CreateGameObject("canvas")->AddComponent<Canvas>();
    ui = scope->System<UISystem>();
  }
  // An element of `size` centred at `centre` (canvas units) with an Image; optionally a Recorder.
  GameObject* Element(const char* name, Vec2 centre, Vec2 size, bool record = true,
                      Transform* parent = nullptr) {
    auto* go = scope->CreateGameObject(name, parent ? parent : &canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    // Anchoring at the parent's lower left corner makes the position plain canvas coordinates. A
    // child is anchored at its parent's centre further down instead, so {0, 0} puts it in the
    // middle.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = size;
    rt->anchoredPosition = centre;
    if (parent) rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    go->AddComponent<Image>();
    if (record) go->AddComponent<Recorder>()->log = &log;
    return go;
  }
  void Tap(Vec2 p) {
    ui->PointerDown(p);
    ui->PointerUp(p);
  }
  Log Take() { return std::exchange(log, {}); }

  EngineScope scope;
  Canvas* canvas = nullptr;
  UISystem* ui = nullptr;
  Log log;
};

TEST_F(PointerEventsTest, PressAndReleaseGiveDownUpClickInOrder) {
  Element("a", {200, 200}, {100, 100});
  ui->PointerDown({210, 190});
  ui->PointerUp({215, 195});
  EXPECT_EQ(Take(), (Log{"a:enter", "a:down", "a:up", "a:click"}));
  ui->PointerDown({600, 600});  // empty space: no UI, no surface
  ui->PointerUp({600, 600});
  // The earlier release left the pointer hovering over a, so its exit comes only with the next
  // press elsewhere. A press without a target logs nothing itself.
  EXPECT_EQ(Take(), (Log{"a:exit"}));
}

TEST_F(PointerEventsTest, ReleasingElsewhereIsNoClickAndExitsOnTheWay) {
  Element("a", {200, 200}, {100, 100});
  Element("b", {400, 200}, {100, 100});
  ui->PointerDown({200, 200});
  ui->PointerMove({205, 200});
  ui->PointerMove({400, 200});
  ui->PointerUp({400, 200});
  // The release goes to a, which took the press, although the pointer is over b by then; b gets
  // neither up nor click.
  EXPECT_EQ(Take(), (Log{"a:enter", "a:down", "a:exit", "b:enter", "a:up"}));
}

TEST_F(PointerEventsTest, DragStartsPastTheThresholdAndCancelsTheClick) {
  GameObject* a = Element("a", {500, 500}, {300, 300});
  a->GetComponent<Recorder>()->drag = true;
  ui->dragThreshold = 20;
  ui->PointerDown({500, 500});
  ui->PointerMove({510, 500});  // under the threshold
  EXPECT_EQ(Take(), (Log{"a:enter", "a:down"}));
  ui->PointerMove({530, 500});
  ui->PointerMove({560, 500});
  ui->PointerUp({560, 500});
  // The move to 530 is 30 away from the press point: it starts the drag and delivers the first
  // drag event as well. Up comes before enddrag, and there is no click even though the pointer is
  // still over a.
  EXPECT_EQ(Take(), (Log{"a:begindrag", "a:drag", "a:drag", "a:up", "a:enddrag"}));
  EXPECT_FALSE(ui->pointerDown());
}

TEST_F(PointerEventsTest, TopmostElementTakesItAndParentsHandleForChildren) {
  Element("back", {300, 300}, {400, 400});
  GameObject* front = Element("front", {300, 300}, {100, 100}, false);  // later sibling: on top
  Element("child", {0, 0}, {50, 50}, false, &front->transform());
  front->AddComponent<Recorder>()->log = &log;
  Tap({300, 300});  // over the child, which has no handler: its parent takes it
  EXPECT_EQ(Take(), (Log{"front:enter", "front:down", "front:up", "front:click"}));
  // Inside back, which spans 100 to 500, but outside front, 250 to 350.
  Tap({150, 150});
  EXPECT_EQ(Take(), (Log{"front:exit", "back:enter", "back:down", "back:up", "back:click"}));
  // A second canvas with a higher order sits above the first.
  auto* top = scope->CreateGameObject("top")->AddComponent<Canvas>();
  top->sortingOrder = 5;
  auto* go = scope->CreateGameObject("overlay", &top->transform());
  auto* rt = go->AddComponent<RectTransform>();
  // Anchors at opposite corners and no extra size make the overlay cover its whole canvas. It wins
  // by canvas order, even though the pointer was already hovering over back.
  rt->anchorMin = {0, 0}, rt->anchorMax = {1, 1}, rt->sizeDelta = {0, 0};
  go->AddComponent<Image>();
  go->AddComponent<Recorder>()->log = &log;
  Tap({150, 150});
  EXPECT_EQ(Take(), (Log{"back:exit", "overlay:enter", "overlay:down", "overlay:up", "overlay:click"}));
}

TEST_F(PointerEventsTest, WorldSurfacesGetWhatTheUiDoesNotAndBlockersStopIt) {
  auto* world = scope->CreateGameObject("world")->AddComponent<WorldRecorder>();
  world->log = &log;
  auto* box = scope->CreateGameObject("box")->AddComponent<WorldRecorder>();
  box->log = &log;
  box->fullScreen = false;
  box->size = {2, 2};
  box->transform().SetPosition({0, 0});  // screen centre, 108 px per unit
  Element("button", {200, 200}, {100, 100});
  GameObject* blocker = Element("panel", {1600, 800}, {300, 300}, false);  // raycast image, no handler
  Tap({200, 200});
  EXPECT_EQ(Take(), (Log{"button:enter", "button:down", "button:up", "button:click"}));
  // The box covers 216 by 216 pixels around (960, 540), so this point hits it; the full-screen
  // surface gets a tap only where the box is not.
  Tap({1000, 500});
  EXPECT_EQ(Take(), (Log{"button:exit", "box:down", "box:up", "box:click"}));
  Tap({100, 1000});
  EXPECT_EQ(Take(), (Log{"world:down", "world:up", "world:click"}));
  Tap({1600, 800});
  EXPECT_EQ(Take(), Log{}) << "the panel swallows it";
  // Taking the panel out of raycasts lets the same point through to the world. The 100 px move
  // then makes it a drag, hence no click.
  blocker->GetComponent<Image>()->raycastTarget = false;
  ui->PointerDown({1600, 800});
  ui->PointerMove({1700, 800});
  ui->PointerUp({1700, 800});
  EXPECT_EQ(Take(), (Log{"world:down", "world:begindrag", "world:up", "world:enddrag"}));
}

TEST_F(PointerEventsTest, TouchLiftExitsAndOtherFingersWaitTheirTurn) {
  Element("a", {200, 200}, {100, 100});
  ui->PointerDown({200, 200}, 0);
  ui->PointerDown({900, 900}, 1);  // second finger: ignored
  ui->PointerUp({900, 900}, 1);
  ui->PointerUp({200, 200}, 0);
  // With a finger id the lift ends the hover as well: exit follows at once, unlike the presses
  // without an id in the tests above. The second finger's press and release leave no trace while
  // the first is down.
  EXPECT_EQ(Take(), (Log{"a:enter", "a:down", "a:up", "a:click", "a:exit"}));
}

TEST_F(PointerEventsTest, ButtonClickRunsListenersPlaysItsSoundAndRespectsInteractable) {
  GameObject* go = Element("play", {300, 300}, {200, 100}, false);
  auto* button = go->AddComponent<Button>();
  auto* receiver = scope->CreateGameObject("receiver");
  int messages = 0;
  // This recorder has no log, which works only because no pointer event reaches it; it is here to
  // receive the message.
  receiver->AddComponent<Recorder>()->Listen("OnPlay", [&](const MessageArg&) { ++messages; });
  button->onClickMessages.push_back({Handle<GameObject>(receiver), "OnPlay"});
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  scope->StepFrames(1);
  ui->PointerDown({300, 300});
  EXPECT_NEAR(go->transform().localScale().x, button->pressedScale, 1e-6) << "pressed shrinks";
  EXPECT_EQ(go->GetComponent<Image>()->drawColor(), button->pressedColor);
  ui->PointerUp({300, 300});
  EXPECT_EQ(go->transform().localScale(), Vec2::One());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(messages, 1);
  // This test has not installed a sound player yet; the name of the last sound is recorded all the
  // same.
  EXPECT_EQ(UISystem::lastSound(), "click");
  std::vector<std::string> played;
  UISystem::SetSoundPlayer([&](const std::string& s) { played.push_back(s); });
  button->interactable = false;
  Tap({300, 300});
  EXPECT_EQ(clicks, 1);
  button->interactable = true;
  button->clickSound = "coin";
  Tap({300, 300});
  // The player is static state and its lambda refers to the local vector, so it must be removed
  // before the test returns.
  UISystem::SetSoundPlayer(nullptr);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(played, (std::vector<std::string>{"coin"}));
}

TEST_F(PointerEventsTest, SliderFollowsPressAndDragAndMovesFillAndHandle) {
  GameObject* go = Element("slider", {500, 100}, {400, 40}, false);
  auto* slider = go->AddComponent<Slider>();
  auto* fillGo = scope->CreateGameObject("fill", &go->transform());
  auto* fill = fillGo->AddComponent<RectTransform>();
  auto* handleGo = scope->CreateGameObject("handle", &go->transform());
  auto* handle = handleGo->AddComponent<RectTransform>();
  slider->fillRect = Handle<RectTransform>(fill);
  slider->handleRect = Handle<RectTransform>(handle);
  slider->minValue = 0;
  slider->maxValue = 10;
  std::vector<float> seen;
  slider->onValueChanged.push_back([&](float v) { seen.push_back(v); });
  ui->dragThreshold = 5;
  ui->PointerDown({400, 100});  // a quarter along
  // The slider spans x from 300 to 700, so 400 is 100 / 400 of the way: 0.25 of the range 0 to 10.
  EXPECT_NEAR(slider->value(), 2.5f, 1e-4);
  ui->PointerMove({600, 100});
  EXPECT_NEAR(slider->value(), 7.5f, 1e-4);
  ui->PointerMove({900, 100});  // past the end
  ui->PointerUp({900, 100});
  EXPECT_NEAR(slider->value(), 10, 1e-4);
  EXPECT_NEAR(fill->anchorMax.x, 1, 1e-5);
  EXPECT_NEAR(handle->anchorMin.x, 1, 1e-5);
  slider->wholeNumbers = true;
  slider->SetValue(3.4f);
  EXPECT_EQ(slider->value(), 3);
  // Rounding to 3 happens before the fill is placed, hence 3 / 10 and not 0.34.
  EXPECT_NEAR(fill->anchorMax.x, 0.3f, 1e-5);
  slider->SetValueWithoutNotify(5);
  // The press itself reports 2.5. Releasing at the same 900 repeats nothing, and the silent set to
  // 5 leaves no entry.
  EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10, 3}));
}

}  // namespace
}  // namespace vp
