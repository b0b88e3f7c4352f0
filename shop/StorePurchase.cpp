#include "shop/StorePurchase.h"

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Text.h"
#include "shop/ShopPurchase.h"

namespace {
struct Saved {
  int coins;
  std::vector<int> items;
  bool flags[7];
};

bool* SpecialFlag(TypeSpecialPack t) {
  switch (t) {
    case TypeSpecialPack::LuckyCharm:
      return &Modules::luckyCharm;
    case TypeSpecialPack::GoldenBanana:
      return &Modules::goldenBanana;
    case TypeSpecialPack::RemoveAds:
      return &Modules::removeAds;
    case TypeSpecialPack::MegaSale:
      return &Modules::megaSale;
    case TypeSpecialPack::WaterBounce:
      return &Modules::waterBounce;
    case TypeSpecialPack::AirBounce:
      return &Modules::airBounce;
  }
  return nullptr;
}

void SaveAll() {
  SaveLoad::SaveTotalCoin();
  for (int i = 0; i < 4; ++i) ShopPurchase::SaveCount(static_cast<TypeItemBuy>(i));
  SaveLoad::SaveLuckyCharm();
  SaveLoad::SaveGoldenBanana();
  SaveLoad::SaveRemoveAds();
  SaveLoad::SaveMegaSale();
  SaveLoad::SaveWaterBounce();
  SaveLoad::SaveAirBounce();
  SaveLoad::SaveFirstRecharge();
}
}  // namespace

const std::vector<StorePurchase::Product>& StorePurchase::productIAP() {
  static const std::vector<Product> list = [] {
    std::vector<Product> l;
    for (int i = 0; i <= static_cast<int>(TypeNormalPack::ExtraHuge); ++i)
      l.push_back({EnumName(static_cast<TypeNormalPack>(i)), ProductId(static_cast<TypeNormalPack>(i))});
    for (int i = 0; i <= static_cast<int>(TypeSpecialPack::AirBounce); ++i)
      l.push_back({EnumName(static_cast<TypeSpecialPack>(i)), ProductId(static_cast<TypeSpecialPack>(i))});
    return l;
  }();
  return list;
}

std::string StorePurchase::ProductId(TypeNormalPack type) {
  static const char* ids[] = {"buy_1_minipack",       "buy_2_smallpack",      "buy_5_mediumpack",
                              "buy_10_largepack",     "buy_20_extralargpack", "buy_50_hugepack",
                              "buy_100_extrahugepack"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < 7 ? ids[i] : "";
}

std::string StorePurchase::ProductId(TypeSpecialPack type) {
  static const char* ids[] = {"buy_5_luckycharm", "buy_10_goldenbanana", "buy_1_removeads",
                              "buy_10_megasale",  "buy_5_waterbounce",   "buy_10_airbounce"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < 6 ? ids[i] : "";
}

bool StorePurchase::IsInitialized() {
  return vp::InAppStore::Get().IsInitialized();
}

bool StorePurchase::ShowPrice(const std::string& productName, vp::Text* price, std::string& productID) {
  for (const auto& p : productIAP()) {
    if (p.Name != productName) continue;
    productID = p.ID;
    if (!IsInitialized() || !price) return false;
    price->text = "???";
    const std::string text = LocalizedPrice(p.ID);
    if (text.empty()) return false;
    price->text = text;
    return true;
  }
  return false;
}

std::string StorePurchase::LocalizedPrice(const std::string& id) {
  return vp::InAppStore::Get().LocalizedPrice(id);
}

bool StorePurchase::BuyProductID(const std::string& id, std::function<void(vp::PurchaseOutcome, bool)> done) {
  if (DataManager::Instance) DataManager::Instance->IAPBuying = true;
  return vp::InAppStore::Get().Buy(id, [id, done](vp::PurchaseOutcome o) {
    if (DataManager::Instance) DataManager::Instance->IAPBuying = false;
    const bool granted = o == vp::PurchaseOutcome::Confirmed && Grant(id);
    if (done) done(o, granted);
  });
}

bool StorePurchase::Grant(const std::string& id) {
  DataManager* dm = DataManager::Instance;
  if (!dm) return false;
  ShopModel& shop = dm->shopModel;
  Saved before{Modules::totalCoin, {}, {}};
  for (auto& item : shop.shop_Items) before.items.push_back(item.having);
  for (int i = 0; i < 6; ++i) before.flags[i] = *SpecialFlag(static_cast<TypeSpecialPack>(i));
  before.flags[6] = Modules::firstRecharge;

  bool known = false;
  for (size_t i = 0; i < shop.shop_Packs.size(); ++i) {
    if (ProductId(static_cast<TypeNormalPack>(i)) != id) continue;
    known = true;
    const Shop_Pack& pack = shop.shop_Packs[i];
    Modules::totalCoin += static_cast<int>(pack.ValueClaim);
    for (const BonusItem& b : pack.List_bonusItem) {
      const size_t t = static_cast<size_t>(b.type);
      if (t < shop.shop_Items.size()) shop.shop_Items[t].having += b.number;
    }
    // The sale's pack comes with the lucky charm.
    if (dm->Special && static_cast<TypeNormalPack>(i) == TypeNormalPack::Medium) Modules::luckyCharm = true;
  }
  for (int i = 0; i < 6; ++i)
    if (ProductId(static_cast<TypeSpecialPack>(i)) == id)
      known = true, *SpecialFlag(static_cast<TypeSpecialPack>(i)) = true;
  if (!known) {
    vp::Log::Error("store: product ", id, " grants nothing here");
    return false;
  }
  Modules::firstRecharge = true;
  SaveLoadData::Batch batch;
  SaveAll();
  if (vp::PrefStore::Get().Save()) return true;
  vp::Log::Error("store: the grant of ", id, " could not be saved; it is taken back");
  Modules::totalCoin = before.coins;
  for (size_t i = 0; i < shop.shop_Items.size() && i < before.items.size(); ++i)
    shop.shop_Items[i].having = before.items[i];
  for (int i = 0; i < 6; ++i) *SpecialFlag(static_cast<TypeSpecialPack>(i)) = before.flags[i];
  Modules::firstRecharge = before.flags[6];
  SaveAll();
  return false;
}
