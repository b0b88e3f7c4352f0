/*
 * Keeps purchases as a list in memory and converts it to and from a JSON file. Load returns an
 * empty list when there is no usable file, while Add and Find hand out receipts that the caller
 * can change in place. Such changes reach the disk only through Save, which writes the whole list.
 */
#include "platform/services/StoreReceipts.h"

#include <chrono>
#include <ctime>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/WallClock.h"

namespace vp {
namespace fs = std::filesystem;

fs::path StoreReceipts::File() {
  return Paths::DataDir() / "store" / "receipts.json";
}

StoreReceipts StoreReceipts::Load() {
  StoreReceipts r;
  const fs::path file = File();
  std::error_code ec;
  if (!fs::exists(file, ec)) return r;
  auto text = ReadFile(file, 16u << 20);
  std::optional<Json> j = text ? TryParseJson(*text) : std::nullopt;
  if (!j || !j->is_object() || !j->contains("receipts") || !(*j)["receipts"].is_array()) {
    // Moved away rather than left in place, because the next Save would overwrite its contents.
    const fs::path aside = file.string() + ".damaged";
    fs::rename(file, aside, ec);
    Log::Error("store receipts ", file.string(), " are unreadable; set aside as ", aside.string());
    return r;
  }
  // A missing counter leaves the default of 1, and a stored zero or negative one is raised to 1.
  if (auto n = j->find("next"); n != j->end() && n->is_number_integer())
    r.nextNumber = std::max(1L, n->get<long>());
  for (const Json& e : (*j)["receipts"]) {
    // One bad entry costs only itself; the rest of the list is still read.
    if (!e.is_object() || !e.contains("transaction") || !e["transaction"].is_string() ||
        !e.contains("product") || !e["product"].is_string()) {
      Log::Error("store receipts: an entry without transaction or product is skipped");
      continue;
    }
    Receipt x;
    x.transactionId = e["transaction"].get<std::string>();
    x.productId = e["product"].get<std::string>();
    x.consumable = e.value("consumable", true);
    // Only the exact word "finished" counts as done, so a missing or unknown state text leaves the
    // receipt pending.
    x.finished = e.value("state", std::string("pending")) == "finished";
    x.time = e.value("time", std::string());
    r.receipts.push_back(std::move(x));
  }
  return r;
}

bool StoreReceipts::Save() const {
  Json list = Json::array();
  for (const Receipt& x : receipts)
    list.push_back({{"transaction", x.transactionId},
                    {"product", x.productId},
                    {"consumable", x.consumable},
                    {"state", x.finished ? "finished" : "pending"},
                    {"time", x.time}});
  Json j = {{"version", 1}, {"next", nextNumber}, {"receipts", list}};
  std::error_code ec;
  // The error code is not checked here: if the folder cannot be made, the write below fails and is
  // reported.
  fs::create_directories(File().parent_path(), ec);
  if (WriteFileAtomic(File(), j.dump(1) + "\n")) return true;
  Log::Error("store receipts could not be written to ", File().string());
  return false;
}

Receipt& StoreReceipts::Add(const std::string& productId, bool consumable) {
  char id[32];
  // With nextNumber 42 the id is local-000042 and the counter moves to 43. Save stores the counter
  // too, so numbering continues after a restart.
  std::snprintf(id, sizeof id, "local-%06ld", nextNumber++);
  receipts.push_back({id, productId, consumable, false, UtcStamp()});
  // The reference points into the vector, so another Add may invalidate it, as it may a pointer
  // from Find.
  return receipts.back();
}

Receipt* StoreReceipts::Find(const std::string& transactionId) {
  for (Receipt& x : receipts)
    if (x.transactionId == transactionId) return &x;
  return nullptr;
}

bool StoreReceipts::Owns(const std::string& productId) const {
  // A pending non-consumable already counts as owned; consumables never do.
  for (const Receipt& x : receipts)
    if (x.productId == productId && !x.consumable) return true;
  return false;
}

}  // namespace vp
