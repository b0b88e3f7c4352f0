#include "platform/render/RenderComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ScrollingBackground.h"
#include "platform/render/SkeletonRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace vp {

void RegisterRenderComponents() {
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
  ComponentRegistry::Register<ScrollingBackground>("ScrollingBackground");
  ComponentRegistry::Register<SkeletonRenderer>("SkeletonRenderer");
}

}  // namespace vp
