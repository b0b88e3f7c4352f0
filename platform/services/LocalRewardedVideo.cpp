#include "platform/services/LocalRewardedVideo.h"

#include <algorithm>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

namespace vp {

LocalRewardedVideo::LocalRewardedVideo() {
  auto text = Resources::LoadText("Config/LocalAds");
  if (!text) return;
  Json j = Json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("rewardedVideo") || !j["rewardedVideo"].is_object()) {
    Log::Error(
        "Config/LocalAds: not a {\"rewardedVideo\": {...}} object; the local video keeps its defaults");
    return;
  }
  const Json& v = j["rewardedVideo"];
  if (v.contains("fill") && v["fill"].is_boolean()) fill = v["fill"].get<bool>();
  if (v.contains("pays") && v["pays"].is_boolean()) pays = v["pays"].get<bool>();
  if (v.contains("seconds") && v["seconds"].is_number()) seconds = std::max(0.0, v["seconds"].get<double>());
}

bool LocalRewardedVideo::Show(std::function<void(bool)> closed) {
  if (!IsLoaded()) return false;
  showing_ = true;
  endsAt_ = Time::realtimeSinceStartup() + seconds;
  closed_ = std::move(closed);
  ++shown_;
  Trace::Event("ad", {{"kind", "rewarded"}, {"shown", true}});
  return true;
}

void LocalRewardedVideo::Update() {
  if (!showing_ || Time::realtimeSinceStartup() < endsAt_) return;
  showing_ = false;
  if (pays) ++paid_;
  Trace::Event("ad", {{"kind", "rewarded"}, {"rewarded", pays}});
  auto closed = std::move(closed_);
  closed_ = nullptr;
  if (closed) closed(pays);
}

}  // namespace vp
