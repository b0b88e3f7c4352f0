#pragma once
// The run is laid out for landscape. In a portrait window (taller than wide) `notice`, a
// full-screen "turn your device" panel on its own canvas above the HUD, is shown instead, and a
// run in progress is paused first, so turning back finds the pause box, not a lost run.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class PortraitNotice : public vp::Component {
 public:
  vp::Handle<vp::GameObject> notice;

  void Serialize(vp::Fields& f) override;
  void Start() override;
  void Update() override;
  static bool IsPortrait(float width, float height) { return height > width; }
};
