/*
 * Ties each component type to the name it is registered under; those strings must match the names
 * used in data.
 */
#include "platform/skeleton/SkeletonComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/skeleton/BoneFollower.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace vp {
void RegisterSkeletonComponents() {
  ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
  ComponentRegistry::Register<BoneFollower>("BoneFollower");
}
}  // namespace vp
