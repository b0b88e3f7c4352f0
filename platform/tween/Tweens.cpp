/*
 * Builds each kind of tween on a copy of the shared defaults and hands it to the engine's tween
 * system, returning a handle that holds just the id. Creation goes through Add(), which needs an
 * engine and gets the system from it. Kills, pauses and queries go through Existing() instead and
 * answer 0 or false when there is no engine or tween system.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Engine.h"
#include "platform/tween/SequenceTween.h"
#include "platform/tween/TextTween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/ValueTween.h"

namespace vp {
namespace {
TweenSystem* Existing() {
  return Engine::Exists() ? Engine::Get().FindSystem<TweenSystem>() : nullptr;
}
}  // namespace

// dynamic_cast to void* gives the address of the complete object, so the key is the same wherever
// the Object base sits inside it. Null stays null, and TweenSystem::Kill answers that with 0.
const void* Tweens::Key(const Object* o) {
  return o ? dynamic_cast<const void*>(o) : nullptr;
}

// One object shared by the whole program. Changing it affects tweens made later, since each is
// built from a copy taken by Def().
TweenDef& Tweens::defaults() {
  static TweenDef d;
  return d;
}

TweenDef Tweens::Def(float duration) {
  TweenDef d = defaults();
  d.duration = duration < 0 ? 0 : duration;
  return d;
}

// Ownership passes to the system, so dropping the returned handle does not stop the tween.
TweenHandle Tweens::Add(std::unique_ptr<Tween> t) {
  return TweenHandle(Engine::Get().System<TweenSystem>()->Add(std::move(t)));
}

// The getter is not called here but when the tween starts, so what it captures must still be valid
// then, and what the setter captures for as long as the tween runs. An empty getter makes the
// start value T{}.
TweenHandle Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                       float duration) {
  return Add(
      std::make_unique<ValueTween<float>>(Def(duration), std::move(getter), std::move(setter), endValue));
}

TweenHandle Tweens::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue,
                       float duration) {
  return Add(
      std::make_unique<ValueTween<Vec2>>(Def(duration), std::move(getter), std::move(setter), endValue));
}

TweenHandle Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                       float duration) {
  return Add(
      std::make_unique<ValueTween<Color>>(Def(duration), std::move(getter), std::move(setter), endValue));
}

TweenHandle Tweens::TypeText(std::function<void(const std::string&)> setter, std::string text,
                             float duration) {
  TweenDef d = Def(duration);
  // Set after Def() so that it wins over the shared default ease.
  d.ease = Ease::Linear;
  return Add(std::make_unique<TextTween>(d, std::move(setter), std::move(text)));
}

// The delay becomes the duration of a plain Tween that has no value to apply, and fn is its
// onComplete. Killing it with complete = true therefore makes the call at once, and a delay set in
// defaults() comes on top.
TweenHandle Tweens::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  TweenDef d = Def(delay);
  d.ease = Ease::Linear;
  d.ignoreTimeScale = ignoreTimeScale;
  auto t = std::make_unique<Tween>(d);
  t->onComplete = std::move(fn);
  return Add(std::move(t));
}

// Inside this class the name Sequence means this function, so the type has to be written
// vp::Sequence.
vp::Sequence Tweens::Sequence() {
  TweenDef d = Def(0);
  d.ease = Ease::Linear;
  return vp::Sequence(Add(std::make_unique<SequenceTween>(d)).id());
}

int Tweens::Kill(const void* target, bool complete) {
  TweenSystem* s = Existing();
  return s ? s->Kill(target, complete) : 0;
}

int Tweens::Pause(const void* target) {
  TweenSystem* s = Existing();
  return s ? s->SetPaused(target, true) : 0;
}

// Clears the same flag that TweenHandle::Pause sets, so matching tweens paused one by one resume
// too.
int Tweens::Play(const void* target) {
  TweenSystem* s = Existing();
  return s ? s->SetPaused(target, false) : 0;
}

bool Tweens::IsTweening(const void* target) {
  TweenSystem* s = Existing();
  return s && s->IsTweening(target);
}

void Tweens::KillAll(bool complete) {
  if (TweenSystem* s = Existing()) s->KillAll(complete);
}

size_t Tweens::ActiveCount() {
  TweenSystem* s = Existing();
  return s ? s->activeCount() : 0;
}

}  // namespace vp
