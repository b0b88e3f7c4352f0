/*
 * Runs the clock of one tween. Goto turns a position into a pass and a fraction of it, starts the
 * tween on first arrival, and goes through ApplyAt, which bends the fraction by yoyo and ease
 * before the subclass's Apply. Callbacks may kill the tween, so killed_ is tested again after some
 * of them.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenSystem.h"

namespace vp {
namespace {
std::atomic<uint64_t> gNextTweenId{1};
// A frame that skips more passes than this (a very short looping tween after a long hitch)
// jumps ahead instead of replaying each one.
constexpr int kMaxLoopsPerStep = 64;
// Positions are sums of float frame steps; a boundary missed by their rounding still counts.
constexpr double kSlack = 1e-7;
}  // namespace

Tween::Tween(const TweenDef& d) : def(d), id_(gNextTweenId++) {}

Tween::~Tween() {
  if (system_) system_->Unregister(this);
}

void Tween::SetTarget(const void* key) {
  key_ = key;
}

void Tween::SetTarget(const Object* life) {
  const GameObject* go = dynamic_cast<const GameObject*>(life);
  if (!go)
    if (auto* c = dynamic_cast<const Component*>(life)) go = c->gameObject();
  Bind(life ? dynamic_cast<const void*>(life) : nullptr, life, go);
}

void Tween::Bind(const void* key, const Object* life, const GameObject* go) {
  key_ = key;
  // Casting to const void* gives the address of the whole object, whichever base the pointer came
  // through.
  lifePtr_ = life ? dynamic_cast<const void*>(life) : nullptr;
  goPtr_ = go;
  hasLife_ = life != nullptr;
  life_ = life ? life->id() : ObjectId{};
}

bool Tween::Matches(const void* target) const {
  return target && (target == key_ || target == lifePtr_ || target == goPtr_);
}

bool Tween::Alive() const {
  // The lookup goes by id, so a pointer to a destroyed object is not followed.
  return !hasLife_ || ObjectTable::Lookup(life_) != nullptr;
}

double Tween::FullLength() const {
  int loops = def.loops <= 0 ? 1 : def.loops;
  return def.delay + Length() * loops;
}

void Tween::Start() {
  started_ = true;
  Startup();
  if (onStart) onStart();
}

void Tween::ApplyAt(double frac, int loop) {
  // Odd passes run backwards, so a yoyo with 2 loops ends where it began.
  if (def.loopType == LoopType::Yoyo && loop % 2 == 1) frac = 1 - frac;
  float eased = EaseValue(def.ease, static_cast<float>(frac));
  Apply(eased, def.loopType == LoopType::Incremental ? loop : 0);
}

void Tween::MarkKilled() {
  if (killed_) return;
  // Set before the callback, so a Kill from inside onKill returns at once.
  killed_ = true;
  if (onKill) onKill();
}

bool Tween::Goto(double position) {
  if (killed_) return true;
  if (!Alive()) {
    killed_ = true;  // the target is gone: no callbacks, nothing touched
    return true;
  }
  elapsed_ = position;
  double t = position - def.delay;
  if (t + kSlack < 0) {
    // A sequence has gone back into this child's delay, so its start value is restored.
    if (started_ && inSequence) Rewind();
    return false;
  }
  t = std::max(t, 0.0);
  if (!started_) {
    Start();
    if (killed_) return true;
  }
  double len = Length();
  // Inside a sequence an endless tween counts as one pass, matching FullLength.
  bool forever = def.loops < 0 && !inSequence;
  int loops = def.loops <= 0 ? 1 : def.loops;
  // A zero length completes here, which also keeps the division below from dividing by zero.
  if (len <= 0 || (!forever && t + kSlack >= len * loops)) {
    for (int k = 0; loopIndex_ < loops - 1 && k < kMaxLoopsPerStep; ++k) {
      ApplyAt(1, loopIndex_);
      if (onStepComplete) onStepComplete();
      ++loopIndex_;
      OnLoopStart();
    }
    loopIndex_ = loops - 1;
    ApplyAt(1, loopIndex_);
    if (onUpdate) onUpdate();
    complete_ = true;
    if (onStepComplete) onStepComplete();
    if (onComplete) onComplete();
    return true;
  }
  if (complete_) complete_ = false;  // a sequence went back over it
  // With delay 0.5, length 1 and 3 loops, position 2.7 gives t = 2.2, so pass 2 at local 0.2.
  int loop = static_cast<int>(std::floor((t + kSlack) / len));
  if (!forever) loop = std::min(loop, loops - 1);
  double local = std::max(0.0, t - loop * len);
  if (loop < loopIndex_) {
    loopIndex_ = loop;  // moving backwards (a rewinding sequence)
  } else if (loop - loopIndex_ > kMaxLoopsPerStep) {
    loopIndex_ = loop;
    OnLoopStart();
  }
  while (loopIndex_ < loop) {
    // Each skipped pass is brought to its end first, so incremental steps and callbacks are not
    // lost.
    ApplyAt(1, loopIndex_);
    if (onStepComplete) onStepComplete();
    ++loopIndex_;
    OnLoopStart();
    if (killed_) return true;
  }
  ApplyAt(local / len, loop);
  if (onUpdate) onUpdate();
  return false;
}

void Tween::Rewind() {
  if (!started_ || killed_) return;
  loopIndex_ = 0;
  complete_ = false;
  elapsed_ = 0;
  // started_ stays set, so the start values are not read again.
  if (Alive()) ApplyAt(0, 0);
}

void Tween::Complete() {
  if (killed_ || complete_) return;
  if (!Alive()) {
    killed_ = true;
    return;
  }
  if (!started_) {
    Start();
    if (killed_) return;
  }
  // An endless tween finishes its current pass. A finite one jumps to its last, index 2 of 3,
  // without onStepComplete.
  int last = def.loops < 0 ? loopIndex_ : std::max(def.loops, 1) - 1;
  loopIndex_ = last;
  elapsed_ = def.delay + Length() * (last + 1);
  ApplyAt(1, last);
  if (onUpdate) onUpdate();
  complete_ = true;
  if (onComplete) onComplete();
  if (def.autoKill) MarkKilled();
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  // With autoKill, Complete has already marked it killed, and the guard in MarkKilled keeps onKill
  // from firing twice.
  if (complete) Complete();
  MarkKilled();
}

}  // namespace vp
