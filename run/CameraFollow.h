#pragma once
// Keeps the camera on the monkey horizontally, `offset` ahead of it; after the level end it glides
// to the end block so the monkey runs out of the picture.
//
// Framing by the window's shape (each off at 0 / below 0): the view is at least `minViewWidth`
// metres wide (a narrow window zooms out instead of cutting the track ahead), world y = 0 (the
// flat ground) sits `groundFromBottom` of the view's height above its bottom edge (the control
// buttons live in the band below it), and the monkey is held `monkeyFromLeft` metres from the
// left edge (replacing offset.x), so the wider the window the more track ahead it shows. While
// the monkey stands (the "Ready?" panel) the camera is put straight on its mark: no pan.
#include "platform/core/Component.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Math.h"

class CameraFollow : public vp::Component {
 public:
  // The play scene's camera, for the actors that switch their art by what is in sight.
  static inline vp::InstanceSlot<CameraFollow> Instance;  // one at a time (InstanceSlot.h)

  vp::Vec2 offset{4, 0};  // only x is used: how far ahead of the monkey the camera centres
  float smoothTime = 1;
  float finishSmoothTime = 2;
  float finishOffset = 2;
  float minViewWidth = 0;
  float groundFromBottom = -1;
  float monkeyFromLeft = 0;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  // The x the camera is heading for this step (NaN-free; returns the current x with no monkey).
  float TargetX() const;
  // The world x of the picture's edges as of the last physics step (false before the first).
  bool hasView() const { return hasView_; }
  float viewLeft() const { return viewLeft_; }
  float viewRight() const { return viewRight_; }
  // Sets the camera's size and height for the output's current shape.
  void Frame();

 private:
  bool InTutorial() const;
  void UpdateView();
  float AheadOfMonkey() const;
  float velocity_ = 0;
  float baseSize_ = 0;
  bool hasView_ = false;
  float viewLeft_ = 0, viewRight_ = 0;
};
