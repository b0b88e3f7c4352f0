/*
 * Takes bananas and hands over goods as one saved step, and maps item and upgrade kinds to the
 * SaveLoad call that stores each. Pay changes memory first, commits through the store, and rolls
 * both sides back if the commit fails; callers supply the goods as a grant and undo pair.
 */
#include "shop/ShopPurchase.h"

#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/store/PrefStore.h"
#include "play/LocalText.h"

PurchaseResult ShopPurchase::Pay(int price, const std::function<void()>& grant,
                                 const std::function<void()>& undo) {
  // A negative price would raise the balance when subtracted, so it is turned away together with
  // one that is too high. A price of 0 passes.
  if (price < 0 || Modules::totalCoin < price) return PurchaseResult::NotEnough;
  SaveLoadData::Batch batch;  // the balance and the goods reach the disk together
  Modules::totalCoin -= price;
  SaveLoad::SaveTotalCoin();
  if (grant) grant();
  if (vp::PrefStore::Get().Save()) {
    vp::Trace::Event("purchase", {{"price", price}, {"balance", Modules::totalCoin}});
    return PurchaseResult::Done;
  }
  vp::Log::Error("purchase of ", price, " bananas undone: the saved state could not be written");
  // With a balance of 1000 and a price of 300, memory went to 700 and returns to 1000 here. The
  // batch is still open, so these restoring writes are grouped too.
  Modules::totalCoin += price;
  if (undo) undo();
  // The store keeps the refused change pending; the old values go over it.
  SaveLoad::SaveTotalCoin();
  return PurchaseResult::SaveFailed;
}

// A grant or undo should call this after changing the count in memory, since it takes only the
// kind and no amount.
void ShopPurchase::SaveCount(TypeItemBuy type) {
  switch (type) {
    case TypeItemBuy::Magnet:
      return SaveLoad::SaveTotalMagnet();
    case TypeItemBuy::X2Banana:
      return SaveLoad::SaveTotal2XBanana();
    case TypeItemBuy::Protect:
      return SaveLoad::SaveTotalProtect();
    case TypeItemBuy::Reborn:
      return SaveLoad::SaveTotalReborn();
  }
}

void ShopPurchase::SaveLevel(TYPE_ITEM_UPGRADE type) {
  switch (type) {
    case TYPE_ITEM_UPGRADE::Magnet:
      return SaveLoad::SaveLevelMagnet();
    case TYPE_ITEM_UPGRADE::X2Banana:
      return SaveLoad::SaveLevel2XBanana();
    case TYPE_ITEM_UPGRADE::Protect:
      return SaveLoad::SaveLevelProtect();
    case TYPE_ITEM_UPGRADE::Suft:
      return SaveLoad::SaveLevelSuft();
  }
}

void ShopPurchase::SaveLevel(TYPE_OBJECT_UPGRADE type) {
  switch (type) {
    case TYPE_OBJECT_UPGRADE::Rhino:
      return SaveLoad::SaveLevelRhino();
    case TYPE_OBJECT_UPGRADE::Carpet:
      return SaveLoad::SaveLevelCarpet();
    case TYPE_OBJECT_UPGRADE::Boar:
      return SaveLoad::SaveLevelBoar();
    case TYPE_OBJECT_UPGRADE::Sketaboard:
      return SaveLoad::SaveLevelSkateboard();
    case TYPE_OBJECT_UPGRADE::Jetpack:
      return SaveLoad::SaveLevelJetpack();
    case TYPE_OBJECT_UPGRADE::Pogo:
      return SaveLoad::SaveLevelPogo();
    case TYPE_OBJECT_UPGRADE::Parachute:
      return;  // no saved key
  }
}

std::string ShopPurchase::FailText() {
  return LocalText::Get("SAVE_FAILED_NOTHING_TAKEN");
}
