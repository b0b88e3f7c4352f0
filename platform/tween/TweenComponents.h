#pragma once
// Registers this module's components by the names scene data uses ("ClipAnimator",
// "SmoothFollow"). Call once at start-up, before scenes load.
namespace vp {
void RegisterTweenComponents();
}
