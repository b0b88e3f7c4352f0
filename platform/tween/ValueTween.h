#pragma once
// A tween of one value (float, Vec2 or Color) between its start, read when the tween starts
// (after its delay), and an end value.
#include <cmath>
#include <functional>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace vp {

namespace tweenmath {
inline float Add(float a, float b) {
  return a + b;
}
inline float Sub(float a, float b) {
  return a - b;
}
inline float Mul(float a, float s) {
  return a * s;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
  return a + b;
}
inline Vec2 Sub(Vec2 a, Vec2 b) {
  return a - b;
}
inline Vec2 Mul(Vec2 a, float s) {
  return a * s;
}
inline Color Add(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color Sub(Color a, Color b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color Mul(Color a, float s) {
  return {a.r * s, a.g * s, a.b * s, a.a * s};
}
inline float Size(float a) {
  return std::fabs(a);
}
inline float Size(Vec2 a) {
  return a.Length();
}
inline float Size(Color a) {
  return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a);
}
}  // namespace tweenmath

template <class T>
class ValueTween : public Tween {
 public:
  ValueTween(const TweenDef& d, std::function<T()> getter, std::function<void(T)> setter, T endValue)
      : Tween(d), get_(std::move(getter)), set_(std::move(setter)), end_(endValue) {}

  T startValue() const { return start_; }
  // Adjusts the end once the start is known (rotations taking the short way round).
  void SetEndAdjust(std::function<T(T start, T end)> f) { adjust_ = std::move(f); }

 protected:
  void Startup() override {
    using namespace tweenmath;
    T current = get_ ? get_() : T{};
    T given = def.relative ? Add(current, end_) : end_;
    if (adjust_ && !def.from && !def.relative) given = adjust_(current, given);
    if (def.from) {
      start_ = given;
      endAbs_ = current;
      if (set_) set_(start_);
    } else {
      start_ = current;
      endAbs_ = given;
    }
    change_ = Sub(endAbs_, start_);
    if (def.speedBased) def.duration = def.duration > 0 ? Size(change_) / def.duration : 0;
  }
  void Apply(float eased, int loop) override {
    using namespace tweenmath;
    if (!set_) return;
    if (loop == 0 && eased == 1.0f)
      set_(endAbs_);  // land exactly on the end value
    else if (loop == 0 && eased == 0.0f)
      set_(start_);
    else
      set_(Add(start_, Mul(change_, static_cast<float>(loop) + eased)));
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T end_;
  std::function<T(T, T)> adjust_;
  T start_{};
  T endAbs_{};
  T change_{};
};

}  // namespace vp
