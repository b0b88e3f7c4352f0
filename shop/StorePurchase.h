#pragma once
// What the shop's tiles call for real-money products: the product ids by pack and special,
// the price shown on a tile, and a purchase forwarded to the purchaser (which grants).
#include <functional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/services/InAppStore.h"

namespace vp {
class Text;
}

class StorePurchase {
 public:
  struct Product {
    std::string Name;  // the pack or special's enum name (Mini, LuckyCharm ...)
    std::string ID;    // the store product id
  };
  static const std::vector<Product>& productIAP();
  static std::string ProductId(TypeNormalPack type);
  static std::string ProductId(TypeSpecialPack type);

  static bool IsInitialized();
  // A tile's price: finds the product by name (its id goes into `productID`) and, once the store
  // knows it, writes its localised price into `price` ("???" meanwhile). True when shown.
  static bool ShowPrice(const std::string& productName, vp::Text* price, std::string& productID);
  // The store's localised price of a product ("" when not known yet).
  static std::string LocalizedPrice(const std::string& id);
  // Forwards a purchase; `done` (may be empty) hears how it ended, after any grant.
  static bool BuyProductID(const std::string& id,
                           std::function<void(vp::PurchaseOutcome, bool granted)> done = {});
  // Pays what a product grants (the purchaser's grant, in one guarded commit). False, with
  // nothing changed, when the store cannot be written or the product is unknown.
  static bool Grant(const std::string& id);
};
