#pragma once
// A pop-up of the menus: each time it opens, its "Body" grows in from a little smaller, in real
// time (menus may be opened over a paused run).
#include "platform/core/Component.h"

class PopupPanel : public vp::Component {
 public:
  float fromScale = 0.85f;
  float seconds = 0.2f;

  void Serialize(vp::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
};
