/*
 * Turns a skeleton's quads into textured quads on the draw list. Draw refills quads_ from either
 * the animation component, in world space, or a directly set skeleton, in local space, then looks
 * up a sprite for each region and maps the corners to pixels. A skeleton set directly takes
 * precedence over the component.
 */
#include "platform/render/SkeletonRenderer.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderAssets.h"
#include "platform/skeleton/Skeleton.h"
#if __has_include("platform/skeleton/SkeletonAnimation.h")
#include "platform/skeleton/SkeletonAnimation.h"
#define VP_HAVE_SKELETON_ANIMATION 1
#endif

namespace vp {

void SkeletonRenderer::Serialize(Fields& f) {
  Renderer2D::Serialize(f);
  f("color", color);
}

const Skeleton* SkeletonRenderer::skeleton() const {
  if (skeleton_) return skeleton_;
#ifdef VP_HAVE_SKELETON_ANIMATION
  // A skeleton switched off is neither advanced nor drawn.
  if (auto* anim = GetComponent<SkeletonAnimation>())
    return anim->isActiveAndEnabled() ? const_cast<SkeletonAnimation*>(anim)->skeleton() : nullptr;
#endif
  return nullptr;
}

const Sprite* SkeletonRenderer::RegionSprite(std::string_view region) {
  std::string key(region);
  auto it = sprites_.find(key);
  // Whatever the load returns is kept, null included, so a region is loaded once per renderer. The
  // map owns the sprites, which keeps the raw pointer returned below valid.
  if (it == sprites_.end()) it = sprites_.emplace(key, RenderAssets::LoadSprite(key)).first;
  return it->second.get();
}

void SkeletonRenderer::Draw(DrawContext& ctx) {
  if (color.a <= 0) return;
  // The animation component knows its flip and transform and gives world quads; a skeleton
  // handed over directly sits in this object's transform.
  bool world = false;
#ifdef VP_HAVE_SKELETON_ANIMATION
  if (!skeleton_)
    if (auto* anim = GetComponent<SkeletonAnimation>()) {
      anim->ComputeWorldQuads(quads_);
      world = true;
    }
#endif
  if (!world) {
    const Skeleton* sk = skeleton();
    if (!sk) return;
    sk->ComputeQuads(quads_);
  }
  const Transform& t = transform();
  for (const SkeletonQuad& q : quads_) {
    const Sprite* s = RegionSprite(q.region);
    if (!s || !s->texture) continue;
    // At least 1, so an empty texture cannot cause a division by zero.
    float tw = static_cast<float>(std::max(1, s->texture->width()));
    float th = static_cast<float>(std::max(1, s->texture->height()));
    float u0 = s->rect.x / tw, u1 = (s->rect.x + s->rect.w) / tw;
    // The rect is measured from the top of the texture, so its bottom edge has the larger v.
    float vb = (s->rect.y + s->rect.h) / th, vt = s->rect.y / th;
    // Bottom-left, bottom-right, top-right, top-left; the quad's corners must come in this same
    // order.
    Vec2 uv[4] = {{u0, vb}, {u1, vb}, {u1, vt}, {u0, vt}};
    Vec2 p[4];
    for (int i = 0; i < 4; ++i)
      p[i] = ctx.view.ToPixels(world ? q.corners[i] : t.TransformPoint(q.corners[i]));
    Color c{q.color.r * color.r, q.color.g * color.g, q.color.b * color.b, q.color.a * color.a};
    ctx.list.Quad(s->texture.get(), p, uv, c);
  }
}

}  // namespace vp
