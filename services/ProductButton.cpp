/*
 * Keeps a price label in step with a store that may become ready after the button does. Enabling
 * the button tries once to fill in the price and, if that fails, starts a routine that tries again
 * until it works or the button is disabled. The same lookup fills productID, which a click hands
 * to Purchaser.
 */
#include "services/ProductButton.h"

#include "menus/SoundController.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/services/InAppStore.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/RoutineWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/Purchaser.h"

void ProductButton::Serialize(vp::Fields& f) {
  f("Name", Name)("price", price)("productID", productID);
}

void ProductButton::Start() {
  if (auto* b = gameObject()->GetComponent<vp::Button>()) b->AddListener([this] { OnClick(); });
}

void ProductButton::OnEnable() {
  ReloadCost();
}

void ProductButton::OnDisable() {
  retry_.Stop();
}

void ProductButton::ReloadCost() {
  if (UpdateData(Name)) return;
  retry_.Stop();
  retry_ = vp::StartRoutine(this, [this]() -> vp::Routine {
    // Waits before trying, because ReloadCost has just seen an attempt fail.
    do co_await vp::WaitForSecondsRealtime(1);
    while (!UpdateData(Name));
  });
}

bool ProductButton::UpdateData(const std::string& productName) {
  Purchaser* p = Purchaser::Instance;
  if (!p) return false;
  const ProductIAP* entry = nullptr;
  for (const ProductIAP& e : p->productIAP)
    if (e.Name == productName) {
      entry = &e;
      break;
    }
  if (!entry) return false;
  // Set before the store checks, so the id is known even while the price still can't be shown.
  productID = entry->ID;
  vp::Text* t = price.Get();
  if (!p->IsInitialized() || !t) return false;
  // Stays visible as a placeholder if the store returns an empty price and the method gives up
  // below.
  t->text = "????";
  const std::string text = vp::InAppStore::Get().LocalizedPrice(productID);
  if (text.empty()) return false;
  t->text = text;
  return true;
}

void ProductButton::OnClick() {
  if (Purchaser::Instance && !productID.empty()) Purchaser::Instance->BuyProductID(productID);
  SoundController::PlayFX("click");
}
