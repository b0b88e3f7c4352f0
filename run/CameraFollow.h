#pragma once
// Keeps the camera on the monkey horizontally; after the level end it glides to the end block so
// the monkey runs out of the picture.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class CameraFollow : public vp::Component {
 public:
  vp::Vec2 offset{4, 0};  // only x is used: how far ahead of the monkey the camera centres
  float smoothTime = 1;
  float finishSmoothTime = 2;
  float finishOffset = 2;

  void Serialize(vp::Fields& f) override;
  void FixedUpdate() override;
  // The x the camera is heading for this step (NaN-free; returns the current x with no monkey).
  float TargetX() const;

 private:
  bool InTutorial() const;
  float velocity_ = 0;
};
