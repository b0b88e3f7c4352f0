#pragma once
// The local store's receipts, kept in the data folder (store/receipts.json) the way a store
// account keeps them apart from the app's own data: every confirmed purchase is written here
// before the game hears of it, pending until the game has granted it, then finished. A
// reinstall that keeps this file (a new data folder holding only it) can restore the
// non-consumables. Written atomically; a damaged file is set aside and logged.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vp {

struct Receipt {
  std::string transactionId;
  std::string productId;
  bool consumable = true;
  bool finished = false;
  std::string time;  // UTC, ISO 8601
};

class StoreReceipts {
 public:
  std::vector<Receipt> receipts;
  long nextNumber = 1;

  static std::filesystem::path File();
  // Reads the file (none: empty).
  static StoreReceipts Load();
  bool Save() const;
  // A new pending receipt with a fresh transaction id (not yet saved).
  Receipt& Add(const std::string& productId, bool consumable);
  Receipt* Find(const std::string& transactionId);
  bool Owns(const std::string& productId) const;
};

}  // namespace vp
