/*
 * Turns the queue of input events into one frame's pointer, touch, key, pad and action state.
 * BeginFrame pumps SDL, clears last frame's edges, then feeds the queue front to back through
 * Apply, which hands pointer events to ApplyPointer and halts the drain when a source has already
 * changed. Actions are worked out last, from the keys and pad counts just updated. Pointer
 * listeners are called while events are being applied, so they run before that frame's touch
 * deltas and actions are final.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace vp {
namespace {

// One number per state source, so a frame can tell whether a source has already changed.
enum SourceKind : long long { kMouse = 1, kFinger, kKey, kPad, kAction };
// Gives each kind its own band of a million, so key 5 (3001005) and finger 5 (2001005) never
// clash. The result is never 0 for the small ids used here, which leaves 0 free to mean "no
// source" in Apply.
long long SourceOf(long long kind, long long id) {
  return kind * 1000000 + id + 1000;
}

}  // namespace

Touch InputSystem::GetTouch(int i) const {
  if (i < 0 || i >= touchCount()) return {};
  return touches_[static_cast<size_t>(i)].t;
}

void InputSystem::SetScreenSize(int w, int h) {
  if (w <= 0 || h <= 0) return;
  if (w == screenW_ && h == screenH_) return;
  screenW_ = w;
  screenH_ = h;
  // Keeps FromWindow's y flip in step with the new height: 1440 pixels at 2 pixels per point is
  // 720 points.
  if (!window_) windowPointsH_ = static_cast<float>(h) / pixelsPerPoint_;  // no window to ask
  // Iterates over a copy, because a callback that adds or removes a resize listener would
  // otherwise invalidate the loop.
  auto listeners = resizeListeners_;
  for (auto& [id, f] : listeners) f(w, h);
}

// The three listener lists draw ids from one counter, so an id is unique across them. Removing an
// id that is not in the list does nothing.
int InputSystem::AddPointerListener(PointerListener f) {
  pointerListeners_.emplace_back(nextListener_, std::move(f));
  return nextListener_++;
}
void InputSystem::RemovePointerListener(int id) {
  std::erase_if(pointerListeners_, [id](auto& p) { return p.first == id; });
}
int InputSystem::AddResizeListener(ResizeListener f) {
  resizeListeners_.emplace_back(nextListener_, std::move(f));
  return nextListener_++;
}
void InputSystem::RemoveResizeListener(int id) {
  std::erase_if(resizeListeners_, [id](auto& p) { return p.first == id; });
}

int InputSystem::AddSdlListener(SdlListener f) {
  sdlListeners_.emplace_back(nextListener_, std::move(f));
  return nextListener_++;
}
void InputSystem::RemoveSdlListener(int id) {
  std::erase_if(sdlListeners_, [id](auto& p) { return p.first == id; });
}

void InputSystem::Notify(PointerEventKind k, Vec2 pos, int finger) {
  if (pointerListeners_.empty()) return;
  auto listeners = pointerListeners_;  // a listener may add or remove listeners
  for (auto& [id, f] : listeners) f(k, pos, finger);
}

void InputSystem::BeginFrame() {
  Pump();
  mouse_.BeginFrame();
  keys_.BeginFrame();
  actions_.BeginFrame();
  changedThisFrame_.clear();
  // A finished touch stays listed for the rest of the frame in which it ended, so callers can see
  // Ended or Canceled, and is dropped here on the next one.
  std::erase_if(touches_, [](const TouchState& s) {
    return s.t.phase == TouchPhase::Ended || s.t.phase == TouchPhase::Canceled;
  });
  for (TouchState& s : touches_) {
    s.framePos = s.t.position;
    s.t.phase = TouchPhase::Stationary;
    s.t.deltaPosition = {};
  }
  // Stops at the first event that must wait instead of skipping it, so later events cannot
  // overtake it.
  while (!queue_.empty()) {
    if (!Apply(queue_.front())) break;
    queue_.pop_front();
  }
  // The delta spans the whole frame, so several moves add up to one. A touch that began this frame
  // keeps Began even if it also moved.
  for (TouchState& s : touches_) {
    s.t.deltaPosition = s.t.position - s.framePos;
    if (s.t.phase == TouchPhase::Stationary && s.t.deltaPosition != Vec2{}) s.t.phase = TouchPhase::Moved;
  }
  // Runs after the drain so that a key pressed this frame triggers its action in the same frame.
  // Injected and mapped input are merged into one held flag, so a second source joining in makes
  // no second down edge.
  for (size_t a = 0; a < static_cast<size_t>(Action::Count); ++a) {
    bool held =
        injectedActions_[a] > 0 || gestures_.Held(
                                       static_cast<vp::Action>(a), [this](vp::Key k) { return KeyHeld(k); },
                                       [this](PadButton b) { return PadHeld(b); });
    actions_.Set(a, held);
  }
}

bool InputSystem::Apply(const Event& e) {
  using T = Event::Type;
  // Moves, focus, minimize, quit and resize keep source 0 and are not limited to one per frame.
  long long source = 0;
  switch (e.type) {
    case T::PointerDown:
    case T::PointerUp:
    case T::PointerCancel:
      source = e.finger == kMouseFinger ? SourceOf(kMouse, e.button) : SourceOf(kFinger, e.finger);
      break;
    case T::Key:
      source = SourceOf(kKey, static_cast<long long>(e.key));
      break;
    case T::Pad:
      source = SourceOf(kPad, static_cast<long long>(e.pad));
      break;
    case T::Action:
      source = SourceOf(kAction, static_cast<long long>(e.action));
      break;
    default:
      break;
  }
  if (source != 0) {
    if (std::find(changedThisFrame_.begin(), changedThisFrame_.end(), source) != changedThisFrame_.end())
      return false;
    changedThisFrame_.push_back(source);
  }
  switch (e.type) {
    case T::PointerDown:
    case T::PointerMove:
    case T::PointerUp:
    case T::PointerCancel:
      ApplyPointer(e);
      break;
    case T::Key:
      if (e.key != Key::Unknown) keys_.Set(Idx(e.key), e.down);
      break;
    case T::Pad: {
      // A count, not a flag, because the left stick also reports as the d-pad: with both pushed up
      // it is 2, and letting one go leaves 1, still held. The clamp absorbs a release that arrives
      // after ReleaseEverything has zeroed the count.
      int& n = padCount_[Idx(e.pad)];
      n = std::max(0, n + (e.down ? 1 : -1));
      break;
    }
    case T::Action: {
      int& n = injectedActions_[Idx(e.action)];
      n = std::max(0, n + (e.down ? 1 : -1));
      break;
    }
    case T::Focus:
      if (focused_ != e.down) {
        focused_ = e.down;
        if (!focused_) ReleaseEverything();  // keys let go in another window never come back up
        if (Engine::Exists()) Engine::Get().SendApplicationFocus(focused_);
      }
      break;
    case T::Minimize:
      if (minimized_ != e.down) {
        minimized_ = e.down;
        if (Engine::Exists()) Engine::Get().SendApplicationPause(minimized_);
      }
      break;
    case T::Quit:
      if (Engine::Exists()) Engine::Get().RequestQuit();
      break;
    case T::Resize:
      SetScreenSize(e.width, e.height);
      break;
  }
  return true;
}

void InputSystem::RefreshPointer() {
  mouse_.Set(0, mouseHeld_[0] || primaryFinger_ != -2);
  mouse_.Set(1, mouseHeld_[1]);
  mouse_.Set(2, mouseHeld_[2]);
}

// Skips finished touches, so a late up for a finger already canceled by a focus loss finds nothing
// and is ignored.
InputSystem::TouchState* InputSystem::FindTouch(int finger) {
  for (TouchState& s : touches_)
    if (s.t.fingerId == finger && s.t.phase != TouchPhase::Ended && s.t.phase != TouchPhase::Canceled)
      return &s;
  return nullptr;
}

void InputSystem::ApplyPointer(const Event& e) {
  using T = Event::Type;
  if (e.finger == kMouseFinger) {
    if (!InRange(e.button)) return;
    mousePos_ = e.pos;
    if (e.type == T::PointerMove) {
      Notify(PointerEventKind::Move, e.pos, kMouseFinger);
      return;
    }
    bool down = e.type == T::PointerDown;
    if (mouseHeld_[e.button] == down) return;
    mouseHeld_[e.button] = down;
    RefreshPointer();
    if (e.button == 0) Notify(down ? PointerEventKind::Down : PointerEventKind::Up, e.pos, kMouseFinger);
    return;
  }
  TouchState* s = FindTouch(e.finger);
  switch (e.type) {
    case T::PointerDown: {
      if (s) return;  // already down
      bool anyDown = std::any_of(touches_.begin(), touches_.end(), [](const TouchState& o) {
        return o.t.phase != TouchPhase::Ended && o.t.phase != TouchPhase::Canceled;
      });
      TouchState n;
      n.t.fingerId = e.finger;
      n.t.position = e.pos;
      n.t.phase = TouchPhase::Began;
      n.framePos = e.pos;
      touches_.push_back(n);
      // Only a finger that lands while no other is down drives the pointer. If fingers 0 and 1 are
      // down and 0 lifts, the pointer is released and finger 1 does not take over.
      if (!anyDown && primaryFinger_ == -2) {
        primaryFinger_ = e.finger;
        mousePos_ = e.pos;
        RefreshPointer();
      }
      Notify(PointerEventKind::Down, e.pos, e.finger);
      break;
    }
    case T::PointerMove:
      if (!s) return;
      s->t.position = e.pos;
      if (e.finger == primaryFinger_) mousePos_ = e.pos;
      Notify(PointerEventKind::Move, e.pos, e.finger);
      break;
    case T::PointerUp:
    case T::PointerCancel:
      if (!s) return;
      s->t.position = e.pos;
      s->t.phase = e.type == T::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
      // The primary finger is cleared before RefreshPointer, which would otherwise still see
      // button 0 as held and record no up edge.
      if (e.finger == primaryFinger_) {
        primaryFinger_ = -2;
        mousePos_ = e.pos;
        RefreshPointer();
      }
      Notify(PointerEventKind::Up, e.pos, e.finger);
      break;
    default:
      break;
  }
}

// Goes through Set and RefreshPointer so that whatever was held shows an up edge this frame.
// Touches become Canceled rather than being erased, and listeners get an Up for the left button
// and each live touch, so a drag in progress can finish.
void InputSystem::ReleaseEverything() {
  for (size_t k = 0; k < static_cast<size_t>(Key::Count); ++k) keys_.Set(k, false);
  padCount_.fill(0);
  stick_.fill(false);
  for (int b = 0; b < 3; ++b) {
    if (mouseHeld_[b] && b == 0) Notify(PointerEventKind::Up, mousePos_, kMouseFinger);
    mouseHeld_[b] = false;
  }
  for (TouchState& s : touches_) {
    if (s.t.phase == TouchPhase::Ended || s.t.phase == TouchPhase::Canceled) continue;
    s.t.phase = TouchPhase::Canceled;
    Notify(PointerEventKind::Up, s.t.position, s.t.fingerId);
  }
  primaryFinger_ = -2;
  RefreshPointer();
}

}  // namespace vp
