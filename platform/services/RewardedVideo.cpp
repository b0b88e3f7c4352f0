#include "platform/services/RewardedVideo.h"

#include "platform/services/AdNetwork.h"

namespace vp {

// The main ad network's video unless a separate one is installed.
RewardedVideo& RewardedVideo::Get() {
  if (installed_) return *installed_;
  return AdNetwork::Get().Rewarded();
}

}  // namespace vp
