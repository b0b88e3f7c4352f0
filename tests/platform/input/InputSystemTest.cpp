/*
 * Feeds the input system from two ends, injected events and raw SDL events, and checks what game
 * code sees in each frame. Events wait in a queue until the next Step, which applies them before
 * components update; a release that would share a frame with its press is put off by one more
 * frame, together with what follows it. State such as held keys and touches lasts as long as the
 * engine scope, so order within a test matters. Reads made after a Step show the frame that has
 * just run.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

using namespace vp;

namespace {

// Reads input from Update, the way game code does, one record per frame.
struct Frame {
  // Down and up are true for one frame at the edge. Held starts together with down and is already
  // false in the frame of up.
  bool down, held, up;
  Vec2 pos;
};
class PointerProbe : public Component {
 public:
  // The index equals the frame number only if the probe is created before the first Step and the
  // list is not cleared.
  std::vector<Frame> frames;
  void Update() override {
    frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                      Input::mousePosition()});
  }
};

class AppProbe : public Component {
 public:
  // Losing focus and being minimized are separate signals, so they get different words; minimizing
  // arrives as pause.
  std::vector<std::string> calls;
  void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "unfocus"); }
  void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
};

template <class T>
T* Spawn(const char* name = "probe") {
  // Needs a living engine scope. The engine owns the component, so the pointer is good only while
  // that scope lasts.
  return Engine::Get().CreateGameObject(name)->AddComponent<T>();
}

}  // namespace

TEST(InputPointer, InjectedPressHoldReleaseLandOnExactFrames) {
  EngineScope scope;
  auto* probe = Spawn<PointerProbe>();
  scope->Step(1.0 / 60);  // frame 0: nothing
  Input::InjectPointerDown({100, 50});
  scope->Step(1.0 / 60);  // frame 1: down
  scope->Step(1.0 / 60);  // frame 2: held
  Input::InjectPointerMove({120, 60});
  // A move and a release may share a frame; only a press and its own release are kept apart.
  Input::InjectPointerUp({130, 70});
  scope->Step(1.0 / 60);  // frame 3: moved and released
  scope->Step(1.0 / 60);  // frame 4: nothing

  // Checked first, because the frames are read by index below.
  ASSERT_EQ(probe->frames.size(), 5u);
  auto& f = probe->frames;
  EXPECT_FALSE(f[0].down || f[0].held || f[0].up);
  EXPECT_TRUE(f[1].down && f[1].held && !f[1].up);
  EXPECT_EQ(f[1].pos, Vec2(100, 50));
  EXPECT_TRUE(!f[2].down && f[2].held && !f[2].up);
  EXPECT_TRUE(!f[3].down && !f[3].held && f[3].up);
  // The release carries its own position, which replaces the one from the move before it.
  EXPECT_EQ(f[3].pos, Vec2(130, 70));
  EXPECT_FALSE(f[4].down || f[4].held || f[4].up);
}

TEST(InputPointer, InjectionDuringAFrameAppliesOnTheNext) {
  EngineScope scope;
  struct Injector : Component {
    std::vector<bool> seenDown;
    void Update() override {
      seenDown.push_back(Input::GetMouseButtonDown(0));
      // The event is queued while frame 1 is running. Input stays the same for the rest of that
      // frame, so components updated before and after this one agree.
      if (Time::frameCount() == 1) Input::InjectPointerDown({1, 1});
    }
  };
  auto* c = Spawn<Injector>();
  scope->StepFrames(4);
  // The press sent in frame 1 shows at index 2, and for that frame only.
  EXPECT_EQ(c->seenDown, (std::vector<bool>{false, false, true, false}));
}

TEST(InputPointer, PressAndReleaseInOneFrameBecomeTwoFramesAndLaterEventsWait) {
  EngineScope scope;
  auto* probe = Spawn<PointerProbe>();
  Input::InjectPointerDown({10, 10});
  Input::InjectPointerUp({10, 10});
  // Queued last on purpose: frame 0 takes the press and stops at the release, and this key waits
  // behind it even though it has no link to the pointer.
  Input::InjectKey(Key::Space, true);
  scope->Step(1.0 / 60);
  EXPECT_TRUE(probe->frames[0].down);
  EXPECT_FALSE(probe->frames[0].up);
  EXPECT_FALSE(Input::GetKey(Key::Space)) << "the key came after the release, so it waits with it";
  scope->Step(1.0 / 60);
  EXPECT_TRUE(probe->frames[1].up);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  // A tap, down-up-down-up in one burst, is two full clicks over four frames.
  for (int i = 0; i < 2; ++i) {
    Input::InjectPointerDown({5, 5});
    Input::InjectPointerUp({5, 5});
  }
  // Drops the two frames recorded above, so the string starts with the burst.
  probe->frames.clear();
  scope->StepFrames(5);
  std::string seen;
  // One letter per frame. A press and release that fell into the same frame would print only D,
  // and a U would be missing.
  for (auto& f : probe->frames) seen += f.down ? 'D' : f.up ? 'U' : '.';
  EXPECT_EQ(seen, "DUDU.");
}

TEST(InputTouch, PhasesAndTheFirstFingerDrivesThePointer) {
  EngineScope scope;
  auto* probe = Spawn<PointerProbe>();
  // Passing a finger number makes this a touch; without one the event counts as the mouse.
  Input::InjectPointerDown({100, 100}, 0);
  scope->Step(1.0 / 60);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_TRUE(probe->frames.back().down);

  scope->Step(1.0 / 60);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  Input::InjectPointerMove({130, 80}, 0);
  Input::InjectPointerDown({500, 500}, 1);  // a second finger
  scope->Step(1.0 / 60);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Measured from the last frame's position: 130 - 100 = 30 and 80 - 100 = -20.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, -20));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(Input::mousePosition(), Vec2(130, 80)) << "the second finger does not move the pointer";
  // The second finger's press is no pointer press, because the first finger has held that role
  // since the start.
  EXPECT_FALSE(probe->frames.back().down);

  Input::InjectPointerUp({130, 80}, 0);
  scope->Step(1.0 / 60);
  EXPECT_EQ(Input::touchCount(), 2) << "an ended touch is reported for its last frame";
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(probe->frames.back().up) << "the pointer follows the first finger";

  // The remaining finger does not take over the pointer; a cancel ends it.
  Input::InjectPointerMove({520, 510}, 1);
  scope->Step(1.0 / 60);
  ASSERT_EQ(Input::touchCount(), 1);
  // The index is not the finger: with finger 0 gone, finger 1 moves to index 0 but keeps its own
  // number.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_FALSE(Input::GetMouseButton(0));
  // The pointer stays where the first finger left it, although finger 1 has moved to 520,510.
  EXPECT_EQ(Input::mousePosition(), Vec2(130, 80));
  Input::InjectTouchCancel({520, 510}, 1);
  scope->Step(1.0 / 60);
  // A canceled touch is reported for one last frame too, just like an ended one.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  scope->Step(1.0 / 60);
  EXPECT_EQ(Input::touchCount(), 0);
  // With no finger down, the next one is the pointer again.
  Input::InjectPointerDown({7, 8}, 1);
  scope->Step(1.0 / 60);
  // The role goes to whichever finger comes down while no other is, not to finger 0: this one has
  // number 1.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(7, 8));
}

TEST(InputPointer, ListenersGetEveryEventInOrderWithFingerAndPosition) {
  EngineScope scope;
  std::vector<std::string> log;
  auto name = [](PointerEventKind k) {
    return k == PointerEventKind::Down ? "down" : k == PointerEventKind::Move ? "move" : "up";
  };
  // The id is needed to remove the listener again. It is called while events are applied, so the
  // frame number in the text is the frame that took the event.
  int id = Input::AddPointerListener([&](PointerEventKind k, Vec2 p, int finger) {
    log.push_back(std::string(name(k)) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) +
                  " f" + std::to_string(finger) + " @" + std::to_string(Time::frameCount()));
  });
  Input::InjectPointerDown({1, 2});
  Input::InjectPointerMove({3, 4});
  Input::InjectPointerUp({5, 6});
  Input::InjectPointerDown({9, 9}, 2);
  Input::InjectPointerMove({9, 9}, 7);  // a finger that is not down: nothing
  scope->StepFrames(2);
  // Frame 0 takes the press and the move. The release would meet its own press there, so it waits
  // for frame 1, and the press of finger 2 queued behind it waits too. Finger -1 stands for the
  // mouse.
  EXPECT_EQ(log, (std::vector<std::string>{"down 1,2 f-1 @0", "move 3,4 f-1 @0", "up 5,6 f-1 @1",
                                           "down 9,9 f2 @1"}));
  Input::RemovePointerListener(id);
  // Finger 2 is still down, so this release is a real event; the unchanged log shows that the
  // listener is gone.
  Input::InjectPointerUp({9, 9}, 2);
  scope->Step(1.0 / 60);
  EXPECT_EQ(log.size(), 4u);
}

namespace {
struct Binding {
  const char* name;
  // Chooses which input is used: the button when true, the key when false. The other of the two is
  // a filler value.
  bool pad;
  Key key;
  PadButton button;
  Action action;
};
}  // namespace

TEST(InputActions, DesktopBindingsDriveExactlyTheirAction) {
  const Binding table[] = {
      {"space", false, Key::Space, PadButton::A, Action::Tap},
      {"up", false, Key::Up, PadButton::A, Action::Tap},
      {"pad A", true, Key::Unknown, PadButton::A, Action::Tap},
      {"down", false, Key::Down, PadButton::A, Action::SwipeDown},
      {"pad down", true, Key::Unknown, PadButton::DpadDown, Action::SwipeDown},
      {"right", false, Key::Right, PadButton::A, Action::SwipeRight},
      {"pad right", true, Key::Unknown, PadButton::DpadRight, Action::SwipeRight},
      {"escape", false, Key::Escape, PadButton::A, Action::Pause},
      {"p", false, Key::P, PadButton::A, Action::Pause},
      {"pad start", true, Key::Unknown, PadButton::Start, Action::Pause},
      {"return", false, Key::Return, PadButton::A, Action::Confirm},
      {"keypad enter", false, Key::KeypadEnter, PadButton::A, Action::Confirm},
  };
  for (const Binding& b : table) {
    SCOPED_TRACE(b.name);
    // A new engine for each row, so nothing held or bound in one row reaches the next.
    EngineScope scope;
    auto press = [&](bool down) { b.pad ? Input::InjectPad(b.button, down) : Input::InjectKey(b.key, down); };
    // Asks about all actions and wants true for the bound one alone, so a key that also triggers a
    // second action fails the row.
    auto only = [&](auto query) {
      for (int a = 0; a < static_cast<int>(Action::Count); ++a)
        EXPECT_EQ(query(static_cast<Action>(a)), static_cast<Action>(a) == b.action) << ActionName(Action(a));
    };
    press(true);
    scope->Step(1.0 / 60);
    only([](Action a) { return Input::GetActionDown(a); });
    only([](Action a) { return Input::GetAction(a); });
    scope->Step(1.0 / 60);
    // With no new event the hold goes on, but the down edge must be over after one frame.
    EXPECT_TRUE(Input::GetAction(b.action));
    EXPECT_FALSE(Input::GetActionDown(b.action));
    press(false);
    scope->Step(1.0 / 60);
    only([](Action a) { return Input::GetActionUp(a); });
    EXPECT_FALSE(Input::GetAction(b.action));
  }
}

TEST(InputActions, SharedActionStaysHeldWhileAnyBindingIsHeldAndUnboundKeysDoNothing) {
  EngineScope scope;
  // Left has no binding: its key state changes, but no action follows from it.
  Input::InjectKey(Key::Left, true);
  Input::InjectKey(Key::Space, true);
  scope->Step(1.0 / 60);
  EXPECT_TRUE(Input::GetKeyDown(Key::Left));
  EXPECT_TRUE(Input::GetActionDown(Action::Tap));
  Input::InjectKey(Key::Up, true);
  scope->Step(1.0 / 60);
  // Up is bound to the same action, which is already held, so a second key gives no second down.
  EXPECT_FALSE(Input::GetActionDown(Action::Tap));
  Input::InjectKey(Key::Space, false);
  scope->Step(1.0 / 60);
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_TRUE(Input::GetAction(Action::Tap));
  // The key itself reports its release, but the action ends only when its last source lets go, and
  // Up is still down.
  EXPECT_FALSE(Input::GetActionUp(Action::Tap));
  Input::InjectKey(Key::Up, false);
  Input::InjectAction(Action::Tap, true);  // an injected hold counts like a binding
  scope->Step(1.0 / 60);
  EXPECT_TRUE(Input::GetAction(Action::Tap));
  // The last key goes up and the injected hold begins in the same frame. The action is judged by
  // the end result of the frame's events, so no gap shows between them.
  EXPECT_FALSE(Input::GetActionUp(Action::Tap));
  Input::InjectAction(Action::Tap, false);
  scope->Step(1.0 / 60);
  EXPECT_TRUE(Input::GetActionUp(Action::Tap));
  // Rebinding is data, not code.
  Input::gestureMap().Bind(Action::Tap, Key::W);
  Input::InjectKey(Key::W, true);
  scope->Step(1.0 / 60);
  EXPECT_TRUE(Input::GetActionDown(Action::Tap));
}

TEST(InputApp, FocusMinimizeQuitAndResizeReachTheGame) {
  EngineScope scope;
  auto* app = Spawn<AppProbe>();
  scope->Step(1.0 / 60);  // started: application hooks reach started components
  Input::InjectKey(Key::Space, true);
  // A key and the pointer are pressed first, so that losing focus has something to let go.
  Input::InjectPointerDown({3, 3});
  scope->Step(1.0 / 60);
  Input::InjectFocus(false);
  scope->Step(1.0 / 60);
  EXPECT_EQ(app->calls, std::vector<std::string>{"unfocus"});
  // No release was injected. Without this a key let go in another window would stay held in the
  // game.
  EXPECT_TRUE(Input::GetKeyUp(Key::Space)) << "keys held when focus went are let go";
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetActionUp(Action::Tap));

  Input::InjectFocus(false);  // no change, no call
  Input::InjectMinimize(true);
  Input::InjectMinimize(false);
  Input::InjectFocus(true);
  scope->Step(1.0 / 60);
  // Minimizing and restoring within one frame are not folded together: both calls arrive, in the
  // order they were queued.
  EXPECT_EQ(app->calls, (std::vector<std::string>{"unfocus", "pause", "resume", "focus"}));

  std::vector<std::pair<int, int>> sizes;
  Input::AddResizeListener([&](int w, int h) { sizes.emplace_back(w, h); });
  Input::InjectResize(1920, 1080);
  Input::InjectResize(1920, 1080);
  scope->Step(1.0 / 60);
  EXPECT_EQ(Input::screenSize(), Vec2(1920, 1080));
  // The second resize brings the size already in use, so the listener is called once.
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1920, 1080}}));

  EXPECT_FALSE(scope->quitRequested());
  Input::InjectQuit();
  scope->Step(1.0 / 60);
  // The injected quit is only queued; the request becomes visible after the Step that applies it.
  EXPECT_TRUE(scope->quitRequested());
}

TEST(InputSdl, EventsTranslateToScreenPixelsKeysAndAppEvents) {
  EngineScope scope;
  auto* app = Spawn<AppProbe>();
  scope->Step(1.0 / 60);
  InputSystem& in = Input::system();

  // An SDL event is a union, so it is zeroed here and before most later uses to keep values of one
  // event type out of the next.
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 20;  // 20 points below the top of a 720-high screen
  in.HandleSdlEvent(e);
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a touch: the finger event is the real one
  // The right button is used so that a copy let through would show up as mouse button 1 in the
  // check below, apart from the real left press.
  e.button.button = SDL_BUTTON_RIGHT;
  in.HandleSdlEvent(e);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_SPACE;
  in.HandleSdlEvent(e);
  // The event is kept from the space press, type included; only the repeat mark and the key
  // change.
  e.key.repeat = 1;
  e.key.keysym.sym = SDLK_p;  // auto-repeat is not a press
  in.HandleSdlEvent(e);
  // A listener that consumes an event keeps it from the game (the renderer's F11).
  std::vector<Uint32> seen;
  // Returning true consumes the event. The listener is added after the first events, so its list
  // starts with F11.
  in.AddSdlListener([&](const SDL_Event& ev) {
    seen.push_back(ev.type);
    return ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_F11;
  });
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_F11;
  // Consumed, yet still in the seen list, because the listener notes the type before it decides.
  in.HandleSdlEvent(e);
  e = {};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_START;
  in.HandleSdlEvent(e);
  scope->Step(1.0 / 60);

  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // Button 1 is the right one, which only the ignored touch copy had pressed.
  EXPECT_FALSE(Input::GetMouseButton(1));
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetActionDown(Action::Tap));
  EXPECT_FALSE(Input::GetKey(Key::P));
  EXPECT_TRUE(Input::GetActionDown(Action::Pause)) << "controller Start";
  EXPECT_FALSE(Input::GetKey(Key::F11));
  EXPECT_EQ(seen, (std::vector<Uint32>{SDL_KEYDOWN, SDL_CONTROLLERBUTTONDOWN}));
  // SDL counts y from the top and the game from the bottom: 720 - 20 = 700.
  EXPECT_EQ(Input::mousePosition(), Vec2(100, 700)) << "origin bottom-left";
  // A real mouse press moves the pointer but does not count as a touch.
  EXPECT_EQ(Input::touchCount(), 0);

  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 987654321;
  // SDL gives finger positions as fractions of the window. On 1280 by 720 this is 0.25 * 1280 =
  // 320 and, flipped, (1 - 0.75) * 720 = 180.
  e.tfinger.x = 0.25f;
  e.tfinger.y = 0.75f;
  in.HandleSdlEvent(e);
  scope->Step(1.0 / 60);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "fingers get small numbers";
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(320, 180));

  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  in.HandleSdlEvent(e);
  // Only the window event code changes; the type set above still applies.
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  in.HandleSdlEvent(e);
  e = {};
  e.type = SDL_QUIT;
  in.HandleSdlEvent(e);
  scope->Step(1.0 / 60);
  EXPECT_EQ(app->calls, (std::vector<std::string>{"unfocus", "pause"}));
  EXPECT_TRUE(scope->quitRequested());

  // A new screen size flips the mouse against the new height.
  Input::InjectResize(1920, 1080);
  // The resize has to be applied before the mouse event comes in, because the flip uses the
  // current height.
  scope->Step(1.0 / 60);
  e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 5;
  e.motion.y = 80;
  in.HandleSdlEvent(e);
  scope->Step(1.0 / 60);
  // 1080 - 80 = 1000; the old height would have given 640.
  EXPECT_EQ(Input::mousePosition(), Vec2(5, 1000));
}

TEST(InputSdl, LeftStickActsAsTheDpadWithoutFlickering) {
  EngineScope scope;
  InputSystem& in = Input::system();
  auto axis = [&](Uint8 which, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = which;
    e.caxis.value = static_cast<Sint16>(value);
    in.HandleSdlEvent(e);
    // One frame per movement, so that each one shows its own press or release edge.
    scope->Step(1.0 / 60);
  };
  std::string seen;
  auto note = [&] {
    // Writes two marks for each movement, SwipeDown first and SwipeRight second: a capital for a
    // press, a small letter for a release, a dot for neither.
    seen += Input::GetActionDown(Action::SwipeDown) ? 'D' : Input::GetActionUp(Action::SwipeDown) ? 'u' : '.';
    seen += Input::GetActionDown(Action::SwipeRight) ? 'R'
            : Input::GetActionUp(Action::SwipeRight) ? 'r'
                                                     : '.';
    seen += ' ';
  };
  // The stick presses past half of its range and lets go only below a third. With a single limit,
  // a stick resting near it would press and release again and again. As a share of 32767, 10000 is
  // about 0.31, 12000 about 0.37 and 20000 about 0.61.
  const std::pair<Uint8, int> moves[] = {
      {SDL_CONTROLLER_AXIS_LEFTY, 10000},   // a third of the way: nothing yet
      {SDL_CONTROLLER_AXIS_LEFTY, 20000},   // past half: down
      {SDL_CONTROLLER_AXIS_LEFTY, 12000},   // coming back, still over a third: held
      {SDL_CONTROLLER_AXIS_LEFTY, 20000},   // no second press
      {SDL_CONTROLLER_AXIS_LEFTY, 3000},    // let go
      {SDL_CONTROLLER_AXIS_LEFTX, 32767},   // right
      {SDL_CONTROLLER_AXIS_LEFTX, -32768},  // straight over to the left: right ends
  };
  for (auto [a, v] : moves) {
    axis(a, v);
    note();
  }
  // Down is pressed by the second movement, lasts through 12000 and the return to 20000, and ends
  // at 3000. Right is pressed at full travel and ends when the stick crosses over.
  EXPECT_EQ(seen, ".. D. .. .. u. .R .r ");
  // The event that ended right also pressed left: one axis drives two opposite buttons, and the
  // jump between them needs no stop in the middle.
  EXPECT_TRUE(in.PadHeld(PadButton::DpadLeft));
}
