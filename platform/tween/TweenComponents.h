#pragma once
// Registers this module's components by the names scene data uses ("ClipAnimator",
// "SmoothFollow"). Call once at start-up, before scenes load.
namespace vp {
void RegisterTweenComponents();
// Creates the routine and tween systems on the current engine. Call right after making the
// engine: a system first made from inside another system's hook (a button handler starting a
// tween) would be added while the engine walks its systems.
void InstallTweenSystems();
}  // namespace vp
