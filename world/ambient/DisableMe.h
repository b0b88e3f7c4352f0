#pragma once
// Hides its own object; for animation events and buttons.
#include "platform/core/Component.h"

class DisableMe : public vp::Component {
 public:
  void Awake() override;
  void DiasableMeNow();
};
