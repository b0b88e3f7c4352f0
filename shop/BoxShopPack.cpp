/*
 * Shows a coin pack sold for real money and starts its purchase. The price comes from the store
 * and may not be ready, so a placeholder stands in while a routine keeps asking. Title, amount and
 * bonus slots come from the catalogue record that the enum value indexes. The purchase result
 * arrives later in a callback, which reports to whichever shop page exists by then.
 */
#include "shop/BoxShopPack.h"

#include <cmath>

#include "core/DataManager.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Routine.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/RoutineWaits.h"
#include "platform/ui/Text.h"
#include "play/LocalText.h"
#include "shop/PageShop.h"
#include "shop/StorePurchase.h"

void BoxShopPack::Serialize(vp::Fields& f) {
  f("itemType", type)("txtTitleName", txtTitleName)("txtBananaBonus", txtBananaBonus)("txtPrice", txtPrice)(
      "btnBuy", btnBuy)("ItemBonus", ItemBonus)("productID", productID);
}

const Shop_Pack* BoxShopPack::shop_Pack() const {
  if (!DataManager::Instance) return nullptr;
  const auto& list = DataManager::Instance->shopModel.shop_Packs;
  const size_t i = static_cast<size_t>(type);
  return i < list.size() ? &list[i] : nullptr;
}

std::string BoxShopPack::Name() const {
  return EnumName(type);
}

void BoxShopPack::Awake() {
  if (vp::Text* t = txtPrice.Get()) t->text = "???";
}

void BoxShopPack::OnEnable() {
  // Derived from the type on each enable, which replaces any serialized id before the price is
  // asked for.
  productID = StorePurchase::ProductId(type);
  ReloadCost();
}

void BoxShopPack::Start() {
  if (UIButton* b = btnBuy.Get()) b->SetUpEvent([this] { ActionBuy(); });
  if (const Shop_Pack* p = shop_Pack()) {
    if (vp::Text* t = txtTitleName.Get()) t->text = LocalText::Get(p->name);
    if (vp::Text* t = txtBananaBonus.Get()) {
      const double v = p->ValueClaim;
      // Whole amounts print without decimals, so 5000 shows as "5000"; a fraction takes the six
      // digits of to_string, so 2.5 shows as "2.500000".
      t->text = v == std::floor(v) ? std::to_string(static_cast<long long>(v)) : std::to_string(v);
    }
  }
  SetItemBonus();
}

void BoxShopPack::ReloadCost() {
  if (UpdateData(Name())) return;
  // A routine left from an earlier enable is stopped first, so a single loop polls for this tile.
  // None is started when the first try already succeeds.
  retry_.Stop();
  retry_ = vp::StartRoutine(this, [this]() -> vp::Routine {
    while (!UpdateData(Name())) co_await vp::WaitForSecondsRealtime(0.1f);
  });
}

bool BoxShopPack::UpdateData(const std::string& productName) {
  return StorePurchase::ShowPrice(productName, txtPrice.Get(), productID);
}

void BoxShopPack::SetItemBonus() {
  const Shop_Pack* p = shop_Pack();
  if (!p) return;
  // Stops at the shorter of the two lists; slots beyond the pack's bonuses keep the active state
  // they have in the scene.
  for (size_t i = 0; i < p->List_bonusItem.size() && i < ItemBonus.size(); ++i) {
    vp::GameObject* slot = ItemBonus[i].Get();
    if (!slot) continue;
    slot->SetActive(true);
    for (int c = 0; c < slot->transform().childCount() && c < 2; ++c)
      slot->transform().GetChild(c)->gameObject()->SetActive(true);
    // The second child carries the count text, so a slot with fewer children shows no number.
    if (slot->transform().childCount() > 1)
      if (auto* t = slot->transform().GetChild(1)->gameObject()->GetComponent<vp::Text>())
        t->text = "x" + std::to_string(p->List_bonusItem[i].number);
  }
}

void BoxShopPack::ActionBuy() {
  if (!productID.empty()) {
    // The callback captures nothing and looks the page up when it runs, because the tile or the
    // page may be gone before the store answers.
    StorePurchase::BuyProductID(productID, [](vp::PurchaseOutcome o, bool granted) {
      PageShop* page = PageShop::Instance;
      if (!page) return;
      if (granted)
        page->Purchased();
      else if (o == vp::PurchaseOutcome::Failed)
        page->ShowMessage(LocalText::Get("STORE_PURCHASE_FAILED"));
      else if (o == vp::PurchaseOutcome::Confirmed)
        page->ShowMessage(LocalText::Get("SAVE_FAILED_NOTHING_TAKEN"));
      page->CheckShopSpecial();
    });
  }
  // Runs at once on every click, even with an empty product id, and does not wait for the store;
  // the callback checks again once the outcome is known.
  if (PageShop* page = PageShop::Instance) page->CheckShopSpecial();
  SoundController::PlayFX("click");
}
