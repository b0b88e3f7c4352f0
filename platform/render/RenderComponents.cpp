/*
 * Binds the drawing component classes to the names the component registry knows them by.
 * SkeletonAnimation is included only if its header exists at build time, and registered only if
 * its name is still free, so an earlier registration is kept.
 */
#include "platform/render/RenderComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ScrollingBackground.h"
#include "platform/render/SkeletonRenderer.h"
#include "platform/render/SpriteRenderer.h"
#if __has_include("platform/skeleton/SkeletonAnimation.h")
#include "platform/skeleton/SkeletonAnimation.h"
// Guards the registration below, so this code also builds without the skeleton runtime.
#define VP_HAVE_SKELETON_ANIMATION 1
#endif

namespace vp {

void RegisterRenderComponents() {
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
  ComponentRegistry::Register<ScrollingBackground>("ScrollingBackground");
  ComponentRegistry::Register<SkeletonRenderer>("SkeletonRenderer");
#ifdef VP_HAVE_SKELETON_ANIMATION
  // The skeleton runtime has no registration of its own; it is drawn from here anyway.
  if (!ComponentRegistry::Has("SkeletonAnimation"))
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
#endif
}

}  // namespace vp
