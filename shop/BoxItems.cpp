/*
 * Shows one catalogue item and sells single units of it for coins. The enum value is the index
 * into the shared catalogue, and the record is looked up again for each use, so the tile holds no
 * copy of the owned count. A purchase goes through ShopPurchase::Pay, and the page, analytics and
 * achievements hear of it only after the payment has gone through.
 */
#include "shop/BoxItems.h"

#include "core/DataManager.h"
#include "core/Modules.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/core/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/LocalText.h"
#include "services/FirebaseManager.h"
#include "services/GoogleID.h"
#include "services/GoogleSeviceManager.h"
#include "shop/PageShop.h"
#include "shop/ShopPurchase.h"

void BoxItems::Serialize(vp::Fields& f) {
  f("itemType", type)("txtTitle", txtTitle)("txtDesc", txtDesc)("txtHaving", txtHaving)("txtPrice", txtPrice)(
      "megaSale", megaSale)("imgItem", imgItem)("btnBuy", btnBuy);
}

void BoxItems::Awake() {
  // The divisor is read once: a mega sale bought while the shop is open counts from its next visit.
  if (Modules::megaSale) megaSale = 2;
  // Price divides by this, so a serialized zero or negative value is raised to 1 before CallStart
  // first uses it.
  if (megaSale < 1) megaSale = 1;
  CallStart();
  if (UIButton* b = btnBuy.Get()) b->SetUpEvent([this] { ActionBuy(); });
}

Shop_Item* BoxItems::shop_Item() const {
  if (!DataManager::Instance) return nullptr;
  auto& items = DataManager::Instance->shopModel.shop_Items;
  const size_t i = static_cast<size_t>(type);
  // A negative enum value turns into a huge size_t and fails this same bounds check.
  return i < items.size() ? &items[i] : nullptr;
}

int BoxItems::Price() const {
  const Shop_Item* r = shop_Item();
  // The result is cut to a whole number: a price of 25 with divisor 2 costs 12. A missing record
  // gives 0, but ActionBuy returns before it could sell at that price.
  return r ? r->price / megaSale : 0;
}

void BoxItems::CallStart() {
  const Shop_Item* r = shop_Item();
  if (!r) return;
  if (vp::Text* t = txtTitle.Get()) t->text = LocalText::Get(r->name);
  if (vp::Text* t = txtDesc.Get()) t->text = LocalText::Get(r->Desc);
  if (vp::Image* i = imgItem.Get(); i && !r->image.empty()) i->sprite = vp::SpriteRef(r->image);
  if (vp::Text* t = txtPrice.Get()) t->text = std::to_string(Price());
  UpdateText();
}

void BoxItems::UpdateText() {
  if (const Shop_Item* r = shop_Item())
    if (vp::Text* t = txtHaving.Get()) t->text = std::to_string(r->having);
}

void BoxItems::ActionBuy() {
  SoundController::PlayFX("click");
  Shop_Item* r = shop_Item();
  if (!r) return;
  const int p = Price();
  PageShop* page = PageShop::Instance;
  const TypeItemBuy t = type;
  // The first callback grants the unit and stores the count; the second is its exact reverse, for
  // a payment that has to be undone. They hold the record pointer and a copy of the type rather
  // than the tile, so the catalogue vector must not reallocate while Pay may still call them.
  const PurchaseResult result = ShopPurchase::Pay(
      p,
      [r, t] {
        ++r->having;
        ShopPurchase::SaveCount(t);
      },
      [r, t] {
        --r->having;
        ShopPurchase::SaveCount(t);
      });
  if (result == PurchaseResult::NotEnough) {
    if (page) page->ShowPopup_BuyCoins();
    return;
  }
  if (result == PurchaseResult::SaveFailed) {
    if (page) page->ShowMessage(ShopPurchase::FailText());
    return;
  }
  UpdateText();
  if (page) {
    page->SetListItem();
    page->Purchased();
  }
  FirebaseManager::LogEventSpentBanana("Shop_Item_" + EnumName(type));
  GoogleSeviceManager::IncrementAchivemnet(GoogleSeviceManager::Id(GoogleID::Achivement_iShoping_Buy5item),
                                           1);
  // The achievement advances by the discounted price actually paid, not by the list price.
  GoogleSeviceManager::IncrementAchivemnet(
      GoogleSeviceManager::Id(GoogleID::Achivement_iCostBanana_Use5000coins), p);
}
