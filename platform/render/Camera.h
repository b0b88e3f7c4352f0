#pragma once
// Orthographic 2D camera: shows `orthographicSize` world units above and below its position
// (half the view height), follows its transform, and can shake. Screen points here are output
// pixels with the origin at the bottom-left, y up (UI and pointer positions use the same).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace vp {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.98f, 0.78f, 0.45f, 1};
  float depth = 0;  // the enabled camera with the lowest depth is the main one

  void Serialize(Fields& f) override;
  void LateUpdate() override;

  // Starts a shake of `amplitude` world units that fades out over `duration` seconds
  // (unscaled time, so it also runs while the game is paused).
  void Shake(float amplitude, float duration, float frequency = 22);
  bool shaking() const { return shakeLeft_ > 0; }
  Vec2 shakeOffset() const { return shakeOffset_; }

  // Output size in pixels this camera maps to (the render system's current size).
  Vec2 pixelSize() const;
  float pixelsPerUnit() const { return pixelSize().y / (2 * orthographicSize); }
  // Half extents of the visible world rectangle.
  Vec2 halfExtents() const;
  ViewTransform view() const;
  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  Rect visibleWorldRect() const;

  static Camera* main();

 private:
  float shakeAmplitude_ = 0, shakeDuration_ = 0, shakeLeft_ = 0, shakeFrequency_ = 22, shakePhase_ = 0;
  Vec2 shakeOffset_;
};

}  // namespace vp
