// The SDL side of InputSystem: polling, translating SDL events into queued input events,
// controllers and the window's size.
#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace vp {
namespace {

// The range cases rely on Key keeping letters, digits and function keys in unbroken runs: SDLK_c
// is 2 past SDLK_a, so it maps to Key::A + 2. Reordering the enum breaks them silently.
Key KeyFromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
      return Key::Return;
    case SDLK_KP_ENTER:
      return Key::KeypadEnter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_AC_BACK:
      return Key::Escape;  // Android's back button
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    default:
      return Key::Unknown;
  }
}

// Returns false and leaves out untouched for buttons with no PadButton, and the caller then drops
// the event.
bool PadFromSdl(Uint8 b, PadButton& out) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      out = PadButton::A;
      return true;
    case SDL_CONTROLLER_BUTTON_B:
      out = PadButton::B;
      return true;
    case SDL_CONTROLLER_BUTTON_X:
      out = PadButton::X;
      return true;
    case SDL_CONTROLLER_BUTTON_Y:
      out = PadButton::Y;
      return true;
    case SDL_CONTROLLER_BUTTON_BACK:
      out = PadButton::Back;
      return true;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      out = PadButton::Guide;
      return true;
    case SDL_CONTROLLER_BUTTON_START:
      out = PadButton::Start;
      return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      out = PadButton::LeftStick;
      return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      out = PadButton::RightStick;
      return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      out = PadButton::LeftShoulder;
      return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      out = PadButton::RightShoulder;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      out = PadButton::DpadUp;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      out = PadButton::DpadDown;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      out = PadButton::DpadLeft;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      out = PadButton::DpadRight;
      return true;
    default:
      return false;
  }
}

}  // namespace

InputSystem::InputSystem() = default;

// Controllers are closed while their subsystem is still up. The subsystem is quit only if Pump's
// own init succeeded, since SDL counts inits and an unmatched quit would take it away from another
// user.
InputSystem::~InputSystem() {
  for (void* c : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
  controllers_.clear();
  if (openedControllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Runs first in BeginFrame, so events polled here are queued and applied in the same frame, behind
// any that code queued earlier.
void InputSystem::Pump() {
  // Headless runs take input only from code, so replays never see a stray real event.
  if (!Engine::Exists() || Engine::Get().config().headless) return;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (!openedControllers_) {
    openedControllers_ = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      Log::Error("input: no game controller support: ", SDL_GetError());
      // Cleared again so that the destructor does not quit a subsystem that never started.
      openedControllers_ = false;
    }
    // Controllers present at start arrive as SDL_CONTROLLERDEVICEADDED events.
  }
  if (!window_) {
    // The renderer's window, before any of its events named it (one window: the first ids).
    for (Uint32 id = 1; id <= 4 && !window_; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id)) AttachWindow(w);
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleSdlEvent(e);
}

// Sets the screen size at once instead of queueing a Resize, so resize listeners run inside this
// call. A null window, or one without a usable size, leaves the current size alone.
void InputSystem::AttachWindow(SDL_Window* window) {
  window_ = window;
  int w = 0, h = 0;
  RefreshScreen(window, w, h);
  if (w > 0 && h > 0) SetScreenSize(w, h);
}

// Returns the size in pixels and updates the scale used by FromWindow. A 1280x720 window with a
// 2560x1440 renderer output gives 2 pixels per point and a height of 720 points. Both outputs stay
// 0 when there is no usable size, and callers test for that.
void InputSystem::RefreshScreen(SDL_Window* w, int& pixelW, int& pixelH) {
  pixelW = pixelH = 0;
  if (!w) return;
  int pw = 0, ph = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(w, &pw, &ph);
  if (SDL_Renderer* r = SDL_GetRenderer(w)) SDL_GetRendererOutputSize(r, &dw, &dh);
  // With no renderer yet, points are taken as pixels, which makes the scale 1.
  if (dw <= 0 || dh <= 0) {
    dw = pw;
    dh = ph;
  }
  if (pw <= 0 || ph <= 0) return;
  pixelsPerPoint_ = static_cast<float>(dh) / static_cast<float>(ph);
  windowPointsH_ = static_cast<float>(ph);
  pixelW = dw;
  pixelH = dh;
}

// Scales points to pixels and flips y, because SDL counts from the top and the screen here from
// the bottom. At scale 2 and 720 points high, (100, 20) becomes (200, 1400).
Vec2 InputSystem::FromWindow(float x, float y) const {
  return {x * pixelsPerPoint_, (windowPointsH_ - y) * pixelsPerPoint_};
}

// Maps SDL's finger number to a small id that holds from down to up. With release set, the mapping
// is removed as the id is returned, so the id is free for the next finger. An unknown finger being
// released gets a free id that is not stored.
int InputSystem::FingerId(long long sdlFinger, bool release) {
  for (size_t i = 0; i < fingerIds_.size(); ++i)
    if (fingerIds_[i].first == sdlFinger) {
      int id = fingerIds_[i].second;
      if (release) fingerIds_.erase(fingerIds_.begin() + static_cast<long>(i));
      return id;
    }
  // The smallest free number, as phones number their fingers.
  int id = 0;
  // Raising id can make it equal to an entry already passed, so the list is scanned again until a
  // full pass finds no match. With ids 1 and 0 stored, the first pass ends at 1, the second at 2,
  // and the third confirms 2.
  for (bool taken = true; taken;) {
    taken = false;
    for (auto& p : fingerIds_)
      if (p.second == id) {
        taken = true;
        ++id;
      }
  }
  if (!release) fingerIds_.emplace_back(sdlFinger, id);
  return id;
}

// Turns one stick axis into d-pad presses. On the vertical axis, -20000 presses DpadUp, -12000
// keeps it held because it is still beyond -10923, and -9000 lets it go.
void InputSystem::StickAxis(bool vertical, int value) {
  // Pressed past half way, let go under a third: a resting stick never flickers.
  constexpr int kPress = 16384, kRelease = 10923;
  const PadButton minus = vertical ? PadButton::DpadUp : PadButton::DpadLeft;
  const PadButton plus = vertical ? PadButton::DpadDown : PadButton::DpadRight;  // SDL's y grows down
  // Index into stick_, which is ordered up, down, left, right.
  const size_t base = vertical ? 0 : 2;
  auto set = [&](size_t i, PadButton b, bool on) {
    // Axis events arrive in streams, so only a change of state is queued. Repeats would raise the
    // pad count again and again, and each would hold up the queue for a frame.
    if (stick_[i] == on) return;
    stick_[i] = on;
    Event ev;
    ev.type = Event::Type::Pad;
    ev.pad = b;
    ev.down = on;
    Enqueue(ev);
  };
  set(base, minus, stick_[base] ? value < -kRelease : value <= -kPress);
  set(base + 1, plus, stick_[base + 1] ? value > kRelease : value >= kPress);
}

void InputSystem::HandleSdlEvent(const SDL_Event& e) {
  using T = Event::Type;
  if (!sdlListeners_.empty()) {
    // Copied so that a listener may add or remove listeners while being called.
    auto listeners = sdlListeners_;
    bool consumed = false;
    // f(e) comes first in the expression so that each listener sees the event even after an
    // earlier one has consumed it.
    for (auto& [id, f] : listeners) consumed = f(e) || consumed;
    if (consumed) return;
  }
  // The defaults already describe the mouse (kMouseFinger, button 0), so the mouse cases below set
  // no finger.
  Event out;
  // Adopts the first window that an event names when none is attached yet, so the scale is known
  // before FromWindow is used.
  auto windowOf = [this](Uint32 id) {
    SDL_Window* w = SDL_GetWindowFromID(id);
    if (w && !window_) AttachWindow(w);
    return w;
  };
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      out.type = T::Quit;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      out.type = T::Minimize;
      out.down = e.type == SDL_APP_WILLENTERBACKGROUND;
      break;
    case SDL_WINDOWEVENT:
      windowOf(e.window.windowID);
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out.type = T::Focus;
          out.down = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
          out.type = T::Minimize;
          out.down = e.window.event == SDL_WINDOWEVENT_MINIMIZED;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          // The event carries window points. They are replaced by the pixel size when
          // RefreshScreen finds one, and otherwise used as pixels at scale 1.
          int w = e.window.data1, h = e.window.data2;
          int pw = 0, ph = 0;
          RefreshScreen(SDL_GetWindowFromID(e.window.windowID), pw, ph);
          if (pw > 0 && ph > 0) {
            w = pw;
            h = ph;
          } else {
            windowPointsH_ = static_cast<float>(h);
            pixelsPerPoint_ = 1;
          }
          out.type = T::Resize;
          out.width = w;
          out.height = h;
          break;
        }
        default:
          return;
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // the touch itself arrives as a finger
      windowOf(e.motion.windowID);
      out.type = T::PointerMove;
      out.pos = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      windowOf(e.button.windowID);
      switch (e.button.button) {
        case SDL_BUTTON_LEFT:
          out.button = 0;
          break;
        case SDL_BUTTON_RIGHT:
          out.button = 1;
          break;
        case SDL_BUTTON_MIDDLE:
          out.button = 2;
          break;
        default:
          return;
      }
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp;
      out.pos = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are 0..1 of the touch surface, top-left origin.
      float w = static_cast<float>(screenW_);
      float h = static_cast<float>(screenH_);
      out.type = e.type == SDL_FINGERDOWN ? T::PointerDown
                 : e.type == SDL_FINGERUP ? T::PointerUp
                                          : T::PointerMove;
      // On an up event this call also frees the id, so it must run exactly once per event.
      out.finger = FingerId(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERUP);
      out.pos = {e.tfinger.x * w, (1.0f - e.tfinger.y) * h};
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // An auto-repeat changes nothing, yet once queued it would count as a change of that key and
      // make the events behind it wait a frame.
      if (e.key.repeat) return;
      out.type = T::Key;
      out.key = KeyFromSdl(e.key.keysym.sym);
      if (out.key == Key::Unknown) return;
      out.down = e.type == SDL_KEYDOWN;
      break;
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        // For an added device, which is a device index; for a removed one it is an instance id,
        // hence the different lookup below.
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
          controllers_.push_back(c);
          Log::Info("input: controller \"", SDL_GameControllerName(c), "\"");
        }
      }
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        if (SDL_GameController* c = SDL_GameControllerFromInstanceID(e.cdevice.which)) {
          // Taken out of the list before closing, so the destructor does not close it a second
          // time.
          std::erase(controllers_, static_cast<void*>(c));
          SDL_GameControllerClose(c);
        }
        // Forgets the stick's directions so that the next push counts as a new press. The releases
        // for them come from the loop below, as stick presses are part of padCount_.
        stick_.fill(false);
        // Buttons held on the lost controller must not stay down.
        for (size_t b = 0; b < padCount_.size(); ++b)
          if (padCount_[b] > 0) {
            Event up;
            up.type = T::Pad;
            up.pad = static_cast<PadButton>(b);
            up.down = false;
            Enqueue(up);
          }
      }
      return;
    case SDL_CONTROLLERAXISMOTION:
      // Other axes, the right stick and the triggers, are ignored.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        StickAxis(e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY, e.caxis.value);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      out.type = T::Pad;
      if (!PadFromSdl(e.cbutton.button, out.pad)) return;
      out.down = e.type == SDL_CONTROLLERBUTTONDOWN;
      break;
    default:
      return;
  }
  Enqueue(out);
}

}  // namespace vp
