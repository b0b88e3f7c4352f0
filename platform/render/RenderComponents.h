#pragma once
namespace vp {
// Registers Camera, SpriteRenderer, MeshRenderer, ScrollingBackground, SkeletonRenderer and
// SkeletonAnimation (when the skeleton runtime has not) with the component registry.
void RegisterRenderComponents();
}  // namespace vp
