#pragma once
// Easing curves: progress in [0, 1] to eased progress (0 -> 0 and 1 -> 1 exactly; back and
// elastic overshoot in between). Names are those data files use.
#include "platform/core/Fields.h"

namespace vp {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
};
VP_ENUM_NAMES(Ease, "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic",
              "OutCubic", "InOutCubic", "InQuart", "OutQuart", "InOutQuart", "InExpo", "OutExpo", "InOutExpo",
              "InCirc", "OutCirc", "InOutCirc", "InBack", "OutBack", "InOutBack", "InBounce", "OutBounce",
              "InOutBounce", "InElastic", "OutElastic", "InOutElastic")

float EaseValue(Ease e, float t);

}  // namespace vp
