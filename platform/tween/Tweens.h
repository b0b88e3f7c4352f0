#pragma once
// The tween library's entry points. Tweens start on the next tween update (this frame's, when
// made outside it) and read their start value then, after any delay.
//   Tweens::To([s] { return s->value(); }, [s](float v) { s->SetValue(v); }, 1.2f, 5).SetTarget(s);
//   Tweens::DelayedCall(0.3f, [] { Time::SetTimeScale(0.0001f); });  // real time by default
//   Tweens::TypeText([t](const std::string& s) { t->SetText(s); }, "...", 0.2f).SetLoops(-1);
//   Tweens::Kill(&transform());  // every tween of that transform (or of its object)
// Transform and colour shortcuts (DOMove, DOScale, DOFade ...) are in TransformTweens.h.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenDef.h"
#include "platform/tween/TweenHandle.h"

namespace vp {

class Tween;

class Tweens {
 public:
  // What every new tween starts from (ease OutExpo, one loop, scaled time ...).
  static TweenDef& defaults();
  // A def of the defaults with this duration.
  static TweenDef Def(float duration);

  static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                        float duration);
  static TweenHandle To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue,
                        float duration);
  static TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                        float duration);
  // Reveals `text` code point by code point (linear unless eased otherwise).
  static TweenHandle TypeText(std::function<void(const std::string&)> setter, std::string text,
                              float duration);
  // Calls fn after `delay` seconds; real time unless ignoreTimeScale is false. Killable.
  static TweenHandle DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);
  static vp::Sequence Sequence();

  // Kill, pause or resume every tween of a target (game object, component, transform, or any
  // pointer given to SetTarget). Returns how many. Tweens inside a sequence go with it.
  static int Kill(const void* target, bool complete = false);
  static int Pause(const void* target);
  static int Play(const void* target);
  static bool IsTweening(const void* target);
  // Objects by their full address, whatever base pointer the caller holds.
  static int Kill(const Object* target, bool complete = false) { return Kill(Key(target), complete); }
  static int Pause(const Object* target) { return Pause(Key(target)); }
  static int Play(const Object* target) { return Play(Key(target)); }
  static bool IsTweening(const Object* target) { return IsTweening(Key(target)); }
  static void KillAll(bool complete = false);
  static size_t ActiveCount();

  // Hands a made tween to the tween system.
  static TweenHandle Add(std::unique_ptr<Tween> t);

 private:
  static const void* Key(const Object* o);
};

// The tween library's delayed call, by its usual name.
inline TweenHandle DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true) {
  return Tweens::DelayedCall(delay, std::move(fn), ignoreTimeScale);
}

}  // namespace vp
