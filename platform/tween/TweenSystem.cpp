/*
 * Owns the top-level tweens in tweens_ and steps them, with index_ mapping ids to raw pointers for
 * lookups by handle. Callbacks run during a step may add or kill tweens, so killed ones are only
 * marked and Sweep() frees them later, doing nothing while busy_ is above zero. Detach() leaves
 * null slots, which is why the loops test each entry.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace vp {

// The list moves to a local first, so tween destructors that reach back into the system find
// tweens_ empty. index_ is cleared last because Unregister() may still erase from it while they
// run.
TweenSystem::~TweenSystem() {
  ++busy_;
  std::vector<std::unique_ptr<Tween>> all;
  all.swap(tweens_);
  all.clear();
  index_.clear();
}

uint64_t TweenSystem::Add(std::unique_ptr<Tween> t) {
  uint64_t id = t->id();
  t->system_ = this;
  index_[id] = t.get();
  tweens_.push_back(std::move(t));
  return id;
}

Tween* TweenSystem::Find(uint64_t id) const {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : it->second;
}

// Searches top-level tweens only, so an id inside a sequence gives null even though Find() knows
// it. The index entry stays, as the tween lives on under its new owner.
std::unique_ptr<Tween> TweenSystem::Detach(uint64_t id) {
  for (auto& t : tweens_)
    if (t && t->id() == id) {
      std::unique_ptr<Tween> out = std::move(t);  // the null slot is swept later
      return out;
    }
  return nullptr;
}

void TweenSystem::Update() {
  Sweep();
  const TimeState& time = Engine::Get().time();
  ++busy_;
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    // Indexed afresh on each pass, because a callback that adds a tween can reallocate the vector;
    // the Tween itself does not move.
    Tween* t = tweens_[i].get();
    if (!t || t->killed_ || t->paused || t->complete_) continue;
    double dt = t->def.ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    bool done = t->Goto(t->elapsed_ + dt);
    if (done && !t->killed_ && t->def.autoKill) t->MarkKilled();
  }
  --busy_;
  Sweep();
}

void TweenSystem::Sweep() {
  if (busy_ > 0) return;
  ++busy_;
  // Dead tweens are destroyed only after the list has been compacted, so their destructors meet a
  // consistent tweens_.
  std::vector<std::unique_ptr<Tween>> dead;
  for (auto& t : tweens_)
    if (t && t->killed_) dead.push_back(std::move(t));
  std::erase(tweens_, nullptr);
  dead.clear();  // destructors (captured state) may create or kill other tweens
  --busy_;
}

int TweenSystem::Kill(const void* target, bool complete) {
  if (!target) return 0;
  // Ids are collected first, since callbacks run by a kill may add tweens and invalidate iterators
  // over tweens_. Each id is then looked up again in case its tween has gone.
  std::vector<uint64_t> ids;
  for (auto& t : tweens_)
    if (t && !t->killed_ && t->Matches(target)) ids.push_back(t->id());
  int n = 0;
  ++busy_;
  for (uint64_t id : ids)
    if (Tween* t = Find(id)) {
      t->Kill(complete);
      ++n;
    }
  --busy_;
  return n;
}

int TweenSystem::SetPaused(const void* target, bool paused) {
  int n = 0;
  for (auto& t : tweens_)
    if (t && !t->killed_ && t->Matches(target)) {
      t->paused = paused;
      ++n;
    }
  return n;
}

void TweenSystem::KillAll(bool complete) {
  std::vector<uint64_t> ids;
  for (auto& t : tweens_)
    if (t && !t->killed_) ids.push_back(t->id());
  ++busy_;
  for (uint64_t id : ids)
    if (Tween* t = Find(id)) t->Kill(complete);
  --busy_;
}

// A paused tween still counts as tweening.
bool TweenSystem::IsTweening(const void* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& t) {
    return t && !t->killed_ && !t->complete_ && t->Matches(target) && t->Alive();
  });
}

size_t TweenSystem::activeCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) {
    return t && !t->killed_ && !t->complete_ && t->Alive();
  }));
}

}  // namespace vp
