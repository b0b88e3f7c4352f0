/*
 * Maps between world units and output pixels and applies a fading shake. Shake only stores the
 * parameters; LateUpdate turns them into shakeOffset_ each frame, and view and visibleWorldRect
 * add that offset to the transform's position, so point conversions shake along with the picture.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"

namespace vp {

void Camera::Serialize(Fields& f) {
  f("orthographicSize", orthographicSize)("backgroundColor", backgroundColor)("depth", depth);
}

void Camera::Shake(float amplitude, float duration, float frequency) {
  if (duration <= 0 || amplitude <= 0) return;
  // A stronger shake replaces a weaker one; a weaker one never cuts a big one short.
  float current = shakeLeft_ > 0 ? shakeAmplitude_ * (shakeLeft_ / shakeDuration_) : 0;
  // Compares with what is left of the running shake: amplitude 1 over 2 seconds with 0.5 left
  // counts as 0.25, so a new 0.3 takes over.
  if (amplitude < current) return;
  shakeAmplitude_ = amplitude;
  shakeDuration_ = shakeLeft_ = duration;
  shakeFrequency_ = frequency;
}

void Camera::LateUpdate() {
  if (shakeLeft_ <= 0) {
    shakeOffset_ = {};
    return;
  }
  float dt = Time::unscaledDeltaTime();
  shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
  shakePhase_ += dt * shakeFrequency_ * 2 * kPi;
  float k = shakeAmplitude_ * (shakeLeft_ / shakeDuration_);
  // The second axis runs at a different rate and phase, so the path is not a plain circle.
  shakeOffset_ = {k * std::sin(shakePhase_), k * std::cos(shakePhase_ * 1.37f + 0.6f)};
}

Vec2 Camera::pixelSize() const {
  if (Engine::Exists())
    if (auto* rs = Engine::Get().FindSystem<RenderSystem>()) return rs->screenSize();
  return {1280, 720};
}

Vec2 Camera::halfExtents() const {
  Vec2 s = pixelSize();
  // At 1280 by 720 and size 5 this gives about 8.89 by 5.
  return {orthographicSize * s.x / std::max(1.0f, s.y), orthographicSize};
}

ViewTransform Camera::view() const {
  ViewTransform v;
  v.size = pixelSize();
  v.center = transform().position() + shakeOffset_;
  // For a height of 720 and size 5, 72 pixels per unit; the floor avoids dividing by zero.
  v.pixelsPerUnit = v.size.y / (2 * std::max(0.01f, orthographicSize));
  return v;
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  ViewTransform v = view();
  Vec2 p = v.ToPixels(world);
  // The view counts y from the top, screen points from the bottom.
  return {p.x, v.size.y - p.y};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  ViewTransform v = view();
  return v.ToWorld({screen.x, v.size.y - screen.y});
}

Rect Camera::visibleWorldRect() const {
  Vec2 c = transform().position() + shakeOffset_;
  Vec2 h = halfExtents();
  return {c.x - h.x, c.y - h.y, 2 * h.x, 2 * h.y};
}

Camera* Camera::main() {
  if (!Engine::Exists()) return nullptr;
  Camera* best = nullptr;
  for (Camera* c : Engine::Get().FindObjectsOfType<Camera>())
    if (!best || c->depth < best->depth) best = c;
  return best;
}

}  // namespace vp
