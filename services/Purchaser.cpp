/*
 * Carries a purchase from the request to a saved grant. BuyProductID remembers the product and the
 * caller's callback, the store later answers through ProcessPurchase or OnPurchaseFailed, and
 * Grant changes the counters and flags in Modules through Commit. Commit takes a snapshot first
 * and puts it back if the save is refused, so the balance and the transaction's mark succeed or
 * fail together. The value ProcessPurchase returns then tells the store whether the purchase is
 * finished or must stay pending.
 */
#include "services/Purchaser.h"

#include <sstream>

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/services/LocalInAppStore.h"
#include "platform/store/PrefStore.h"
#include "services/FacebookController.h"
#include "services/FirebaseManager.h"
#include "services/GoogleSeviceManager.h"
#include "shop/ShopPurchase.h"

namespace {

vp::PrefStore& Store() {
  return vp::PrefStore::Get();
}

// Splits the stored text at commas, skipping empty parts, so a missing key gives an empty list. An
// id must therefore contain no comma.
std::vector<std::string> GrantedList() {
  std::vector<std::string> out;
  std::stringstream in(Store().GetString(Purchaser::kGrantedKey, ""));
  for (std::string id; std::getline(in, id, ',');)
    if (!id.empty()) out.push_back(id);
  return out;
}

// Only changes the stored text; the Save in Commit makes it last, together with the grant it
// belongs to.
void AddGranted(const std::string& tx) {
  std::vector<std::string> list = GrantedList();
  list.push_back(tx);
  // Drops from the front, where the oldest ids are: with 64 kept, adding a 65th erases exactly the
  // first.
  if (list.size() > Purchaser::kGrantedKept) list.erase(list.begin(), list.end() - Purchaser::kGrantedKept);
  std::string text;
  for (const std::string& id : list) text += (text.empty() ? "" : ",") + id;
  Store().SetString(Purchaser::kGrantedKey, text);
}

// Returns a reference to the live counter, so callers can add to it or overwrite it. The index is
// the slot in PackGrant::items; values other than the first three cases end at the Reborn counter.
int& Item(int i) {
  switch (static_cast<TypeItemBuy>(i)) {
    case TypeItemBuy::Magnet:
      return Modules::totalMagnet();
    case TypeItemBuy::X2Banana:
      return Modules::total2XBanana();
    case TypeItemBuy::Protect:
      return Modules::totalProtect();
    case TypeItemBuy::Reborn:
      break;
  }
  return Modules::totalReborn();
}

// Points at the live flag of a special. Normal products have none and give null, which callers
// must check unless they have already ruled Normal out.
bool* Flag(ModificationType t) {
  switch (t) {
    case ModificationType::LuckyCharm:
      return &Modules::luckyCharm;
    case ModificationType::GoldenBanana:
      return &Modules::goldenBanana;
    case ModificationType::RemoveAds:
      return &Modules::removeAds;
    case ModificationType::MegaSale:
      return &Modules::megaSale;
    case ModificationType::WaterBounce:
      return &Modules::waterBounce;
    case ModificationType::AirBounce:
      return &Modules::airBounce;
    case ModificationType::Normal:
      break;
  }
  return nullptr;
}

// Everything a grant may change, to put back when its commit is refused.
struct Snapshot {
  int coins = 0;
  int items[4] = {0, 0, 0, 0};
  bool flags[7] = {};
  bool first = false;
  std::string granted;
  static Snapshot Take() {
    Snapshot s;
    s.coins = Modules::totalCoin;
    for (int i = 0; i < 4; ++i) s.items[i] = Item(i);
    // Starts at 1 because slot 0 is Normal, for which Flag returns null.
    for (int i = 1; i < 7; ++i) s.flags[i] = *Flag(static_cast<ModificationType>(i));
    s.first = Modules::firstRecharge;
    // The list of marks is part of the snapshot, so undoing a grant also removes its transaction
    // id. Otherwise a retry would be taken for one already paid.
    s.granted = Store().GetString(Purchaser::kGrantedKey, "");
    return s;
  }
  void Restore() const {
    Modules::totalCoin = coins;
    for (int i = 0; i < 4; ++i) Item(i) = items[i];
    for (int i = 1; i < 7; ++i) *Flag(static_cast<ModificationType>(i)) = flags[i];
    Modules::firstRecharge = first;
    Store().SetString(Purchaser::kGrantedKey, granted);
  }
};

// Writes the whole set that a Snapshot covers, apart from the marks, which go straight to the
// store. A new kind of grant has to be added both here and in Snapshot, or it would not be saved
// or undone.
void SaveAll() {
  SaveLoad::SaveTotalCoin();
  for (int i = 0; i < 4; ++i) ShopPurchase::SaveCount(static_cast<TypeItemBuy>(i));
  SaveLoad::SaveLuckyCharm();
  SaveLoad::SaveGoldenBanana();
  SaveLoad::SaveRemoveAds();
  SaveLoad::SaveMegaSale();
  SaveLoad::SaveWaterBounce();
  SaveLoad::SaveAirBounce();
  SaveLoad::SaveFirstRecharge();
}

// Applies `change` and commits it with everything else in one commit; on a refused commit
// memory and store go back to what they were.
bool Commit(const std::function<void()>& change, const std::string& what) {
  // Must be taken before firstRecharge and the change below, or Restore would bring back the new
  // values.
  const Snapshot before = Snapshot::Take();
  {
    // The batch ends with this block, so the rollback below runs after it is gone.
    SaveLoadData::Batch batch;
    Modules::firstRecharge = true;
    change();
    SaveAll();
    if (Store().Save()) return true;
  }
  vp::Log::Error("store: the grant of ", what, " could not be saved; nothing was granted");
  before.Restore();
  // Restore resets the counters and flags only in memory; this writes the old values over the new
  // ones SaveAll left in the store.
  SaveAll();
  return false;
}

// A pack's bananas and items by its size; other sizes grant nothing.
void ApplyPack(int number) {
  // A size with no row changes nothing, but the surrounding Commit still saves and reports
  // success.
  const PackGrant* g = ProductCatalogue::Get().GrantFor(number);
  if (!g) return;
  Modules::totalCoin += g->bananas;
  for (int i = 0; i < 4; ++i) Item(i) += g->items[i];
  // The special sale's pack comes with the lucky charm.
  if (number == 5000 && DataManager::Instance && DataManager::Instance->Special) Modules::luckyCharm = true;
}

// Called only after a successful Commit, so a refused grant is not reported as earned.
void LogPackEarn(int number) {
  if (const PackGrant* g = ProductCatalogue::Get().GrantFor(number))
    FirebaseManager::LogEventEarnBanana(g->label);
}

}  // namespace

Purchaser::~Purchaser() {
  if (Instance == this) Instance = nullptr;
}

void Purchaser::Awake() {
  // A second Purchaser leaves here without becoming Instance, and Start and OnDestroy then do
  // nothing for it either.
  if (Instance && Instance != this) return;
  Instance = this;
  if (gameObject()) vp::Engine::Get().DontDestroyOnLoad(gameObject());
  // Copied before Start, which registers these rows with the store.
  productIAP = ProductCatalogue::Get().products;
  if (auto text = vp::Resources::LoadText(kSettings)) {
    if (auto j = vp::ParseJson(*text, kSettings);
        j && j->is_object() && j->contains("AndroidKey") && (*j)["AndroidKey"].is_string())
      AndroidKey = (*j)["AndroidKey"].get<std::string>();
  }
}

void Purchaser::Start() {
  if (Instance != this) return;
  if (!IsInitialized()) InitializePurchasing();
  vp::Time::SetTargetFrameRate(60);
}

void Purchaser::OnDestroy() {
  if (Instance != this) return;
  if (auto* local = vp::Engine::Get().FindSystem<vp::LocalInAppStore>()) local->Detach(this);
}

void Purchaser::InitializePurchasing() {
  std::vector<vp::ProductDefinition> defs;
  for (const ProductIAP& p : productIAP) defs.push_back({p.ID, p.productType});
  vp::InAppStore::Get().Initialize(defs, AndroidKey, this);
}

bool Purchaser::IsInitialized() const {
  return vp::InAppStore::Get().IsInitialized();
}

void Purchaser::OnInitialized() {
  vp::Log::Info("store initialised");
  // A new install on an account that owns specials: bring them back.
  if (NeedsRestore()) RestorePurchases();
}

void Purchaser::OnInitializeFailed(const std::string& reason) {
  vp::Log::Info("OnInitializeFailed InitializationFailureReason:", reason);
}

// True when an owned product is a special whose flag is still off. Owned banana packs and ids not
// in the catalogue are passed over.
bool Purchaser::NeedsRestore() const {
  for (const std::string& id : vp::InAppStore::Get().OwnedProducts()) {
    const ProductIAP* p = ProductCatalogue::Get().ById(id);
    if (bool* f = p ? Flag(p->Type) : nullptr; f && !*f) return true;
  }
  return false;
}

// True means only that the purchase was started; the result comes later through the store
// callbacks.
bool Purchaser::BuyProductID(const std::string& productId, Done done) {
  if (DataManager::Instance) DataManager::Instance->IAPBuying = true;
  if (!IsInitialized()) {
    vp::Log::Info("BuyProductID FAIL. Not initialized.");
    return false;
  }
  vp::InAppStore& store = vp::InAppStore::Get();
  if (!store.IsAvailable(productId) || !store.InitiatePurchase(productId)) {
    vp::Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return false;
  }
  vp::Log::Info("Purchasing product asychronously: '", productId, "'");
  // Later answers are compared with this id, so an answer for some other product doesn't run the
  // caller's callback.
  waitingFor_ = productId;
  done_ = std::move(done);
  return true;
}

vp::ProcessingResult Purchaser::ProcessPurchase(const vp::PurchaseRecord& purchase) {
  const ProductIAP* entry = nullptr;
  for (const ProductIAP& p : productIAP)
    if (p.ID == purchase.productId) entry = &p;
  // Reports to the waiting caller, if this product is the one asked for. A purchase the store
  // delivers unasked is still granted, just without a callback.
  auto tell = [&](vp::PurchaseOutcome o, bool granted) {
    if (waitingFor_ != purchase.productId) return;
    waitingFor_.clear();
    // Both fields are cleared before the call, so a callback that starts another purchase can fill
    // them without having them wiped afterwards.
    Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(o, granted);
  };
  if (!entry) {
    vp::Log::Error("ProcessPurchase: product '", purchase.productId,
                   "' is not in the product list; nothing granted");
    tell(vp::PurchaseOutcome::Failed, false);
    return vp::ProcessingResult::Complete;
  }
  // Restoring brings back only specials; a banana pack is consumed, and granting it again would
  // pay twice.
  if (purchase.restored && entry->Type == ModificationType::Normal) return vp::ProcessingResult::Complete;
  if (!purchase.restored && WasGranted(purchase.transactionId)) {
    // Granted before the store heard back (a stop in between): finish it without paying again.
    vp::Trace::Event("purchase", {{"product", entry->ID}, {"granted", false}, {"why", "already granted"}});
    tell(vp::PurchaseOutcome::Confirmed, true);
    return vp::ProcessingResult::Complete;
  }
  // A restored purchase passes no transaction id, so no mark is added; setting its flag again is
  // harmless. If the save is refused, Pending keeps the purchase open with the store, and since
  // the rollback removed the mark, a later delivery can still be granted.
  if (!Grant(entry->ID, purchase.restored ? "" : purchase.transactionId)) {
    tell(vp::PurchaseOutcome::Confirmed, false);
    return vp::ProcessingResult::Pending;
  }
  vp::Trace::Event("purchase", {{"product", entry->ID}, {"granted", true}, {"restored", purchase.restored}});
  if (FacebookController* fc = FacebookController::Instance) {
    fc->LogFinishBuyPurchased(ProductCatalogue::TypeName(entry->Type), entry->Count);
    fc->LogPurchasedEvent(1, "", "", "USD", PriceNumber(vp::InAppStore::Get().LocalizedPrice(entry->ID)));
  }
  GoogleSeviceManager::UnlockAchivement(GoogleSeviceManager::Id("Achivement_MonkeyRich_Buy1PackInIAP"));
  tell(vp::PurchaseOutcome::Confirmed, true);
  return vp::ProcessingResult::Complete;
}

// The event and log are written for every failure; only a failure of the product being waited for
// goes on to the callback, with cancellation told apart from other reasons.
void Purchaser::OnPurchaseFailed(const std::string& productId, vp::PurchaseFailureReason reason) {
  if (FacebookController* fc = FacebookController::Instance) fc->LogCancerPurchaseEvent(productId, 1);
  vp::Log::Info("OnPurchaseFailed: FAIL. Product: '", productId,
                "', PurchaseFailureReason: ", vp::ReasonName(reason));
  vp::Trace::Event("purchase", {{"product", productId}, {"granted", false}, {"why", vp::ReasonName(reason)}});
  if (waitingFor_ != productId) return;
  waitingFor_.clear();
  Done done = std::move(done_);
  done_ = nullptr;
  if (done)
    done(reason == vp::PurchaseFailureReason::UserCancelled ? vp::PurchaseOutcome::Cancelled
                                                            : vp::PurchaseOutcome::Failed,
         false);
}

void Purchaser::RestorePurchases() {
  if (!IsInitialized()) {
    vp::Log::Info("RestorePurchases FAIL. Not initialized.");
    return;
  }
  vp::Log::Info("RestorePurchases started ...");
  // The callback grants nothing itself. It sets allowRetore, without which RestoreIAP returns at
  // once.
  vp::InAppStore::Get().RestoreTransactions([this](bool ok) {
    vp::Log::Info("RestorePurchases continuing: ", ok ? "True" : "False",
                  ". If no further messages, no purchases available to restore.");
    if (ok) allowRetore = true;
  });
}

void Purchaser::RestoreIAP() {
  if (!allowRetore) return;
  // Only what the store holds a receipt for comes back.
  for (const ProductIAP& p : productIAP)
    if (p.Type != ModificationType::Normal && Purchased(p.ID)) Grant(p.ID);
}

bool Purchaser::Purchased(const std::string& id) const {
  return vp::InAppStore::Get().HasReceipt(id);
}

// Takes the first match in list order, not the closest: for counts 500, 100 and a quantity of 50
// it buys the 500. Does nothing if no product is large enough.
void Purchaser::AutoBuy(vp::ProductType productType, int quantity) {
  for (const ProductIAP& p : productIAP)
    if (p.productType == productType && p.Count >= quantity) {
      BuyProductID(p.ID);
      return;
    }
}

bool Purchaser::WasGranted(const std::string& transactionId) {
  // A purchase without an id can't be recognised, so it counts as not granted.
  if (transactionId.empty()) return false;
  for (const std::string& id : GrantedList())
    if (id == transactionId) return true;
  return false;
}

// The number is a pack size looked up in the catalogue, not an amount of bananas. No transaction
// is marked here.
bool Purchaser::AddCoin(int number) {
  const bool ok = Commit([&] { ApplyPack(number); }, "pack " + std::to_string(number));
  if (ok) LogPackEarn(number);
  return ok;
}

// Each generated method turns on one flag through Commit; #T makes the flag's name the text for
// the error log.
#define VP_FLAG_GRANT(Fn, T)                                      \
  bool Purchaser::Fn() {                                          \
    return Commit([] { *Flag(ModificationType::T) = true; }, #T); \
  }
VP_FLAG_GRANT(AddLuckyCharm, LuckyCharm)
VP_FLAG_GRANT(AddGoldenBanana, GoldenBanana)
VP_FLAG_GRANT(AddRemoveAds, RemoveAds)
VP_FLAG_GRANT(AddMegaSale, MegaSale)
VP_FLAG_GRANT(AddWaterBounce, WaterBounce)
VP_FLAG_GRANT(AddAirBounce, AirBounce)
#undef VP_FLAG_GRANT

bool Purchaser::Grant(const std::string& productId, const std::string& transactionId) {
  // Reads the catalogue rather than productIAP, so this static method works without a Purchaser
  // object.
  const ProductIAP* p = ProductCatalogue::Get().ById(productId);
  if (!p) {
    vp::Log::Error("store: product ", productId, " grants nothing here");
    return false;
  }
  // The transaction's mark goes into the grant's own commit.
  std::function<void()> mark = [&] {
    if (!transactionId.empty()) AddGranted(transactionId);
  };
  if (p->Type == ModificationType::Normal) {
    const bool ok = Commit(
        [&] {
          // Runs inside the commit, after the snapshot, so the mark is saved or undone with the
          // bananas.
          mark();
          ApplyPack(p->Count);
        },
        productId);
    if (ok) LogPackEarn(p->Count);
    return ok;
  }
  return Commit(
      [&] {
        mark();
        *Flag(p->Type) = true;
      },
      productId);
}

// Skips everything before the first digit, then collects digits and one separator. "US$ 12.50/mo"
// gathers "12.50", stops at the slash and gives 12.5.
double Purchaser::PriceNumber(const std::string& text) {
  std::string digits;
  bool seenSep = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if ((c == '.' || c == ',') && !digits.empty() && !seenSep) {
      // A comma is stored as a point, the form std::stod is given here.
      digits += '.';
      seenSep = true;
    } else if (!digits.empty() && c != ' ') {
      break;
    }
  }
  // Drops a separator with no digits after it: "5.-" leaves "5." and becomes "5".
  if (!digits.empty() && digits.back() == '.') digits.pop_back();
  try {
    // stod throws on a number too large for a double; the catch turns that into 0.
    return digits.empty() ? 0 : std::stod(digits);
  } catch (...) {
    return 0;
  }
}
