#include "world/background/BGPrallax.h"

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
      float camX = c->transform().position().x;
      transform().SetPosition({camX, startY_});
      // Only the fraction matters; keeping it small keeps the offset precise on long runs.
      float t = camX * parallax * repeatsPerUnit_;
      cam = t - std::floor(t);
    }
  material->mainTextureOffset = {baseOffset_.x + drift_.x + cam, baseOffset_.y + drift_.y};
}
