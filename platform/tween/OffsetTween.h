#pragma once
// Punches and shakes: a path of offsets from the start value, walked from the first point to
// the last (both zero, so the value ends where it began). Points are evenly spaced in time and
// joined linearly. Vec2 values; rotations use x only.
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace vp {

class OffsetTween : public Tween {
 public:
  OffsetTween(const TweenDef& d, std::function<Vec2()> getter, std::function<void(Vec2)> setter,
              std::vector<Vec2> points);

  // Out along `punch`, back past the start by `elasticity` (0..1) of the swing, `vibrato`
  // swings per second, dying down to the start.
  static std::vector<Vec2> PunchPath(Vec2 punch, float duration, int vibrato, float elasticity);
  // `vibrato` jumps per second in directions that turn by 180° ± `randomness` degrees each time
  // (drawn from vp::Random), shrinking to nothing when fadeOut. oneAxis: along x only.
  static std::vector<Vec2> ShakePath(Vec2 strength, float duration, int vibrato, float randomness,
                                     bool fadeOut, bool oneAxis);

  Vec2 Sample(float progress) const;

 protected:
  void Startup() override { start_ = get_ ? get_() : Vec2{}; }
  void Apply(float eased, int) override {
    if (set_) set_(start_ + Sample(eased));
  }

 private:
  std::function<Vec2()> get_;
  std::function<void(Vec2)> set_;
  std::vector<Vec2> points_;
  Vec2 start_;
};

}  // namespace vp
