#pragma once
// Shows where the monkey is while it is above the picture or behind the top row of the HUD (a
// spring bounce plus a double jump): `marker` (a UI object) is shown at the monkey's x, hung
// `markerFromTop` canvas units under the top edge, for as long as the monkey's head is higher on
// screen than `hiddenAbove` canvas units from the top. The camera itself only follows sideways,
// so the ground the monkey will land on stays where the player is watching it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class OffscreenMarker : public vp::Component {
 public:
  vp::Handle<vp::GameObject> marker;
  float hiddenAbove = 290;
  float markerFromTop = 360;

  void Serialize(vp::Fields& f) override;
  void Start() override;
  void LateUpdate() override;
  bool showing() const;
};
