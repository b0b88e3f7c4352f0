#pragma once
// A power-up button of the heads-up display: spends one magnet, x2 banana, shield or revival,
// or opens the in-run shop for it when none is left.
#include "core/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"

VP_ENUM_NAMES(TypeItemBuy, "Magnet", "X2Banana", "Protect", "Reborn")

class ButtonUseItem : public vp::Component, public vp::PointerHandler {
 public:
  TypeItemBuy itemType = TypeItemBuy::Magnet;
  vp::Handle<vp::GameObject> btnAdd;  // the add sign shown at a count of 0 (the page keeps it)

  void Serialize(vp::Fields& f) override;
  void Start() override;
  void OnPointerClick(vp::PointerEventData& e) override;

  // What a tap does.
  void Use();

 private:
  bool wiredToButton_ = false;
};
