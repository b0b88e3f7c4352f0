/*
 * Binds the shared upgrade tile to the power-up list of the catalogue, indexed by the enum value.
 * Saving and naming use that same value.
 */
#include "shop/BoxUpgrade_I.h"

#include "core/DataManager.h"
#include "platform/core/Fields.h"
#include "shop/PageShop.h"
#include "shop/ShopPurchase.h"

void BoxUpgrade_I::Serialize(vp::Fields& f) {
  f("itemType", type);
  BoxUpgrade::Serialize(f);
}

Shop_Upgrade_Items* BoxUpgrade_I::shop_Upgrade_Items() const {
  if (!DataManager::Instance) return nullptr;
  auto& list = DataManager::Instance->shopModel.shop_Upgrade_Items;
  const size_t i = static_cast<size_t>(type);
  return i < list.size() ? &list[i] : nullptr;
}

BoxUpgrade::Record BoxUpgrade_I::record() const {
  Record r;
  // These point into the live record, so the base class raises the real level through levelCurent.
  if (Shop_Upgrade_Items* s = shop_Upgrade_Items())
    r = {&s->levelCurent, &s->level_upgrade, &s->name, &s->Desc, &s->sprItem};
  return r;
}

int BoxUpgrade_I::DescNumber() const {
  // Worked out from the level alone, without the effect table: level 0 gives 12 and level 3 gives
  // 18.
  return 12 + 2 * level();
}

void BoxUpgrade_I::SaveLevel() const {
  ShopPurchase::SaveLevel(type);
}

std::string BoxUpgrade_I::TypeName() const {
  return EnumName(type);
}

void BoxUpgrade_I::NotifyTab() const {
  if (PageShop* p = PageShop::Instance) p->CheckNotif_I();
}
