/*
 * Answers id and price questions by joining the product catalogue, looked up by name, with the
 * platform store, asked by id; buying and granting pass straight to the purchaser.
 */
#include "shop/StorePurchase.h"

#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "services/ProductCatalogue.h"
#include "services/Purchaser.h"

const std::vector<StorePurchase::Product>& StorePurchase::productIAP() {
  // Built on the first call and kept, so later catalogue changes do not show here.
  static const std::vector<Product> list = [] {
    std::vector<Product> l;
    for (const ProductIAP& p : ProductCatalogue::Get().products) l.push_back({p.Name, p.ID});
    return l;
  }();
  return list;
}

namespace {
std::string IdOf(const std::string& name) {
  const ProductIAP* p = ProductCatalogue::Get().ByName(name);
  return p ? p->ID : "";
}
}  // namespace

std::string StorePurchase::ProductId(TypeNormalPack type) {
  return IdOf(EnumName(type));
}

std::string StorePurchase::ProductId(TypeSpecialPack type) {
  return IdOf(EnumName(type));
}

bool StorePurchase::IsInitialized() {
  return vp::InAppStore::Get().IsInitialized();
}

bool StorePurchase::ShowPrice(const std::string& productName, vp::Text* price, std::string& productID) {
  const ProductIAP* p = ProductCatalogue::Get().ByName(productName);
  if (!p) return false;
  // Set before the store check, so the caller has the id even when false comes back for a store
  // that is not ready.
  productID = p->ID;
  if (!IsInitialized() || !price) return false;
  // Stays on the tile when the store returns no price.
  price->text = "???";
  const std::string text = LocalizedPrice(p->ID);
  if (text.empty()) return false;
  price->text = text;
  return true;
}

std::string StorePurchase::LocalizedPrice(const std::string& id) {
  return vp::InAppStore::Get().LocalizedPrice(id);
}

bool StorePurchase::BuyProductID(const std::string& id, std::function<void(vp::PurchaseOutcome, bool)> done) {
  // On this path `done` is not called; the false return is the only answer.
  if (!Purchaser::Instance) {
    vp::Log::Error("store: no purchaser; ", id, " cannot be bought");
    return false;
  }
  return Purchaser::Instance->BuyProductID(id, std::move(done));
}

bool StorePurchase::Grant(const std::string& id) {
  return Purchaser::Grant(id);
}
