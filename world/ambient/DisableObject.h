#pragma once
// Hides another object, set in the scene; for animation events and buttons.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

class DisableObject : public vp::Component {
 public:
  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void DisableObj();

  vp::Handle<vp::GameObject> obj;
};
