/*
 * Hooks the tween module into the engine in two separate steps: component types are registered by
 * name, then the current engine is asked for the two systems that run routines and tweens.
 */
#include "platform/tween/TweenComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/SmoothFollow.h"
#include "platform/tween/TweenSystem.h"

namespace vp {

void RegisterTweenComponents() {
  ComponentRegistry::Register<ClipAnimator>("ClipAnimator");
  ComponentRegistry::Register<SmoothFollow>("SmoothFollow");
}

void InstallTweenSystems() {
  Engine& e = Engine::Get();
  e.System<RoutineSystem>();
  e.System<TweenSystem>();
}

}  // namespace vp
