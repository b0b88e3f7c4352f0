#pragma once
namespace vp {
// Registers SkeletonAnimation and BoneFollower by their data names.
void RegisterSkeletonComponents();
}  // namespace vp
