#pragma once
// Draws the wheel's turn: UI pictures do not rotate, so the slot pictures (the children of
// `slots`, slot i first) ride round the centre at `radius` by the wheel object's rotation, slot i
// standing under the pointer (straight up) when the rotation is i x 360 / count degrees.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SpinWheel : public vp::Component {
 public:
  vp::Handle<vp::GameObject> wheel;  // the object the spin turns
  vp::Handle<vp::GameObject> slots;
  float radius = 250;

  void Serialize(vp::Fields& f) override;
  void Start() override { Place(); }
  void LateUpdate() override { Place(); }
  void Place();
};
