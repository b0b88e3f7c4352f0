#pragma once
// The local test store: every purchase ends after `seconds` of real time with the outcome the
// setting chooses. Read once from "Config/LocalStore"
// ({"outcome": "confirm"|"cancel"|"fail", "seconds": 0.5, "ready": true, "prices": {id: text}});
// tests change the fields.
#include <functional>
#include <map>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/services/InAppStore.h"

namespace vp {

class LocalInAppStore : public EngineSystem, public InAppStore {
 public:
  PurchaseOutcome outcome = PurchaseOutcome::Confirmed;
  double seconds = 0.5;
  bool ready = true;
  std::map<std::string, std::string> prices;

  LocalInAppStore();
  bool IsInitialized() const override { return ready; }
  std::string LocalizedPrice(const std::string& productId) const override;
  bool Buy(const std::string& productId, std::function<void(PurchaseOutcome)> done) override;
  void Update() override;
  int started() const { return started_; }

 private:
  bool buying_ = false;
  double endsAt_ = 0;
  int started_ = 0;
  std::string product_;
  std::function<void(PurchaseOutcome)> done_;
};

}  // namespace vp
