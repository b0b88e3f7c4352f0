#pragma once
// The local test store. Every purchase and restore is confirmed in an in-game dialog
// (LocalStoreDialog); `outcome` answers it by itself after `seconds` (confirm, cancel, fail)
// or, unset ("ask"), waits for the player's tap. A confirmed purchase is written to the
// receipts file (StoreReceipts) before the game hears of it and stays pending there until the
// game confirms it; pending ones are delivered again when the store next initialises.
// Settings come from "Config/LocalStore" ({"outcome": "ask"|"confirm"|"cancel"|"fail",
// "seconds", "ready", "prices": {id: text}, "titles": {id: text}}) and `--store FIELD=VALUE`
// flags (Override); tests change the fields.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/services/InAppStore.h"
#include "platform/services/LocalStoreDialog.h"
#include "platform/services/StoreReceipts.h"

namespace vp {

class LocalInAppStore : public EngineSystem, public InAppStore {
 public:
  std::optional<PurchaseOutcome> outcome;  // unset: the player answers
  double seconds = 0.5;
  bool ready = true;
  std::map<std::string, std::string> prices;
  std::map<std::string, std::string> titles;

  LocalInAppStore();
  static bool Override(const std::string& assignment);
  static void ClearOverrides();

  void Initialize(const std::vector<ProductDefinition>& products, const std::string& publicKey,
                  StoreListener* listener) override;
  bool IsInitialized() const override { return initialized_ && ready; }
  std::string LocalizedPrice(const std::string& productId) const override;
  bool IsAvailable(const std::string& productId) const override;
  bool InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& transactionId) override;
  void RestoreTransactions(std::function<void(bool ok)> done) override;
  bool HasReceipt(const std::string& productId) const override;
  std::vector<std::string> OwnedProducts() const override;
  void Update() override;

  // The dialog's buttons, as a tap would press them.
  void Answer(PurchaseOutcome o) { dialog_.Answer(o); }
  bool DialogOpen() const { return dialog_.open(); }
  int started() const { return started_; }
  const StoreReceipts& receipts() const { return receipts_; }
  // Forgets the listener (its owner is going away).
  void Detach(StoreListener* listener);

 private:
  void Apply(const std::string& field, const std::string& text);
  std::string Finish(const std::string& productId, PurchaseOutcome o);
  void Deliver(const Receipt& r, bool restored);
  bool Consumable(const std::string& productId) const;
  std::string Title(const std::string& productId) const;

  StoreListener* listener_ = nullptr;
  std::map<std::string, ProductType> products_;
  bool initialized_ = false;
  int started_ = 0;
  StoreReceipts receipts_;
  LocalStoreDialog dialog_;
};

}  // namespace vp
