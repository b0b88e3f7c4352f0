/*
 * Turns a stored id into work on a live tween. Methods look the tween up afresh through Get(), act
 * on it when found and otherwise fall through to a neutral result, so no pointer is kept between
 * calls. Setters write into the tween's def or callback slots and return a copy of the handle,
 * which carries the chain on.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/core/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

namespace vp {

// Id 0 belongs to a default-made handle and names no tween. A tween marked killed can stay owned
// by the system until the next sweep, so finding it is not enough and killed() is tested too.
Tween* TweenHandle::Get() const {
  if (id_ == 0 || !Engine::Exists()) return nullptr;
  TweenSystem* s = Engine::Get().FindSystem<TweenSystem>();
  Tween* t = s ? s->Find(id_) : nullptr;
  return t && !t->killed() ? t : nullptr;
}

TweenHandle TweenHandle::Set(const TweenDef& def) const {
  if (Tween* t = Get()) {
    t->def = def;
    if (t->def.loops == 0) t->def.loops = 1;
    if (t->def.delay < 0) t->def.delay = 0;
    if (t->def.duration < 0) t->def.duration = 0;
  }
  return *this;
}
TweenHandle TweenHandle::SetEase(Ease e) const {
  if (Tween* t = Get()) t->def.ease = e;
  return *this;
}
TweenHandle TweenHandle::SetDelay(float seconds) const {
  if (Tween* t = Get()) t->def.delay = seconds < 0 ? 0 : seconds;
  return *this;
}
// Only 0 is replaced, by 1; -1 passes through as endless.
TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
  if (Tween* t = Get()) {
    t->def.loops = loops == 0 ? 1 : loops;
    t->def.loopType = type;
  }
  return *this;
}
TweenHandle TweenHandle::SetUpdate(bool ignoreTimeScale) const {
  if (Tween* t = Get()) t->def.ignoreTimeScale = ignoreTimeScale;
  return *this;
}
// ValueTween reads this flag, like from and speedBased, in Startup, so it has to be set before the
// tween starts.
TweenHandle TweenHandle::SetRelative(bool relative) const {
  if (Tween* t = Get()) t->def.relative = relative;
  return *this;
}
TweenHandle TweenHandle::From() const {
  if (Tween* t = Get()) t->def.from = true;
  return *this;
}
TweenHandle TweenHandle::SetAutoKill(bool autoKill) const {
  if (Tween* t = Get()) t->def.autoKill = autoKill;
  return *this;
}
// A distance of 6 units with a given duration of 3 becomes 6 / 3 = 2 seconds in ValueTween's
// Startup; until then def.duration holds the speed.
TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const {
  if (Tween* t = Get()) t->def.speedBased = speedBased;
  return *this;
}
TweenHandle TweenHandle::SetTarget(const Object* target) const {
  if (Tween* t = Get()) t->SetTarget(target);
  return *this;
}
// A pointer to a class derived from Object picks the other overload only where the class
// definition is visible. A merely forward-declared type converts to void* and lands here.
TweenHandle TweenHandle::SetTarget(const void* key) const {
  if (Tween* t = Get()) t->SetTarget(key);
  return *this;
}
TweenHandle TweenHandle::OnStart(std::function<void()> fn) const {
  if (Tween* t = Get()) t->onStart = std::move(fn);
  return *this;
}
TweenHandle TweenHandle::OnUpdate(std::function<void()> fn) const {
  if (Tween* t = Get()) t->onUpdate = std::move(fn);
  return *this;
}
TweenHandle TweenHandle::OnStepComplete(std::function<void()> fn) const {
  if (Tween* t = Get()) t->onStepComplete = std::move(fn);
  return *this;
}
TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
  if (Tween* t = Get()) t->onComplete = std::move(fn);
  return *this;
}
TweenHandle TweenHandle::OnKill(std::function<void()> fn) const {
  if (Tween* t = Get()) t->onKill = std::move(fn);
  return *this;
}

void TweenHandle::Kill(bool complete) const {
  if (Tween* t = Get()) t->Kill(complete);
}
void TweenHandle::Complete() const {
  if (Tween* t = Get()) t->Complete();
}
void TweenHandle::Pause() const {
  if (Tween* t = Get()) t->paused = true;
}
void TweenHandle::Play() const {
  if (Tween* t = Get()) t->paused = false;
}

bool TweenHandle::IsActive() const {
  Tween* t = Get();
  return t && t->Alive();
}
bool TweenHandle::IsPlaying() const {
  Tween* t = Get();
  return t && t->Alive() && !t->paused && !t->isComplete();
}
// Once Update has auto-killed a finished tween, Get() returns null and this reads false; a lasting
// true needs autoKill off.
bool TweenHandle::IsComplete() const {
  if (Tween* t = Get()) return t->isComplete();
  return false;
}
float TweenHandle::Duration() const {
  Tween* t = Get();
  return t ? static_cast<float>(t->Length()) : 0.0f;
}
float TweenHandle::Elapsed() const {
  Tween* t = Get();
  return t ? static_cast<float>(t->elapsed()) : 0.0f;
}

// The predicate holds a copy of the handle, so it may outlive the tween. Both tests are needed: an
// auto-killed tween ends the wait by turning inactive, one with autoKill off by being complete. A
// paused tween keeps the routine waiting.
WaitWhile TweenHandle::WaitForCompletion() const {
  TweenHandle self = *this;
  return WaitWhile([self] { return self.IsActive() && !self.IsComplete(); });
}

}  // namespace vp
