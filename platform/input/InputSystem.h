#pragma once
// Input state for one frame. At the start of every frame (BeginFrame, before anything else runs)
// the system applies the events queued since the last frame: SDL's (polled here, only in a
// windowed run with SDL video up) and those injected by code (tests, the input-script player,
// the bot). A source (a key, a mouse button, a finger, a controller button, an injected action)
// changes state at most once per frame: a press and release that arrive together show as down
// on one frame and up on the next, and the rest of the queue waits with them, so replays are
// frame-exact.
#include <array>
#include <bitset>
#include <deque>
#include <functional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/input/GestureMap.h"
#include "platform/input/InputTypes.h"

union SDL_Event;
struct SDL_Window;

namespace vp {

class InputSystem : public EngineSystem {
 public:
  struct Event {
    enum class Type {
      PointerDown,
      PointerMove,
      PointerUp,
      PointerCancel,  // finger: kMouseFinger or a touch id
      Key,
      Pad,
      Action,  // down/up
      Focus,
      Minimize,
      Quit,
      Resize
    };
    Type type = Type::PointerMove;
    Vec2 pos;
    int finger = kMouseFinger;
    int button = 0;  // mouse button 0 left, 1 right, 2 middle
    bool down = false;
    Key key = Key::Unknown;
    PadButton pad = PadButton::A;
    Action action = Action::Tap;
    int width = 0, height = 0;
  };
  using PointerListener = std::function<void(PointerEventKind, Vec2, int finger)>;
  using ResizeListener = std::function<void(int width, int height)>;
  // Sees every SDL event before it is translated; returning true consumes it (the renderer's
  // F11 / Alt+Enter fullscreen toggle, for one).
  using SdlListener = std::function<bool(const SDL_Event&)>;

  InputSystem();
  ~InputSystem() override;

  int Order() const override { return -1000; }
  void BeginFrame() override;

  // Queued; applied at the next BeginFrame.
  void Enqueue(const Event& e) { queue_.push_back(e); }
  // Translates one SDL event into the queue (the pump uses it; tests may feed events directly).
  void HandleSdlEvent(const SDL_Event& e);
  // The window whose size defines the screen (found from events when not given).
  void AttachWindow(SDL_Window* window);

  // --- state of the current frame ---
  // Button 0 is the left mouse button or the first finger.
  bool MouseButton(int b) const { return InRange(b) && mouse_.held[b]; }
  bool MouseButtonDown(int b) const { return InRange(b) && mouse_.down[b]; }
  bool MouseButtonUp(int b) const { return InRange(b) && mouse_.up[b]; }
  Vec2 mousePosition() const { return mousePos_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  Touch GetTouch(int i) const;
  bool KeyHeld(Key k) const { return keys_.held[Idx(k)]; }
  bool KeyDown(Key k) const { return keys_.down[Idx(k)]; }
  bool KeyUp(Key k) const { return keys_.up[Idx(k)]; }
  bool PadHeld(PadButton b) const { return padCount_[Idx(b)] > 0; }
  bool ActionHeld(Action a) const { return actions_.held[Idx(a)]; }
  bool ActionDown(Action a) const { return actions_.down[Idx(a)]; }
  bool ActionUp(Action a) const { return actions_.up[Idx(a)]; }
  Vec2 screenSize() const { return {static_cast<float>(screenW_), static_cast<float>(screenH_)}; }
  void SetScreenSize(int w, int h);
  bool focused() const { return focused_; }
  size_t queued() const { return queue_.size(); }

  GestureMap& gestures() { return gestures_; }

  int AddPointerListener(PointerListener f);
  void RemovePointerListener(int id);
  int AddResizeListener(ResizeListener f);
  void RemoveResizeListener(int id);
  int AddSdlListener(SdlListener f);
  void RemoveSdlListener(int id);

 private:
  template <size_t N>
  struct Edges {
    std::bitset<N> held, down, up;
    void BeginFrame() {
      down.reset();
      up.reset();
    }
    void Set(size_t i, bool on) {
      if (held[i] == on) return;
      held[i] = on;
      (on ? down : up)[i] = true;
    }
  };
  struct TouchState {
    Touch t;
    Vec2 framePos;  // where the finger was when the frame began
  };
  static bool InRange(int b) { return b >= 0 && b < 3; }
  template <class E>
  static size_t Idx(E e) {
    return static_cast<size_t>(e);
  }

  void Pump();
  // False when the event's source already changed this frame (the event then waits).
  bool Apply(const Event& e);
  void ApplyPointer(const Event& e);
  void ReleaseEverything();
  void Notify(PointerEventKind k, Vec2 pos, int finger);
  Vec2 FromWindow(float x, float y) const;
  void RefreshScreen(SDL_Window* w, int& pixelW, int& pixelH);
  int FingerId(long long sdlFinger, bool release);
  void RefreshPointer();
  TouchState* FindTouch(int finger);

  std::deque<Event> queue_;
  std::array<bool, 3> mouseHeld_{};  // the mouse itself
  Edges<3> mouse_;                   // the mouse with the first finger as button 0
  Vec2 mousePos_;
  std::vector<TouchState> touches_;
  int primaryFinger_ = -2;  // the finger driving the pointer; -2 none
  Edges<static_cast<size_t>(Key::Count)> keys_;
  std::array<int, static_cast<size_t>(PadButton::Count)> padCount_{};
  std::array<int, static_cast<size_t>(Action::Count)> injectedActions_{};
  Edges<static_cast<size_t>(Action::Count)> actions_;
  std::vector<long long> changedThisFrame_;  // sources that changed state this frame
  GestureMap gestures_ = GestureMap::Default();
  int screenW_ = 1280, screenH_ = 720;
  // SDL reports the mouse in window points; the screen is in pixels (HiDPI).
  float pixelsPerPoint_ = 1;
  float windowPointsH_ = 720;
  std::vector<std::pair<long long, int>> fingerIds_;  // SDL finger -> small id
  bool focused_ = true;
  bool minimized_ = false;
  SDL_Window* window_ = nullptr;
  bool openedControllers_ = false;
  // The left stick pushed far enough counts as the d-pad: up, down, left, right.
  std::array<bool, 4> stick_{};
  void StickAxis(bool vertical, int value);
  std::vector<void*> controllers_;
  int nextListener_ = 1;
  std::vector<std::pair<int, PointerListener>> pointerListeners_;
  std::vector<std::pair<int, ResizeListener>> resizeListeners_;
  std::vector<std::pair<int, SdlListener>> sdlListeners_;
};

}  // namespace vp
