#include "world/background/BGPrallax.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr double kStep = 0.01;
// Float sums of small speeds land a hair above 1 one step early; this keeps "passes 1" honest.
constexpr float kWrapSlack = 1e-4f;

float Wrap(float v) {
  return (v > 1 + kWrapSlack || v < -1 - kWrapSlack) ? 0 : v;
}
}  // namespace

void BGPrallax::Serialize(vp::Fields& f) {
  f("X", X)("Y", Y)("speed", speed)("OrderInLayer", OrderInLayer)("parallax", parallax)("followCamera",
                                                                                        followCamera);
}

void BGPrallax::Start() {
  startY_ = transform().position().y;
  if (auto* m = GetComponent<vp::MeshRenderer>()) {
    material = &m->material;
    mesh_ = m;
    baseSize_ = m->size;
    baseScale_ = material->mainTextureScale;
    m->sortingOrder = OrderInLayer;
    baseOffset_ = material->mainTextureOffset;
    repeatsPerUnit_ = m->size.x > 0 ? material->mainTextureScale.x / m->size.x : 0;
  } else if (auto* s = GetComponent<vp::SpriteRenderer>()) {
    // A sprite has no material to scroll; it only takes the drawing order.
    s->sortingOrder = OrderInLayer;
  }
}

void BGPrallax::Step() {
  if (!material) return;
  if (X) drift_.x = Wrap(drift_.x + speed);
  if (Y) drift_.y = Wrap(drift_.y + speed);
  Apply();
}

void BGPrallax::Update() {
  if (!material) return;
  clock_ += vp::Time::deltaTime();
  while (clock_ >= kStep - 1e-7) {
    clock_ -= kStep;
    Step();
  }
}

void BGPrallax::LateUpdate() {
  Apply();
}

void BGPrallax::Apply() {
  if (!material) return;
  float cam = 0;
  if (followCamera)
    if (vp::Camera* c = vp::Camera::main()) {
      CoverView(*c);
      float camX = c->transform().position().x;
      transform().SetPosition({camX, startY_});
      // Only the fraction matters; keeping it small keeps the offset precise on long runs.
      float t = camX * parallax * repeatsPerUnit_;
      cam = t - std::floor(t);
    }
  material->mainTextureOffset = {baseOffset_.x + drift_.x + cam, baseOffset_.y + drift_.y};
}

void BGPrallax::CoverView(const vp::Camera& cam) {
  if (!mesh_ || baseSize_.x <= 0 || baseSize_.y <= 0) return;
  constexpr float kMargin = 1.02f;  // a hair past the edges, so no seam shows at the border
  vp::Vec2 half = cam.halfExtents();
  // The layer keeps its height in the world; the view must fit inside it above and below.
  float camY = cam.transform().position().y;
  float reach = std::max(camY + half.y - startY_, startY_ - (camY - half.y));
  // Taller than the picture: scale it up whole about its centre (hills keep their shape).
  float k = 2 * reach > baseSize_.y ? 2 * reach * kMargin / baseSize_.y : 1.0f;
  float height = baseSize_.y * k;
  // Wider: more repeats of the texture, at the same repeats per metre.
  float width = std::max(baseSize_.x * k, 2 * half.x > baseSize_.x * k ? 2 * half.x * kMargin : 0.0f);
  mesh_->size = {width, height};
  material->mainTextureScale = {baseScale_.x * width / (baseSize_.x * k), baseScale_.y};
  repeatsPerUnit_ = material->mainTextureScale.x / width;
}
