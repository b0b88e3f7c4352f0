/*
 * Binds the shared upgrade tile to the ride list of the catalogue, indexed by the enum value.
 * Saving and naming use that same value.
 */
#include "shop/BoxUpgrade_O.h"

#include "core/DataManager.h"
#include "platform/core/Fields.h"
#include "shop/PageShop.h"
#include "shop/ShopPurchase.h"

void BoxUpgrade_O::Serialize(vp::Fields& f) {
  f("itemType", type);
  BoxUpgrade::Serialize(f);
}

Shop_Upgrade_Object* BoxUpgrade_O::shop_Upgarade_Object() const {
  if (!DataManager::Instance) return nullptr;
  auto& list = DataManager::Instance->shopModel.shop_Upgrade_Objects;
  const size_t i = static_cast<size_t>(type);
  return i < list.size() ? &list[i] : nullptr;
}

BoxUpgrade::Record BoxUpgrade_O::record() const {
  // Starts with all pointers null and stays so when there is no record, which the base class tests
  // before using them.
  Record r;
  if (Shop_Upgrade_Object* s = shop_Upgarade_Object())
    r = {&s->levelCurent, &s->level_upgrade, &s->name, &s->Desc, &s->sprItem};
  return r;
}

int BoxUpgrade_O::DescNumber() const {
  // Read from the record's effect table at the current level, or 0 when the table is missing.
  return EffectAt(level());
}

void BoxUpgrade_O::SaveLevel() const {
  ShopPurchase::SaveLevel(type);
}

std::string BoxUpgrade_O::TypeName() const {
  return EnumName(type);
}

void BoxUpgrade_O::NotifyTab() const {
  if (PageShop* p = PageShop::Instance) p->CheckNotif_O();
}
