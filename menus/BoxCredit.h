#pragma once
// The credits box of the settings page.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class UIButton;

class BoxCredit : public vp::Component {
 public:
  vp::Handle<UIButton> btnConfirm;
  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void ButConfirmClick();
};
