#include "platform/services/RewardedVideo.h"

#include "platform/core/Engine.h"
#include "platform/services/LocalRewardedVideo.h"

namespace vp {

RewardedVideo& RewardedVideo::Get() {
  if (installed_) return *installed_;
  return *Engine::Get().System<LocalRewardedVideo>();
}

}  // namespace vp
