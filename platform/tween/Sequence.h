#pragma once
// A handle to a sequence of tweens and callbacks on one timeline:
//   Sequence s = Tweens::Sequence();
//   s.Append(DOScale(t, 1.2f, 0.2f)).Append(DOScale(t, 1.0f, 0.2f)).AppendInterval(0.5f)
//    .AppendCallback([this] { Next(); });
// Tweens put into a sequence stop running on their own; the sequence drives them. The usual
// TweenHandle settings (loops, delay, callbacks, ignore-time-scale, kill) apply to the whole.
// Build a sequence in one go, before its first update.
#include <functional>

#include "platform/tween/TweenHandle.h"

namespace vp {

class SequenceTween;

class Sequence : public TweenHandle {
 public:
  Sequence() = default;
  explicit Sequence(uint64_t id) : TweenHandle(id) {}

  Sequence& Append(TweenHandle t);
  Sequence& Join(TweenHandle t);  // at the start of the last appended tween
  Sequence& Insert(float at, TweenHandle t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 private:
  SequenceTween* seq() const;
};

}  // namespace vp
