/*
 * Turns the shop catalogue's JSON into typed record lists that can be indexed by enum value. Load
 * drives the work: it reads the text, parses it, builds a separate model with FromJson and accepts
 * it only if Complete agrees. Any failure on the way replaces the model with Empty, whose zeroed
 * records meet the same rules on count and order. FromJson reports bad fields by throwing, while
 * Complete returns false with a reason.
 */
#include "core/ShopModel.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace {
// Reads a required enum field. count is exclusive, so with a count of 4 the values 0 to 3 pass and
// 4 throws; the check comes before the cast so that no record holds an unknown enum value.
template <class E>
E EnumAt(const vp::Json& j, const char* field, int count) {
  const int v = j.at(field).get<int>();
  if (v < 0 || v >= count) throw std::out_of_range(std::string(field) + " out of range");
  return static_cast<E>(v);
}

// An absent field reads as empty text, but one that is present and not a string still throws.
std::string Str(const vp::Json& j, const char* field) {
  return j.contains(field) ? j.at(field).get<std::string>() : std::string();
}

// Serves both upgrade lists, which differ only in their enum type. E appears in no parameter, so
// callers must name both template arguments.
template <class Rec, class E>
Rec UpgradeFromJson(const vp::Json& j, int count) {
  Rec r;
  r.name = Str(j, "name");
  r.sprItem = Str(j, "sprItem");
  r.type = EnumAt<E>(j, "type", count);
  r.Desc = Str(j, "Desc");
  r.levelCurent = j.value("levelCurent", 0);
  // Taking a reference to array_t throws when the field is not an array; looping over the JSON
  // value directly would also accept an object or a single value. The number of levels is left to
  // Complete.
  for (const auto& l : j.at("level_upgrade").get_ref<const vp::Json::array_t&>())
    r.level_upgrade.push_back({l.at("costItem").get<int>(), l.at("effectItem").get<int>()});
  return r;
}

// Appended piece by piece: GCC 12 misreads a chain of string + at -O2 (-Warray-bounds).
void Explain(std::string* why, const char* what, const char* middle, int n, const char* tail) {
  if (!why) return;
  why->assign(what);
  why->append(middle).append(std::to_string(n)).append(tail);
}

// Requires the record at position i to have type i, which lets callers index a list by enum value.
// Two swapped records fail at the first of them: if types 1 and 2 change places, record 1 is
// reported.
template <class List>
bool InOrder(const List& list, int count, const char* what, std::string* why) {
  if (static_cast<int>(list.size()) != count) {
    Explain(why, what, " must hold ", count, " records");
    return false;
  }
  for (int i = 0; i < count; ++i)
    if (static_cast<int>(list[static_cast<size_t>(i)].type) != i) {
      Explain(why, what, " record ", i, " has the wrong type");
      return false;
    }
  return true;
}
}  // namespace

// Records keep the order of the JSON and are not sorted or counted here, so a result is fit for
// lookup by enum value only once Complete has accepted it.
ShopModel ShopModel::FromJson(const vp::Json& j) {
  ShopModel m;
  for (const auto& e : j.at("shop_Items").get_ref<const vp::Json::array_t&>()) {
    Shop_Item it;
    it.name = Str(e, "name");
    it.image = Str(e, "image");
    it.type = EnumAt<TypeItemBuy>(e, "type", kTypeItemBuyCount);
    it.Desc = Str(e, "Desc");
    it.price = e.at("price").get<int>();
    it.having = e.value("having", 0);
    m.shop_Items.push_back(it);
  }
  for (const auto& e : j.at("shop_Upgrade_Items").get_ref<const vp::Json::array_t&>())
    m.shop_Upgrade_Items.push_back(
        UpgradeFromJson<Shop_Upgrade_Items, TYPE_ITEM_UPGRADE>(e, kTypeItemUpgradeCount));
  for (const auto& e : j.at("shop_Upgrade_Objects").get_ref<const vp::Json::array_t&>())
    m.shop_Upgrade_Objects.push_back(
        UpgradeFromJson<Shop_Upgrade_Object, TYPE_OBJECT_UPGRADE>(e, kTypeObjectUpgradeCount));
  for (const auto& e : j.at("shop_Packs").get_ref<const vp::Json::array_t&>()) {
    Shop_Pack p;
    p.name = Str(e, "name");
    p.sprPack = Str(e, "sprPack");
    p.type = EnumAt<TypeNormalPack>(e, "type", kTypeNormalPackCount);
    // The price may be left out and reads as 0, whereas ValueClaim is required and throws when
    // absent.
    p.pricePack = e.value("pricePack", 0.0f);
    p.ValueClaim = e.at("ValueClaim").get<float>();
    if (e.contains("List_bonusItem"))
      for (const auto& b : e.at("List_bonusItem").get_ref<const vp::Json::array_t&>())
        p.List_bonusItem.push_back(
            {EnumAt<TypeItemBuy>(b, "type", kTypeItemBuyCount), b.at("number").get<int>()});
    m.shop_Packs.push_back(p);
  }
  for (const auto& e : j.at("shop_Specials").get_ref<const vp::Json::array_t&>()) {
    Shop_Special s;
    s.name = Str(e, "name");
    s.type = EnumAt<TypeSpecialPack>(e, "type", kTypeSpecialPackCount);
    s.Desc = Str(e, "Desc");
    s.priceSpecial = e.value("priceSpecial", 0.0f);
    m.shop_Specials.push_back(s);
  }
  return m;
}

bool ShopModel::Complete(std::string* why) const {
  // The tests stop at the first failure, so why describes one problem even when several lists are
  // wrong.
  if (!InOrder(shop_Items, kTypeItemBuyCount, "shop_Items", why) ||
      !InOrder(shop_Upgrade_Items, kTypeItemUpgradeCount, "shop_Upgrade_Items", why) ||
      !InOrder(shop_Upgrade_Objects, kTypeObjectUpgradeCount, "shop_Upgrade_Objects", why) ||
      !InOrder(shop_Packs, kTypeNormalPackCount, "shop_Packs", why) ||
      !InOrder(shop_Specials, kTypeSpecialPackCount, "shop_Specials", why))
    return false;
  // Six entries cover levels 0 to 5, matching kMaxLevel. The parameter is generic because the two
  // upgrade lists hold different types.
  auto six = [&](const auto& list, const char* what) {
    for (const auto& r : list)
      if (r.level_upgrade.size() != 6) {
        if (why) why->assign(what).append(" records need six level entries");
        return false;
      }
    return true;
  };
  return six(shop_Upgrade_Items, "shop_Upgrade_Items") && six(shop_Upgrade_Objects, "shop_Upgrade_Objects");
}

// Each type is set from the loop index, since default records would all carry the same type and
// break the order rule.
ShopModel ShopModel::Empty() {
  ShopModel m;
  for (int i = 0; i < kTypeItemBuyCount; ++i) {
    Shop_Item it;
    it.type = static_cast<TypeItemBuy>(i);
    m.shop_Items.push_back(it);
  }
  for (int i = 0; i < kTypeItemUpgradeCount; ++i) {
    Shop_Upgrade_Items r;
    r.type = static_cast<TYPE_ITEM_UPGRADE>(i);
    // The new entries are value-initialised, so every level has cost 0 and effect 0.
    r.level_upgrade.resize(6);
    m.shop_Upgrade_Items.push_back(r);
  }
  for (int i = 0; i < kTypeObjectUpgradeCount; ++i) {
    Shop_Upgrade_Object r;
    r.type = static_cast<TYPE_OBJECT_UPGRADE>(i);
    r.level_upgrade.resize(6);
    m.shop_Upgrade_Objects.push_back(r);
  }
  for (int i = 0; i < kTypeNormalPackCount; ++i) {
    Shop_Pack p;
    p.type = static_cast<TypeNormalPack>(i);
    m.shop_Packs.push_back(p);
  }
  for (int i = 0; i < kTypeSpecialPackCount; ++i) {
    Shop_Special sp;
    sp.type = static_cast<TypeSpecialPack>(i);
    m.shop_Specials.push_back(sp);
  }
  return m;
}

bool ShopModel::Load(const std::string& resource) {
  // Replaces the whole model, including having and levelCurent, and returns false so that each
  // failing step can return its result directly.
  auto fallback = [&](const std::string& why) {
    vp::Log::Error("shop catalogue ", resource, ": ", why, "; the shop has no prices or effects");
    *this = Empty();
    return false;
  };
  auto text = vp::Resources::LoadText(resource);
  if (!text) return fallback("missing");
  auto json = vp::ParseJson(*text, resource);
  if (!json) return fallback("not JSON");
  // Parsing fills a local model, so an exception halfway through never leaves a partly filled
  // catalogue in this object.
  ShopModel m;
  try {
    m = FromJson(*json);
  } catch (const std::exception& e) {
    return fallback(e.what());
  }
  std::string why;
  // A catalogue that parses but lacks a record is rejected whole, not patched with empty records.
  if (!m.Complete(&why)) return fallback(why);
  *this = std::move(m);
  return true;
}
