#pragma once
// The app store as the game sees it. The game registers its products and a listener; the store
// answers on the main loop. A completed purchase comes to ProcessPurchase with its
// transaction; the store keeps it pending (and delivers it again at the next start-up) until
// the game answers Complete, so a purchase that was paid is never lost to a crash. A restore
// delivers the owned non-consumables again, marked restored. A device build installs its
// store's adapter; until then the engine's local test store (LocalInAppStore) answers.
#include <functional>
#include <string>
#include <vector>

namespace vp {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class PurchaseOutcome { Confirmed, Cancelled, Failed };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};
const char* ReasonName(PurchaseFailureReason r);

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct PurchaseRecord {
  std::string productId;
  std::string transactionId;
  bool restored = false;
};

enum class ProcessingResult { Complete, Pending };

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  virtual ProcessingResult ProcessPurchase(const PurchaseRecord& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

class InAppStore {
 public:
  virtual ~InAppStore() = default;
  // Registers the products and the listener. The public key is a setting of the title; stores
  // never write it to the log.
  virtual void Initialize(const std::vector<ProductDefinition>& products, const std::string& publicKey,
                          StoreListener* listener) = 0;
  virtual bool IsInitialized() const = 0;
  // The localised price text of a product ("" when the store does not know it).
  virtual std::string LocalizedPrice(const std::string& productId) const = 0;
  // Known to the store and on sale.
  virtual bool IsAvailable(const std::string& productId) const = 0;
  // Starts a purchase; the listener hears how it ends. False when it cannot start.
  virtual bool InitiatePurchase(const std::string& productId) = 0;
  // The game has granted a pending purchase; the store may finish (consume) it.
  virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
  // Delivers the owned non-consumables again; `done(ok)` when the store has answered.
  virtual void RestoreTransactions(std::function<void(bool ok)> done) = 0;
  // The store holds a receipt for that product.
  virtual bool HasReceipt(const std::string& productId) const = 0;
  // Owned non-consumables, as a restore would deliver them.
  virtual std::vector<std::string> OwnedProducts() const = 0;

  static InAppStore& Get();
  static void Install(InAppStore* store) { installed_ = store; }

 private:
  static inline InAppStore* installed_ = nullptr;
};

}  // namespace vp
