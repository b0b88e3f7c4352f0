#pragma once
// The analytics service as the game sees it: events with text parameters and user properties.
// Nothing is collected until collection is enabled (the player's consent); while it is off every
// event and property is dropped on the spot, never queued. The local service (LocalAnalytics) is
// installed unless a device build installs the vendor's package behind the same interface.
#include <map>
#include <memory>
#include <string>

namespace vp {

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual bool collectionEnabled() const = 0;
  virtual void LogEvent(const std::string& name, const std::map<std::string, std::string>& params) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  // Forgets what was collected on this device.
  virtual void ResetData() = 0;

  static Analytics& Get();
  static void Install(std::unique_ptr<Analytics> service);
};

}  // namespace vp
