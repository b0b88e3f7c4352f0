#pragma once
// The single bridge to the app store. At start it registers the game's products, then starts
// purchases on request and grants what a completed one pays: bananas and consumables for the
// banana packs, one permanent flag for each special. Every grant also sets the first-purchase
// flag. A grant is paid exactly once per store transaction: the store keeps the receipt
// pending until this side has saved the grant together with the transaction's id, so a stop
// at any moment neither loses a purchase nor pays it twice. The store's key is a setting
// ("Config/Purchaser"), never written to the log. Lives on the persistent manager object.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/services/InAppStore.h"
#include "services/ProductCatalogue.h"

class Purchaser : public vp::Component, public vp::StoreListener {
 public:
  static inline Purchaser* Instance = nullptr;
  static constexpr const char* kSettings = "Config/Purchaser";
  // The transactions granted so far (plain key of the preference store, newest last).
  static constexpr const char* kGrantedKey = "IAPGrantedTransactions";
  static constexpr size_t kGrantedKept = 64;

  std::string AndroidKey;
  std::vector<ProductIAP> productIAP;
  bool allowRetore = false;

  // How a purchase asked for here ended; granted is true once its grant is saved.
  using Done = std::function<void(vp::PurchaseOutcome, bool granted)>;

  ~Purchaser() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool IsInitialized() const;
  // False (and `done` never called) when the purchase could not be started.
  bool BuyProductID(const std::string& productId, Done done = {});
  void RestorePurchases();
  void RestoreIAP();
  bool Purchased(const std::string& id) const;
  void AutoBuy(vp::ProductType productType, int quantity);

  // Store callbacks.
  void OnInitialized() override;
  void OnInitializeFailed(const std::string& reason) override;
  vp::ProcessingResult ProcessPurchase(const vp::PurchaseRecord& purchase) override;
  void OnPurchaseFailed(const std::string& productId, vp::PurchaseFailureReason reason) override;

  // The grant operations; each sets the first-purchase flag too. Saved in one commit; false
  // (nothing changed) when the store refused it.
  static bool AddCoin(int number);
  static bool AddLuckyCharm();
  static bool AddGoldenBanana();
  static bool AddRemoveAds();
  static bool AddMegaSale();
  static bool AddWaterBounce();
  static bool AddAirBounce();
  // Grants what a product pays (by its catalogue row), and records `transactionId` with it when
  // given. False with nothing changed when the commit is refused or the product is unknown.
  static bool Grant(const std::string& productId, const std::string& transactionId = "");
  static bool WasGranted(const std::string& transactionId);
  // The number in a localised price text ("$4.99" -> 4.99, "4,99 €" -> 4.99; 0 when none).
  static double PriceNumber(const std::string& text);

 private:
  void InitializePurchasing();
  bool NeedsRestore() const;

  std::string waitingFor_;
  Done done_;
};
