#pragma once
// One native ad as a network delivers it: the pieces a panel lays out itself. Touches on the
// objects registered with it (RegisterClickObject) count as clicks on the ad.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/AssetRefs.h"

namespace vp {

class GameObject;

struct NativeAd {
  std::string headline;
  std::string callToAction;
  std::string advertiser;
  SpriteRef icon;
  std::vector<SpriteRef> images;
  SpriteRef adChoicesLogo;
  // Runs when a registered object is touched (the network counts the click and follows it).
  std::function<void()> click;
  int clicks = 0;
};

// Makes touches on `go` count as clicks on `ad` (a NativeAdClick component on it).
void RegisterClickObject(const std::shared_ptr<NativeAd>& ad, GameObject* go);

}  // namespace vp
