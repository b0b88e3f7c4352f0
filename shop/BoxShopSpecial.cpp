/*
 * Sells a one-time special for real money and hides its tile once the matching flag in Modules is
 * set. Awake fixes the product id, OnEnable resets and requests the price, and Start registers the
 * tile in the page's list, from which OnDestroy removes it. The purchase callback does not touch
 * the tile: it reports to the page and asks it to check the specials again.
 */
#include "shop/BoxShopSpecial.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/Modules.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Routine.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/RoutineWaits.h"
#include "platform/ui/Text.h"
#include "play/LocalText.h"
#include "shop/PageShop.h"
#include "shop/StorePurchase.h"

void BoxShopSpecial::Serialize(vp::Fields& f) {
  f("itemType", type)("txtTitle", txtTitle)("txtDesc", txtDesc)("txtPrice", txtPrice)("btnBuy", btnBuy)(
      "productID", productID);
}

const Shop_Special* BoxShopSpecial::shop_Special() const {
  if (!DataManager::Instance) return nullptr;
  const auto& list = DataManager::Instance->shopModel.shop_Specials;
  const size_t i = static_cast<size_t>(type);
  return i < list.size() ? &list[i] : nullptr;
}

std::string BoxShopSpecial::Name() const {
  return EnumName(type);
}

bool BoxShopSpecial::Owned() const {
  switch (type) {
    case TypeSpecialPack::LuckyCharm:
      return Modules::luckyCharm;
    case TypeSpecialPack::GoldenBanana:
      return Modules::goldenBanana;
    case TypeSpecialPack::RemoveAds:
      return Modules::removeAds;
    case TypeSpecialPack::MegaSale:
      return Modules::megaSale;
    case TypeSpecialPack::WaterBounce:
      return Modules::waterBounce;
    case TypeSpecialPack::AirBounce:
      return Modules::airBounce;
  }
  // Reached only by a value outside the listed specials, which counts as not owned and so stays
  // visible.
  return false;
}

void BoxShopSpecial::Awake() {
  // Set here because Awake runs before the first OnEnable, whose price request already passes the
  // id.
  productID = StorePurchase::ProductId(type);
  CheckActive();
}

void BoxShopSpecial::OnEnable() {
  // The placeholder returns on each enable, so an old price is not left on show while the store is
  // asked again.
  if (vp::Text* t = txtPrice.Get()) t->text = "???";
  CheckActive();
  ReloadCost();
}

void BoxShopSpecial::Start() {
  if (PageShop* page = PageShop::Instance) {
    auto& list = page->list_BoxShopScpecial;
    // The list holds raw pointers, and the search keeps a tile that is already there from being
    // entered twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  }
  if (const Shop_Special* s = shop_Special()) {
    if (vp::Text* t = txtTitle.Get()) t->text = LocalText::Get(s->name);
    if (vp::Text* t = txtDesc.Get()) t->text = LocalText::Get(s->Desc);
  }
  if (UIButton* b = btnBuy.Get()) b->SetUpEvent([this] { ActionBuy(); });
}

void BoxShopSpecial::OnDestroy() {
  // Without this the page would keep a pointer to a destroyed tile.
  if (PageShop* page = PageShop::Instance) std::erase(page->list_BoxShopScpecial, this);
}

void BoxShopSpecial::CheckActive() {
  // This only ever hides: a tile that is not owned is left as it is, not switched on.
  if (Owned()) gameObject()->SetActive(false);
}

void BoxShopSpecial::ReloadCost() {
  // One direct try comes first; the routine, which asks again each second, starts only if that
  // fails, and replaces any earlier one.
  if (UpdateData(Name())) return;
  retry_.Stop();
  retry_ = vp::StartRoutine(this, [this]() -> vp::Routine {
    while (!UpdateData(Name())) co_await vp::WaitForSecondsRealtime(1);
  });
}

bool BoxShopSpecial::UpdateData(const std::string& productName) {
  return StorePurchase::ShowPrice(productName, txtPrice.Get(), productID);
}

void BoxShopSpecial::ActionBuy() {
  // With no product id the click still plays its sound but starts no purchase.
  if (!productID.empty())
    StorePurchase::BuyProductID(productID, [](vp::PurchaseOutcome o, bool granted) {
      // Looked up when the store answers, since the player may have left the shop in the meantime;
      // with no page there is nobody to tell.
      PageShop* page = PageShop::Instance;
      if (!page) return;
      if (granted)
        page->Purchased();
      else if (o == vp::PurchaseOutcome::Failed)
        page->ShowMessage(LocalText::Get("STORE_PURCHASE_FAILED"));
      page->CheckShopSpecial();
    });
  SoundController::PlayFX("click");
}
