#pragma once
// The app store as the game sees it: products with localised prices, and a purchase that ends
// confirmed, cancelled or failed. A device build installs its store's adapter; until one is
// installed the engine's local test store (LocalInAppStore) answers.
#include <functional>
#include <string>

namespace vp {

enum class PurchaseOutcome { Confirmed, Cancelled, Failed };

class InAppStore {
 public:
  virtual ~InAppStore() = default;
  virtual bool IsInitialized() const = 0;
  // The localised price text of a product ("" when the store does not know it).
  virtual std::string LocalizedPrice(const std::string& productId) const = 0;
  // Starts a purchase; `done` runs once on the main loop with its outcome. False (and `done`
  // never called) when the store is not ready or a purchase is already running.
  virtual bool Buy(const std::string& productId, std::function<void(PurchaseOutcome)> done) = 0;

  static InAppStore& Get();
  static void Install(InAppStore* store) { installed_ = store; }

 private:
  static inline InAppStore* installed_ = nullptr;
};

}  // namespace vp
