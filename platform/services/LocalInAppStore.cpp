#include "platform/services/LocalInAppStore.h"

#include <algorithm>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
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
}  // namespace

LocalInAppStore::LocalInAppStore() {
  auto text = Resources::LoadText("Config/LocalStore");
  if (!text) return;
  Json j = Json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error("Config/LocalStore: not a JSON object; the local store keeps its defaults");
    return;
  }
  if (j.contains("outcome") && j["outcome"].is_string()) {
    const std::string o = j["outcome"].get<std::string>();
    if (o == "cancel")
      outcome = PurchaseOutcome::Cancelled;
    else if (o == "fail")
      outcome = PurchaseOutcome::Failed;
    else if (o != "confirm")
      Log::Error("Config/LocalStore: outcome \"", o, "\" is not confirm, cancel or fail; confirm is used");
  }
  if (j.contains("seconds") && j["seconds"].is_number()) seconds = std::max(0.0, j["seconds"].get<double>());
  if (j.contains("ready") && j["ready"].is_boolean()) ready = j["ready"].get<bool>();
  if (j.contains("prices") && j["prices"].is_object())
    for (auto& [id, price] : j["prices"].items())
      if (price.is_string()) prices[id] = price.get<std::string>();
}

std::string LocalInAppStore::LocalizedPrice(const std::string& productId) const {
  if (!ready) return "";
  auto it = prices.find(productId);
  return it == prices.end() ? "" : it->second;
}

bool LocalInAppStore::Buy(const std::string& productId, std::function<void(PurchaseOutcome)> done) {
  if (!ready || buying_ || prices.find(productId) == prices.end()) return false;
  buying_ = true;
  ++started_;
  product_ = productId;
  endsAt_ = Time::realtimeSinceStartup() + seconds;
  done_ = std::move(done);
  Trace::Event("store", {{"product", productId}, {"started", true}});
  return true;
}

void LocalInAppStore::Update() {
  if (!buying_ || Time::realtimeSinceStartup() < endsAt_) return;
  buying_ = false;
  Trace::Event("store", {{"product", product_}, {"outcome", OutcomeName(outcome)}});
  auto done = std::move(done_);
  done_ = nullptr;
  if (done) done(outcome);
}

}  // namespace vp
