#pragma once
namespace vp {
// Registers Camera, SpriteRenderer, MeshRenderer, ScrollingBackground, SkeletonRenderer and
// DemoDriver with the component registry (idempotent).
void RegisterRenderComponents();
}  // namespace vp
