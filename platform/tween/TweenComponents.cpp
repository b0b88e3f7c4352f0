#include "platform/tween/TweenComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/tween/SmoothFollow.h"

namespace vp {

void RegisterTweenComponents() {
  ComponentRegistry::Register<ClipAnimator>("ClipAnimator");
  ComponentRegistry::Register<SmoothFollow>("SmoothFollow");
}

}  // namespace vp
