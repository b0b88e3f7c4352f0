#pragma once
// The main ad network as the game sees it: a rewarded video, one interstitial at a time, one
// banner view and native ads. Every event comes on the main loop. A device build installs the
// vendor's adapter; until one is installed the engine's local network (LocalAdNetwork) answers.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/NativeAd.h"
#include "platform/services/RewardedVideo.h"

namespace vp {

// Events of an interstitial or a banner view.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& reason)> failedToLoad;
  std::function<void()> opening;  // full screen shown / banner touched
  std::function<void()> closed;
  std::function<void()> leftApplication;  // the player followed the ad out of the game
};

enum class BannerSize { Banner, MediumRectangle };
enum class BannerPosition { Top, Bottom };

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  // Ids are settings of the title; implementations never write them to the log.
  virtual void Initialize(const std::string& appId) = 0;
  virtual bool IsInitialized() const = 0;

  virtual RewardedVideo& Rewarded() = 0;

  // A fresh interstitial for an ad unit, replacing any earlier one.
  virtual void LoadInterstitial(const std::string& unitId, AdEvents events) = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  // Shows the loaded interstitial; false when none is loaded.
  virtual bool ShowInterstitial() = 0;
  virtual bool IsInterstitialShowing() const = 0;
  virtual void DestroyInterstitial() = 0;

  // A banner view (replacing any earlier one) that shows itself once loaded.
  virtual void ShowBanner(const std::string& unitId, BannerSize size, BannerPosition position,
                          AdEvents events) = 0;
  virtual void HideBanner() = 0;
  virtual bool IsBannerShowing() const = 0;

  // One native ad for an ad unit.
  virtual void LoadNativeAd(const std::string& unitId, std::function<void(std::shared_ptr<NativeAd>)> loaded,
                            std::function<void(const std::string& reason)> failed) = 0;

  static AdNetwork& Get();
  static void Install(AdNetwork* network) { installed_ = network; }

 private:
  static inline AdNetwork* installed_ = nullptr;
};

}  // namespace vp
