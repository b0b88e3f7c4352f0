#pragma once
// Analytics that stay on the device: one JSON object per line in analytics.jsonl in the data
// folder ({"seq", "time", "event", "params"} or {"seq", "time", "property", "value"}). When the
// file would pass maxBytes it is moved to analytics.1.jsonl (older ones shift up to keep
// generations) and a new one starts, so the log never grows without bound.
#include <cstdint>
#include <filesystem>

#include "platform/services/Analytics.h"

namespace vp {

class LocalAnalytics : public Analytics {
 public:
  static constexpr const char* kFile = "analytics.jsonl";
  static constexpr std::uintmax_t kDefaultMaxBytes = 1 << 20;

  explicit LocalAnalytics(std::uintmax_t maxBytes = kDefaultMaxBytes, int generations = 3);

  void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
  bool collectionEnabled() const override { return enabled_; }
  void LogEvent(const std::string& name, const std::map<std::string, std::string>& params) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void ResetData() override;

  static std::filesystem::path LogPath();
  // analytics.<n>.jsonl, n from 1 (the most recent rotated file).
  static std::filesystem::path RotatedPath(int n);

 private:
  void Append(const std::string& line);
  void Rotate();
  std::uintmax_t maxBytes_;
  int generations_;
  bool enabled_ = false;
  std::int64_t seq_ = 0;
};

}  // namespace vp
