/*
 * Keeps an entry for each started routine and resumes its innermost coroutine once its wait is
 * over. Start runs a routine up to its first wait, Suspend records what it waits for, and RunPass
 * later picks the entries that are ready, with separate passes for fixed steps and frames.
 * Stopping only sets a flag; Sweep frees entries, and only while busy_ is zero, so code running
 * inside a routine can stop itself or others without destroying a frame in use.
 */
#include "platform/tween/RoutineSystem.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace vp {
namespace {
// Starts at 1 because id 0 marks an empty handle.
std::atomic<uint64_t> gNextRoutineId{1};
// Seconds waits compare sums of float frame steps; this absorbs their rounding only.
constexpr double kTimeSlack = 1e-7;

// Lets stop and query calls do nothing when the engine or the system does not exist.
RoutineSystem* ExistingSystem() {
  return Engine::Exists() ? Engine::Get().FindSystem<RoutineSystem>() : nullptr;
}
}  // namespace

RoutineSystem::~RoutineSystem() {
  // Frame destructors may call back into this system; the raised count makes Sweep return early,
  // and the swap leaves them an empty list to search.
  ++busy_;
  std::vector<std::unique_ptr<RoutineState>> all;
  all.swap(entries_);
  while (!all.empty()) all.pop_back();  // frees frames, newest first
}

RoutineHandle RoutineSystem::Start(Component* owner, Routine r) {
  if (!r.valid() || r.done()) return {};
  if (owner) {
    GameObject* go = owner->gameObject();
    if (!go || go->isDestroying() || !go->activeInHierarchy()) {
      Log::Error("routine not started: object \"", go ? go->name() : std::string("?"), "\" is inactive");
      return {};
    }
  }
  auto st = std::make_unique<RoutineState>();
  RoutineState* s = st.get();
  s->id = gNextRoutineId++;
  s->hasOwner = owner != nullptr;
  if (owner) s->owner = owner->id();
  s->root = std::move(r);
  // Must be set before the first resume: nested routines copy this pointer from their parent when
  // awaited.
  s->root.handle().promise().state = s;
  s->leaf = s->root.handle();
  entries_.push_back(std::move(st));
  // Taken before Resume, since a routine that ends without waiting is freed by the Sweep below and
  // s then dangles.
  RoutineHandle h(s->id);
  Resume(s);
  Sweep();
  return h;
}

RoutineState* RoutineSystem::Find(uint64_t id) const {
  if (id == 0) return nullptr;
  for (auto& e : entries_)
    if (e->id == id) return e.get();
  return nullptr;
}

void RoutineSystem::Stop(RoutineHandle h) {
  if (RoutineState* s = Find(h.id())) {
    s->stopRequested = true;
    Sweep();
  }
}

void RoutineSystem::StopAll(const Component* owner) {
  if (!owner) return;
  ObjectId id = owner->id();
  for (auto& e : entries_)
    if (e->hasOwner && e->owner == id) e->stopRequested = true;
  Sweep();
}

bool RoutineSystem::IsRunning(RoutineHandle h) const {
  RoutineState* s = Find(h.id());
  return s && !s->stopRequested && !s->finished && !OwnerGone(*s);
}

size_t RoutineSystem::count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [this](auto& e) {
    return !e->stopRequested && !e->finished && !OwnerGone(*e);
  }));
}

void RoutineSystem::Suspend(RoutineState* s, WaitKind kind, double until, std::function<bool()> pred) {
  if (!s) return;
  s->wait = kind;
  // Fixed steps and frames are counted separately, so the stamp must come from the counter Ready
  // will compare it with.
  s->stamp = kind == WaitKind::FixedUpdate ? fixedStep_ : frame_;
  s->until = until;
  s->pred = std::move(pred);
}

bool RoutineSystem::OwnerGone(const RoutineState& s) const {
  if (!s.hasOwner) return false;
  auto* c = static_cast<Component*>(ObjectTable::Lookup(s.owner));
  if (!c) return true;
  GameObject* go = c->gameObject();
  return !go || go->isDestroying() || !go->activeInHierarchy();
}

bool RoutineSystem::Ready(const RoutineState& s) const {
  if (s.stopRequested || s.finished || s.running) return false;
  const TimeState& t = Engine::Get().time();
  switch (s.wait) {
    case WaitKind::FixedUpdate:
      return fixedStep_ > s.stamp;
    case WaitKind::None:
    case WaitKind::NextFrame:
      return frame_ > s.stamp;
    case WaitKind::Seconds:
      // The frame test makes even a zero-second wait last until a later frame: one begun in frame
      // 7 can end in frame 8 at the earliest.
      return frame_ > s.stamp && t.time + kTimeSlack >= s.until;
    case WaitKind::Realtime:
      return frame_ > s.stamp && t.realtimeSinceStartup + kTimeSlack >= s.until;
    case WaitKind::Until:
      // A missing predicate counts as satisfied, so the routine goes on in the next frame.
      return frame_ > s.stamp && (!s.pred || s.pred());
    case WaitKind::While:
      return frame_ > s.stamp && (!s.pred || !s.pred());
  }
  return false;
}

void RoutineSystem::Resume(RoutineState* s) {
  if (!s->leaf || s->finished) return;
  ++busy_;
  s->running = true;
  // The old wait is cleared before resuming because the coroutine may suspend again inside
  // resume(), and clearing afterwards would erase the new wait.
  s->wait = WaitKind::None;
  s->pred = nullptr;
  s->leaf.resume();
  s->running = false;
  --busy_;
  if (s->finished) {
    // Only the outermost routine's error is reported here; a nested one reaches its parent through
    // await_resume first.
    if (auto err = s->root.handle().promise().error) {
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& e) {
        Log::Error("routine failed: ", e.what());
      } catch (...) {
        Log::Error("routine failed with an unknown error");
      }
    }
  }
}

// Collects the ready entries first and resumes them afterwards, so a routine that waits again is
// not resumed twice in one pass. The raw pointers stay valid when entries_ grows, as the entries
// are held by unique_ptr, and busy_ keeps Sweep from freeing them.
void RoutineSystem::RunPass(bool fixed) {
  ++busy_;
  std::vector<RoutineState*> ready;
  // Fixed up front, so routines added while predicates run are left for a later pass.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = entries_[i].get();
    if (s->stopRequested || s->finished) continue;
    if (OwnerGone(*s)) {
      s->stopRequested = true;
      continue;
    }
    if ((s->wait == WaitKind::FixedUpdate) == fixed && Ready(*s)) ready.push_back(s);
  }
  for (RoutineState* s : ready) {
    // Checked again because a routine resumed earlier in this loop may have stopped this one or
    // deactivated its owner.
    if (s->stopRequested || s->finished) continue;
    if (OwnerGone(*s)) {
      s->stopRequested = true;
      continue;
    }
    Resume(s);
  }
  --busy_;
  Sweep();
}

void RoutineSystem::FixedStep(float) {
  ++fixedStep_;
  if (!entries_.empty()) RunPass(true);
}

void RoutineSystem::Update() {
  if (!entries_.empty()) RunPass(false);
}

void RoutineSystem::EndFrame() {
  // Owners destroyed at the end of this frame free their routines now.
  for (auto& e : entries_)
    if (OwnerGone(*e)) e->stopRequested = true;
  Sweep();
}

void RoutineSystem::Sweep() {
  if (busy_ > 0) return;
  ++busy_;  // frame destructors may stop or start routines; they wait for the next sweep
  std::vector<std::unique_ptr<RoutineState>> dead;
  for (auto& e : entries_)
    if ((e->stopRequested || e->finished) && !e->running) dead.push_back(std::move(e));
  // Entries moved to dead left null pointers behind; removing them first means frame destructors
  // see a consistent list.
  std::erase(entries_, nullptr);
  dead.clear();
  --busy_;
}

RoutineHandle StartRoutine(Component* owner, Routine r) {
  return Engine::Get().System<RoutineSystem>()->Start(owner, std::move(r));
}

void StopRoutine(RoutineHandle h) {
  if (RoutineSystem* s = ExistingSystem()) s->Stop(h);
}

void StopAllRoutines(const Component* owner) {
  if (RoutineSystem* s = ExistingSystem()) s->StopAll(owner);
}

bool RoutineHandle::IsRunning() const {
  RoutineSystem* s = ExistingSystem();
  return s && s->IsRunning(*this);
}

void RoutineHandle::Stop() const {
  StopRoutine(*this);
}

namespace {
// The parameters are taken by value and live in the coroutine frame, so fn and its captures last
// until the routine is freed.
Routine InvokeRoutine(float delay, std::function<void()> fn, bool realtime) {
  if (realtime)
    co_await WaitForSecondsRealtime(delay);
  else
    co_await WaitForSeconds(delay);
  if (fn) fn();
}

Routine RepeatRoutine(float delay, float interval, std::function<void()> fn, bool realtime) {
  float wait = delay;
  for (;;) {
    if (realtime)
      co_await WaitForSecondsRealtime(wait);
    else
      co_await WaitForSeconds(wait);
    if (fn) fn();
    // Only the first wait uses delay: with delay 2 and interval 0.5 the waits are 2, 0.5, 0.5 and
    // so on.
    wait = interval;
  }
}
}  // namespace

RoutineHandle Invoke(Component* owner, float delay, std::function<void()> fn, bool realtime) {
  return StartRoutine(owner, InvokeRoutine(delay, std::move(fn), realtime));
}

RoutineHandle InvokeRepeating(Component* owner, float delay, float interval, std::function<void()> fn,
                              bool realtime) {
  return StartRoutine(owner, RepeatRoutine(delay, interval, std::move(fn), realtime));
}

}  // namespace vp
