/*
 * Plays child tweens and callbacks from one position, which Apply derives from the eased progress
 * and the total length. Adding an item stretches that length when the item ends later.
 */
#include "platform/tween/SequenceTween.h"

#include <algorithm>

namespace vp {

SequenceTween::SequenceTween(const TweenDef& d) : Tween(d) {}

void SequenceTween::Insert(double at, std::unique_ptr<Tween> t) {
  if (!t) return;
  if (at < 0) at = 0;
  t->inSequence = true;
  t->paused = false;
  length_ = std::max(length_, at + t->FullLength());
  items_.push_back({at, std::move(t), nullptr, false});
}

void SequenceTween::Append(std::unique_ptr<Tween> t) {
  // Noted before Insert grows the length: with length 1, a 0.5 second tween starts at 1, a
  // following Join also starts at 1, and the length becomes 1.5.
  lastAppendAt_ = length_;
  Insert(length_, std::move(t));
}

void SequenceTween::Join(std::unique_ptr<Tween> t) {
  Insert(lastAppendAt_, std::move(t));
}

void SequenceTween::AppendInterval(double seconds) {
  if (seconds > 0) length_ += seconds;
}

void SequenceTween::InsertCallback(double at, std::function<void()> fn) {
  if (at < 0) at = 0;
  length_ = std::max(length_, at);
  items_.push_back({at, nullptr, std::move(fn), false});
}

void SequenceTween::Apply(float eased, int) {
  double pos = eased * length_;
  bool forward = pos >= position_;
  position_ = pos;
  auto step = [&](Item& it) {
    if (it.callback) {
      if (forward && !it.fired && pos + 1e-7 >= it.at) {
        it.fired = true;
        it.callback();
      } else if (!forward && pos < it.at) {
        it.fired = false;  // a yoyo pass going back re-arms it
      }
      return;
    }
    Tween* t = it.tween.get();
    if (!t || t->killed()) return;
    double local = pos - it.at;
    // A child not yet reached is left alone, so it reads its start values on arrival.
    if (local < 0 && !t->started()) return;
    double full = t->FullLength();
    local = std::clamp(local, 0.0, full);
    // Skipping a finished child keeps it from repeating its callbacks or overwriting later
    // children.
    if (t->isComplete() && local >= full) return;
    t->Goto(local);
  };
  // Going back, later children are undone first, so the earliest one has the last word on a shared
  // property.
  if (forward)
    for (size_t i = 0; i < items_.size(); ++i) step(items_[i]);
  else
    for (size_t i = items_.size(); i-- > 0;) step(items_[i]);
}

void SequenceTween::OnLoopStart() {
  if (def.loopType == LoopType::Yoyo) return;  // it runs back over the children instead
  for (size_t i = items_.size(); i-- > 0;) {
    Item& it = items_[i];
    it.fired = false;
    if (it.tween) it.tween->Rewind();
  }
  position_ = 0;
}

}  // namespace vp
