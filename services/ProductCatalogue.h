#pragma once
// The store's product list and what each banana pack grants, read once from
// "Catalogue/Products". A missing or malformed catalogue is logged and leaves the list empty
// (nothing can be bought; nothing is granted on a guess).
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/services/InAppStore.h"

struct ProductIAP {
  std::string Name;
  std::string ID;
  vp::ProductType productType = vp::ProductType::Consumable;
  ModificationType Type = ModificationType::Normal;
  int Count = 0;
};

struct PackGrant {
  int Count = 0;
  int bananas = 0;
  int items[4] = {0, 0, 0, 0};  // by TypeItemBuy: Magnet, X2Banana, Protect, Reborn
  std::string label;
};

class ProductCatalogue {
 public:
  static constexpr const char* kResource = "Catalogue/Products";
  std::vector<ProductIAP> products;
  std::vector<PackGrant> packGrants;

  static const ProductCatalogue& Get();
  // Parses catalogue JSON; throws with a message on anything malformed.
  static ProductCatalogue FromJson(const std::string& text);
  const ProductIAP* ById(const std::string& id) const;
  const ProductIAP* ByName(const std::string& name) const;
  const PackGrant* GrantFor(int count) const;
  static std::string TypeName(ModificationType t);
};
