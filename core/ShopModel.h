#pragma once
// The shop catalogue: consumables, power-up and ride upgrades, banana packs and specials. The
// record for enum value v stands at position v of its list. Pictures are kept as resource paths.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/core/Json.h"

struct Level_Upgrade {
  int costItem = 0;    // bananas to go from this level to the next
  int effectItem = 0;  // seconds, or surf speed in units per second, in force at this level
};

struct Shop_Item {
  std::string name;  // localisation keys: name, Desc
  std::string image;
  TypeItemBuy type = TypeItemBuy::Magnet;
  std::string Desc;
  int price = 0;
  int having = 0;  // live state: units owned
};

template <class TYPE>
struct Shop_Upgrade {
  static constexpr int kMaxLevel = 5;
  std::string name;
  std::string sprItem;  // may be empty
  TYPE type{};
  std::string Desc;                          // its text holds the placeholder "[?]"
  int levelCurent = 0;                       // live state, 0..5
  std::vector<Level_Upgrade> level_upgrade;  // entry L describes level L

  int cost() const { return entry().costItem; }
  int effect() const { return entry().effectItem; }

 private:
  // A level outside the table (bad data) reads the nearest entry rather than past the end.
  const Level_Upgrade& entry() const {
    static const Level_Upgrade none{};
    if (level_upgrade.empty()) return none;
    int i = levelCurent < 0 ? 0 : levelCurent;
    if (i >= static_cast<int>(level_upgrade.size())) i = static_cast<int>(level_upgrade.size()) - 1;
    return level_upgrade[static_cast<size_t>(i)];
  }
};
using Shop_Upgrade_Items = Shop_Upgrade<TYPE_ITEM_UPGRADE>;
using Shop_Upgrade_Object = Shop_Upgrade<TYPE_OBJECT_UPGRADE>;

struct BonusItem {
  TypeItemBuy type = TypeItemBuy::Magnet;
  int number = 0;
};

struct Shop_Pack {
  std::string name;
  std::string sprPack;
  TypeNormalPack type = TypeNormalPack::Mini;
  float pricePack = 0;
  float ValueClaim = 0;
  std::vector<BonusItem> List_bonusItem;
};

struct Shop_Special {
  std::string name;
  TypeSpecialPack type = TypeSpecialPack::LuckyCharm;
  std::string Desc;
  float priceSpecial = 0;
};

class ShopModel {
 public:
  static constexpr const char* kResource = "Catalogue/Shop";

  std::vector<Shop_Item> shop_Items;
  std::vector<Shop_Upgrade_Items> shop_Upgrade_Items;
  std::vector<Shop_Upgrade_Object> shop_Upgrade_Objects;
  std::vector<Shop_Pack> shop_Packs;
  std::vector<Shop_Special> shop_Specials;

  // Reads the catalogue asset. On a missing or malformed asset: logged, false, and the model
  // holds the full set of records (4, 4, 7, 7, 6) with zero prices and effects so that every
  // lookup by enum value still finds its record.
  bool Load(const std::string& resource = kResource);
  // Parses catalogue JSON; throws with a message on anything malformed.
  static ShopModel FromJson(const vp::Json& j);
  // True when every list has its record for each enum value, in order, and every upgrade has
  // its six level entries.
  bool Complete(std::string* why = nullptr) const;
  static ShopModel Empty();
};
