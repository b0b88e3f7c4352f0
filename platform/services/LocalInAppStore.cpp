/*
 * Runs purchases and restores against a local receipts list, with an in-game dialog standing where
 * a platform's payment sheet would be. Initialize records the products and the listener, but the
 * store counts as initialised only after a later Update has seen `ready`; until then purchases and
 * restores are refused. InitiatePurchase opens the dialog, its answer goes to Finish, and Finish
 * saves a receipt before Deliver hands it to the listener. A receipt stays unfinished until
 * ConfirmPendingPurchase marks it, and Update delivers unfinished ones again after initialising.
 * Purchases and restores share one dialog, so only one can be in progress.
 */
#include "platform/services/LocalInAppStore.h"

#include <algorithm>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Trace.h"

namespace vp {

namespace {
const char* OutcomeName(PurchaseOutcome o) {
  switch (o) {
    case PurchaseOutcome::Confirmed:
      return "confirm";
    case PurchaseOutcome::Cancelled:
      return "cancel";
    case PurchaseOutcome::Failed:
      return "fail";
  }
  return "fail";
}

// Held in a function-local static so that it exists before any store does. The order of the flags
// is kept, so the last assignment to a field wins.
std::vector<std::pair<std::string, std::string>>& Overrides() {
  static std::vector<std::pair<std::string, std::string>> list;
  return list;
}
}  // namespace

// Every setting is optional, and one of the wrong JSON type is passed over, leaving the default.
// Inside prices and titles the same holds for each entry that is not a string.
LocalInAppStore::LocalInAppStore() {
  if (auto text = Resources::LoadText("Config/LocalStore")) {
    Json j = Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      Log::Error("Config/LocalStore: not a JSON object; the local store keeps its defaults");
    } else {
      if (j.contains("outcome") && j["outcome"].is_string())
        Apply("outcome", j["outcome"].get<std::string>());
      if (j.contains("seconds") && j["seconds"].is_number())
        seconds = std::max(0.0, j["seconds"].get<double>());
      if (j.contains("ready") && j["ready"].is_boolean()) ready = j["ready"].get<bool>();
      for (const char* key : {"prices", "titles"})
        if (j.contains(key) && j[key].is_object())
          for (auto& [id, v] : j[key].items())
            if (v.is_string()) (std::string(key) == "prices" ? prices : titles)[id] = v.get<std::string>();
    }
  }
  // Applied after the config file, so a flag beats the file. A store that already exists is not
  // touched by a later Override or ClearOverrides.
  for (auto& [field, value] : Overrides()) Apply(field, value);
}

// Text that cannot be used leaves the field as it was. "ask" clears `outcome` instead of setting a
// value, which is how the dialog learns to wait for the player.
void LocalInAppStore::Apply(const std::string& field, const std::string& text) {
  if (field == "outcome") {
    if (text == "ask")
      outcome.reset();
    else if (text == "confirm")
      outcome = PurchaseOutcome::Confirmed;
    else if (text == "cancel")
      outcome = PurchaseOutcome::Cancelled;
    else if (text == "fail")
      outcome = PurchaseOutcome::Failed;
    else
      Log::Error("local store: outcome \"", text, "\" is not ask, confirm, cancel or fail; kept");
  } else if (field == "seconds") {
    try {
      // stod reads a leading number and ignores the rest, so "2s" gives 2; a negative number
      // becomes 0, and text with no number at the front throws.
      seconds = std::max(0.0, std::stod(text));
    } catch (...) {
      Log::Error("local store: seconds \"", text, "\" is not a number");
    }
  } else if (field == "ready") {
    // Only the exact texts "false" and "0" turn the store off; anything else, even an empty value,
    // turns it on.
    ready = text != "false" && text != "0";
  } else {
    Log::Error("local store: no setting \"", field, "\"");
  }
}

// Only checks that there is an '=' and splits at the first one. An unknown field still returns
// true here and is reported by Apply when a store is constructed.
bool LocalInAppStore::Override(const std::string& assignment) {
  const auto eq = assignment.find('=');
  if (eq == std::string::npos) {
    Log::Error("--store ", assignment, ": expected FIELD=VALUE (outcome, seconds, ready)");
    return false;
  }
  Overrides().emplace_back(assignment.substr(0, eq), assignment.substr(eq + 1));
  return true;
}

void LocalInAppStore::ClearOverrides() {
  Overrides().clear();
}

// Reloads the receipts and drops `initialized_`, so the next Update with `ready` set calls
// OnInitialized and delivers pending purchases again, also on a repeated Initialize. For a
// duplicate product id the last type wins.
void LocalInAppStore::Initialize(const std::vector<ProductDefinition>& products, const std::string&,
                                 StoreListener* listener) {
  listener_ = listener;
  products_.clear();
  for (const ProductDefinition& p : products) products_[p.id] = p.type;
  receipts_ = StoreReceipts::Load();
  initialized_ = false;
}

// Another listener may have taken over through Initialize by now, so only the caller's own
// registration is cleared.
void LocalInAppStore::Detach(StoreListener* listener) {
  if (listener_ == listener) listener_ = nullptr;
}

// A product that was not passed to Initialize counts as consumable.
bool LocalInAppStore::Consumable(const std::string& id) const {
  auto it = products_.find(id);
  return it == products_.end() || it->second == ProductType::Consumable;
}

std::string LocalInAppStore::Title(const std::string& id) const {
  auto it = titles.find(id);
  return it == titles.end() ? id : it->second;
}

std::string LocalInAppStore::LocalizedPrice(const std::string& productId) const {
  if (!ready) return "";
  auto it = prices.find(productId);
  return it == prices.end() ? "" : it->second;
}

// A product needs both a definition and a price entry; without a price it cannot be bought.
bool LocalInAppStore::IsAvailable(const std::string& productId) const {
  return IsInitialized() && products_.count(productId) && prices.count(productId);
}

// Counts every receipt, consumable and unfinished ones included, unlike OwnedProducts, which
// leaves consumables out.
bool LocalInAppStore::HasReceipt(const std::string& productId) const {
  for (const Receipt& r : receipts_.receipts)
    if (r.productId == productId) return true;
  return false;
}

std::vector<std::string> LocalInAppStore::OwnedProducts() const {
  std::vector<std::string> out;
  for (const Receipt& r : receipts_.receipts)
    if (!r.consumable && std::find(out.begin(), out.end(), r.productId) == out.end())
      out.push_back(r.productId);
  return out;
}

// True means that the dialog has opened, not that anything was bought; the result reaches the
// listener later through Finish.
bool LocalInAppStore::InitiatePurchase(const std::string& productId) {
  if (!IsAvailable(productId) || dialog_.open()) return false;
  ++started_;
  Trace::Event("store", {{"product", productId}, {"started", true}});
  LocalStoreDialog::Request req;
  req.title = "Confirm purchase";
  req.item = Title(productId);
  req.detail = LocalizedPrice(productId) + (Consumable(productId) ? "" : " \xC2\xB7 yours to keep");
  req.confirm = "Buy";
  req.autoAnswer = outcome;
  req.autoSeconds = seconds;
  // The dialog still opens for an owned item, but confirming it ends in Finish as
  // DuplicateTransaction, with no second receipt.
  if (!Consumable(productId) && receipts_.Owns(productId)) {
    req.detail = "You already own this item";
    req.confirm = "OK";
  }
  dialog_.Open(req, [this, productId](PurchaseOutcome o) { return Finish(productId, o); });
  return true;
}

// The returned line goes back to the dialog. The listener hears of each failure here, and of a
// success through Deliver.
std::string LocalInAppStore::Finish(const std::string& productId, PurchaseOutcome o) {
  Trace::Event("store", {{"product", productId}, {"outcome", OutcomeName(o)}});
  auto fail = [&](PurchaseFailureReason why, const char* line) {
    if (listener_) listener_->OnPurchaseFailed(productId, why);
    return std::string(line);
  };
  if (o == PurchaseOutcome::Cancelled) return fail(PurchaseFailureReason::UserCancelled, "Cancelled");
  if (o == PurchaseOutcome::Failed) return fail(PurchaseFailureReason::PaymentDeclined, "Payment declined");
  if (!Consumable(productId) && receipts_.Owns(productId))
    return fail(PurchaseFailureReason::DuplicateTransaction, "Already owned: use Restore");
  // The receipt is on disk before anyone is told: a crash from here on cannot lose the purchase.
  Receipt r = receipts_.Add(productId, Consumable(productId));
  if (!receipts_.Save()) {
    // The receipt that could not be saved leaves memory too, or HasReceipt and OwnedProducts would
    // report a purchase that the listener was told had failed.
    receipts_.receipts.pop_back();
    return fail(PurchaseFailureReason::Unknown, "Payment failed: nothing was charged");
  }
  Deliver(r, false);
  return "Purchase complete";
}

// With no listener the receipt stays unfinished and is delivered by a later initialisation. A
// listener that does not answer Complete has to call ConfirmPendingPurchase itself.
void LocalInAppStore::Deliver(const Receipt& r, bool restored) {
  if (!listener_) return;
  const std::string tx = r.transactionId;
  if (listener_->ProcessPurchase({r.productId, tx, restored}) == ProcessingResult::Complete)
    ConfirmPendingPurchase(tx);
}

void LocalInAppStore::ConfirmPendingPurchase(const std::string& transactionId) {
  Receipt* r = receipts_.Find(transactionId);
  if (!r || r->finished) return;
  r->finished = true;
  receipts_.Save();
}

// When the store is not initialised or a dialog is open, `done` gets false before this returns;
// otherwise it is called from the dialog's answer. Confirming with nothing owned is still a
// success, with 0 items.
void LocalInAppStore::RestoreTransactions(std::function<void(bool)> done) {
  if (!IsInitialized() || dialog_.open()) {
    if (done) done(false);
    return;
  }
  const std::vector<std::string> owned = OwnedProducts();
  LocalStoreDialog::Request req;
  req.title = "Restore purchases";
  std::string names;
  for (const std::string& id : owned) names += (names.empty() ? "" : ", ") + Title(id);
  req.item = owned.empty() ? "No purchases to restore" : names;
  req.detail = std::to_string(owned.size()) + (owned.size() == 1 ? " item" : " items") +
               " \xC2\xB7 nothing is charged";
  req.confirm = "Restore";
  req.autoAnswer = outcome;
  req.autoSeconds = seconds;
  Trace::Event("store", {{"restore", "asked"}, {"owned", owned.size()}});
  dialog_.Open(req, [this, done](PurchaseOutcome o) {
    Trace::Event("store", {{"restore", OutcomeName(o)}});
    if (o != PurchaseOutcome::Confirmed) {
      if (done) done(false);
      return std::string(o == PurchaseOutcome::Cancelled ? "Cancelled" : "Restore failed");
    }
    int n = 0;
    // Each product is delivered once, from its first non-consumable receipt: receipts A, A, B give
    // two deliveries. The receipt is copied because the listener may change the list during
    // Deliver, and the break leaves that list before its iterator is used again.
    for (const std::string& id : OwnedProducts())
      for (const Receipt& r : receipts_.receipts)
        if (r.productId == id && !r.consumable) {
          Receipt copy = r;
          Deliver(copy, true);
          ++n;
          break;
        }
    if (done) done(true);
    return "Restored " + std::to_string(n) + (n == 1 ? " item" : " items");
  });
}

void LocalInAppStore::Update() {
  dialog_.Update();
  if (initialized_ || !listener_ || !ready) return;
  // Set before the listener is called, so that it can already query prices or start a purchase
  // from OnInitialized.
  initialized_ = true;
  Trace::Event("store", {{"initialized", true}});
  listener_->OnInitialized();
  // What was paid for but never granted (the app stopped in between) comes again.
  std::vector<Receipt> pending;
  // Copied out first, since Deliver can mark receipts finished and the listener may add new ones
  // while this list is being walked.
  for (const Receipt& r : receipts_.receipts)
    if (!r.finished) pending.push_back(r);
  for (const Receipt& r : pending) {
    Log::Info("store: the pending purchase of ", r.productId, " is delivered again");
    Trace::Event("store", {{"product", r.productId}, {"redelivered", true}});
    Deliver(r, false);
  }
}

}  // namespace vp
