/*
 * Turns script events that have come due into input events stamped with the frame they belong to,
 * and hands them to the input system's queue. BeginFrame fires due events first and drains the
 * waiting steps second, so a gesture's first step goes out on the frame it fires and the rest
 * follow later. Click lines go through a lookup set from outside and then follow the same pointer
 * path.
 */
#include "platform/input/InputScriptPlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace vp {
namespace {
// Sums of frame times drift in the last bits; an event at 1.0 s fires on the frame at 1.0 s.
constexpr double kTimeSlack = 1e-6;
// Scripted swipes travel this share of the screen height, twice the game's swipe threshold.
constexpr float kSwipeShare = 0.3f;
// The script's pointer is the first finger.
constexpr int kScriptFinger = 0;

// Built on first use, so the lookup can be set during static initialisation. It is shared by every
// player.
InputScriptPlayer::ClickLookup& clickLookup() {
  static InputScriptPlayer::ClickLookup lookup;
  return lookup;
}
}  // namespace

void InputScriptPlayer::SetClickLookup(ClickLookup lookup) {
  clickLookup() = std::move(lookup);
}

// The input system must exist before the first frame: systems cannot be added mid-frame.
InputScriptPlayer::InputScriptPlayer() {
  Engine::Get().System<InputSystem>();
}

// Starts from the first event and drops steps still waiting from an earlier script. errors_ begins
// with the parse errors; Click adds to it while playing.
void InputScriptPlayer::Load(InputScript script) {
  script_ = std::move(script);
  next_ = 0;
  pending_.clear();
  loaded_ = true;
  errors_ = script_.errors;
}

bool InputScriptPlayer::PlayFile(const std::filesystem::path& file) {
  InputScript s = InputScript::LoadFile(file);
  // Read before the move, which leaves s unspecified.
  bool ok = s.ok();
  Engine::Get().System<InputScriptPlayer>()->Load(std::move(s));
  return ok;
}

void InputScriptPlayer::Pointer(InputSystem::Event::Type type, Vec2 pos, long frame) {
  InputSystem::Event e;
  e.type = type;
  e.pos = pos;
  e.finger = kScriptFinger;
  pending_.push_back({frame, e});
}

void InputScriptPlayer::Click(const InputScript::Event& ev, long frame) {
  using T = InputSystem::Event::Type;
  ClickTarget target;
  if (clickLookup())
    target = clickLookup()(ev.target);
  else
    target.problem = "there is no UI to click in";
  if (Trace::enabled()) {
    Json fields{{"command", "click"}, {"line", ev.line}, {"target", ev.target}};
    if (target.problem.empty()) {
      fields["pos"] = {target.centre.x, target.centre.y};
      fields["element"] = target.path;
    } else {
      fields["error"] = target.problem;
    }
    Trace::Event("input_script", std::move(fields));
  }
  // The event counts as fired either way, so a failed click is recorded once and the script goes
  // on.
  if (!target.problem.empty()) {
    errors_.push_back(script_.source + ":" + std::to_string(ev.line) + ": click " + ev.target + ": " +
                      target.problem);
    Log::Error("input script: ", errors_.back());
    return;
  }
  // A tap at the centre: down now, up on the next frame, as a finger would.
  Pointer(T::PointerDown, target.centre, frame);
  Pointer(T::PointerUp, target.centre, frame + 1);
  pointer_ = target.centre;
}

void InputScriptPlayer::Fire(const InputScript::Event& ev, long frame) {
  using T = InputSystem::Event::Type;
  using C = InputScript::Command;
  InputSystem* input = Engine::Get().System<InputSystem>();
  Vec2 screen = input->screenSize();
  Vec2 at = ev.hasPos ? ev.pos : screen * 0.5f;
  if (ev.command == C::Click) return Click(ev, frame);
  if (Trace::enabled()) {
    Json fields{{"command", InputScript::CommandName(ev.command)}, {"line", ev.line}};
    if (ev.hasPos) fields["pos"] = {ev.pos.x, ev.pos.y};
    Trace::Event("input_script", std::move(fields));
  }
  InputSystem::Event e;
  switch (ev.command) {
    case C::Press:
      Pointer(T::PointerDown, at, frame);
      pointer_ = at;
      break;
    case C::Move:
      Pointer(T::PointerMove, at, frame);
      pointer_ = at;
      break;
    case C::Release:
      // Without a position the finger lifts where the last pointer event left it, not at the
      // screen centre held in at.
      if (ev.hasPos) pointer_ = at;
      Pointer(T::PointerUp, pointer_, frame);
      break;
    case C::Tap:
      Pointer(T::PointerDown, at, frame);
      Pointer(T::PointerUp, at, frame + 1);
      pointer_ = at;
      break;
    case C::SwipeDown:
    case C::SwipeRight: {
      // Both swipes are measured by screen height, and y points up. At 1280x720 the distance is
      // 216, so from the centre (640, 360) a swipe down ends at (640, 144) and a swipe right at
      // (856, 360).
      Vec2 d =
          ev.command == C::SwipeDown ? Vec2{0, -screen.y * kSwipeShare} : Vec2{screen.y * kSwipeShare, 0};
      Pointer(T::PointerDown, at, frame);
      Pointer(T::PointerMove, at + d, frame + 1);
      Pointer(T::PointerUp, at + d, frame + 2);
      pointer_ = at + d;
      break;
    }
    case C::Pause:
    case C::Confirm:
      e.type = T::Action;
      e.action = ev.command == C::Pause ? Action::Pause : Action::Confirm;
      e.down = true;
      pending_.push_back({frame, e});
      // push_back copied e, so it can be reused for the release on the next frame.
      e.down = false;
      pending_.push_back({frame + 1, e});
      break;
    case C::Key:
      e.type = T::Key;
      e.key = ev.key;
      e.down = ev.on;
      pending_.push_back({frame, e});
      break;
    case C::Action:
      e.type = T::Action;
      e.action = ev.action;
      e.down = ev.on;
      pending_.push_back({frame, e});
      break;
    case C::Focus:
    case C::Minimize:
      e.type = ev.command == C::Focus ? T::Focus : T::Minimize;
      e.down = ev.on;
      pending_.push_back({frame, e});
      break;
    case C::Quit:
      e.type = T::Quit;
      pending_.push_back({frame, e});
      break;
    case C::Click:
      break;  // handled above
  }
}

void InputScriptPlayer::BeginFrame() {
  if (done()) return;
  const TimeState& t = Engine::Get().time();
  const long frame = t.frameCount;
  // Several events can be due at once: a frame at 1.25 s fires those at 1.0 and 1.2 together, in
  // order.
  while (next_ < script_.events.size() && script_.events[next_].time <= t.unscaledTime + kTimeSlack)
    Fire(script_.events[next_++], frame);
  // Steps keep their order; those due now go out (earlier gestures first).
  InputSystem* input = Engine::Get().System<InputSystem>();
  // pending_ is not sorted by frame when gestures overlap. A swipe fired on frame 10 and a tap on
  // 11 leave steps for 11, 12, 11, 12, so the whole list is scanned and those for 12 are kept.
  std::deque<Step> later;
  for (Step& s : pending_) {
    if (s.frame <= frame)
      input->Enqueue(s.event);
    else
      later.push_back(s);
  }
  pending_.swap(later);
}

}  // namespace vp
