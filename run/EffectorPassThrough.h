#pragma once
// One-way platform that lets the monkey through while it flies (carpet, bird, jetpack), surfs or
// swings on vines. The monkey's drop takes the mask over by clearing resetMask.
#include "platform/core/Component.h"

namespace vp {
class PlatformEffector2D;
}

class EffectorPassThrough : public vp::Component {
 public:
  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void LateUpdate() override;

  // Layers "Player", "Skateboard" and "Transform", which fly through.
  static unsigned FlyingLayers();

  bool wasEnable = false;
  bool resetMask = true;

 private:
  vp::PlatformEffector2D* effector_ = nullptr;
};
