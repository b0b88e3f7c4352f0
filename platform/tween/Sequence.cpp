/*
 * Forwards building calls to the SequenceTween behind the handle, first taking a child tween out
 * of TweenSystem so that the sequence owns it. With no sequence behind the handle the calls do
 * nothing, and they return *this so that they chain.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/SequenceTween.h"
#include "platform/tween/TweenSystem.h"

namespace vp {
namespace {
std::unique_ptr<Tween> Take(TweenHandle h, const SequenceTween* into) {
  if (!h.IsActive() || !Engine::Exists()) return nullptr;
  TweenSystem* sys = Engine::Get().FindSystem<TweenSystem>();
  Tween* t = sys ? sys->Find(h.id()) : nullptr;
  // A sequence added to itself would become its own owner, so it is refused.
  if (!t || t == into) return nullptr;
  if (t->inSequence || t->started()) {
    Log::Error("tween sequence: a tween already running or in a sequence cannot be added");
    return nullptr;
  }
  // Detaching comes after the checks, so a refused tween stays with the system.
  return sys->Detach(h.id());
}
}  // namespace

SequenceTween* Sequence::seq() const {
  // The cast also gives null when the id names a tween of another type.
  return dynamic_cast<SequenceTween*>(Get());
}

Sequence& Sequence::Append(TweenHandle t) {
  if (SequenceTween* s = seq())
    if (auto owned = Take(t, s)) s->Append(std::move(owned));
  return *this;
}

Sequence& Sequence::Join(TweenHandle t) {
  if (SequenceTween* s = seq())
    if (auto owned = Take(t, s)) s->Join(std::move(owned));
  return *this;
}

Sequence& Sequence::Insert(float at, TweenHandle t) {
  if (SequenceTween* s = seq())
    if (auto owned = Take(t, s)) s->Insert(at, std::move(owned));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceTween* s = seq()) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (SequenceTween* s = seq()) s->AppendCallback(std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (SequenceTween* s = seq()) s->InsertCallback(at, std::move(fn));
  return *this;
}

}  // namespace vp
