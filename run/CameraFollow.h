#pragma once
// Keeps the camera on the monkey horizontally, `offset` ahead of it; after the level end it glides
// to the end block so the monkey runs out of the picture.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class CameraFollow : public vp::Component {
 public:
  // The play scene's camera, for the actors that switch their art by what is in sight.
  static CameraFollow* Instance;

  vp::Vec2 offset{4, 0};  // only x is used: how far ahead of the monkey the camera centres
  float smoothTime = 1;
  float finishSmoothTime = 2;
  float finishOffset = 2;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  // The x the camera is heading for this step (NaN-free; returns the current x with no monkey).
  float TargetX() const;
  // The world x of the picture's edges as of the last physics step (false before the first).
  bool hasView() const { return hasView_; }
  float viewLeft() const { return viewLeft_; }
  float viewRight() const { return viewRight_; }

 private:
  bool InTutorial() const;
  void UpdateView();
  float velocity_ = 0;
  bool hasView_ = false;
  float viewLeft_ = 0, viewRight_ = 0;
};
