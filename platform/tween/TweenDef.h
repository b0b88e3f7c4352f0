#pragma once
// Every setting a tween has, with its default. New tweens copy Tweens::defaults(); data files
// describing a tween map onto this struct field for field.
#include "platform/core/Fields.h"
#include "platform/tween/Ease.h"

namespace vp {

enum class LoopType { Restart, Yoyo, Incremental };
VP_ENUM_NAMES(LoopType, "Restart", "Yoyo", "Incremental")

struct TweenDef {
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::OutExpo;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  bool ignoreTimeScale = false;  // advance by unscaled frame time
  bool relative = false;         // the end value is an offset from the start value
  bool from = false;             // run from the given value to the current one
  bool autoKill = true;          // a completed tween is dropped (its handle goes inactive)
  bool speedBased = false;       // duration is a speed in units per second, fixed at start

  void Serialize(Fields& f) {
    f("duration", duration)("delay", delay)("ease", ease)("loops", loops)("loopType", loopType);
    f("ignoreTimeScale", ignoreTimeScale)("relative", relative)("from", from)("autoKill", autoKill)(
        "speedBased", speedBased);
  }
};

}  // namespace vp
