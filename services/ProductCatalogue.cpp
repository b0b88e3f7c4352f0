/*
 * Turns the catalogue's JSON into product rows and pack grants, then answers lookups by linear
 * search. Get parses the resource on its first call and keeps the result for the life of the
 * program, so the pointers that lookups return into it stay valid. Parsing is all or nothing: one
 * bad row throws, the rows read so far are dropped and Get serves an empty catalogue.
 */
#include "services/ProductCatalogue.h"

#include <stdexcept>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace {
// Indexed by the numeric value of ModificationType, in both directions: TypeName reads a name by
// value and FromJson casts the index back. The order must match the enum, and the 7 in both places
// must match the length.
const char* const kTypeNames[] = {"Normal",   "LuckyCharm",  "GoldenBanana", "RemoveAds",
                                  "MegaSale", "WaterBounce", "AirBounce"};
}

std::string ProductCatalogue::TypeName(ModificationType t) {
  const int i = static_cast<int>(t);
  return i >= 0 && i < 7 ? kTypeNames[i] : "";
}

ProductCatalogue ProductCatalogue::FromJson(const std::string& text) {
  auto j = vp::TryParseJson(text);
  if (!j || !j->is_object()) throw std::runtime_error("not a JSON object");
  ProductCatalogue c;
  // at() throws when a key is missing, so both lists and the fields read this way are required;
  // those read with value() fall back to a default.
  for (const vp::Json& e : j->at("products")) {
    ProductIAP p;
    p.Name = e.at("Name").get<std::string>();
    p.ID = e.at("ID").get<std::string>();
    const std::string pt = e.at("productType").get<std::string>();
    if (pt == "Consumable")
      p.productType = vp::ProductType::Consumable;
    else if (pt == "NonConsumable")
      p.productType = vp::ProductType::NonConsumable;
    else if (pt == "Subscription")
      p.productType = vp::ProductType::Subscription;
    else
      throw std::runtime_error("product " + p.ID + ": productType \"" + pt + "\"");
    const std::string t = e.at("Type").get<std::string>();
    bool known = false;
    for (int i = 0; i < 7; ++i)
      if (t == kTypeNames[i]) p.Type = static_cast<ModificationType>(i), known = true;
    if (!known) throw std::runtime_error("product " + p.ID + ": Type \"" + t + "\"");
    p.Count = e.value("Count", 0);
    c.products.push_back(std::move(p));
  }
  for (const vp::Json& e : j->at("packGrants")) {
    PackGrant g;
    g.Count = e.at("Count").get<int>();
    g.bananas = e.at("bananas").get<int>();
    // The order fixes the slots of PackGrant::items: "Magnet" fills slot 0 and "Reborn" slot 3. An
    // item the row leaves out grants 0.
    const char* items[] = {"Magnet", "X2Banana", "Protect", "Reborn"};
    for (int i = 0; i < 4; ++i) g.items[i] = e.value(items[i], 0);
    g.label = e.value("label", std::string());
    if (g.bananas < 0)
      throw std::runtime_error("pack grant " + std::to_string(g.Count) + ": negative bananas");
    c.packGrants.push_back(std::move(g));
  }
  return c;
}

const ProductCatalogue& ProductCatalogue::Get() {
  // A failed load is kept too: later calls return the same empty catalogue without reading the
  // resource again.
  static const ProductCatalogue catalogue = [] {
    auto text = vp::Resources::LoadText(kResource);
    if (!text) return ProductCatalogue{};
    try {
      return FromJson(*text);
    } catch (const std::exception& e) {
      vp::Log::Error(kResource, ": ", e.what(), "; no product can be bought");
      return ProductCatalogue{};
    }
  }();
  return catalogue;
}

// The first match wins if an id is repeated; null means the id is unknown.
const ProductIAP* ProductCatalogue::ById(const std::string& id) const {
  for (const ProductIAP& p : products)
    if (p.ID == id) return &p;
  return nullptr;
}

const ProductIAP* ProductCatalogue::ByName(const std::string& name) const {
  for (const ProductIAP& p : products)
    if (p.Name == name) return &p;
  return nullptr;
}

// Matches the size exactly: with packs of 100 and 500, a count of 300 gives null rather than the
// nearest pack.
const PackGrant* ProductCatalogue::GrantFor(int count) const {
  for (const PackGrant& g : packGrants)
    if (g.Count == count) return &g;
  return nullptr;
}
