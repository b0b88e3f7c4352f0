#pragma once
// The local main ad network: interstitials as full-screen overlays (LocalAdOverlay), one
// banner view drawn at the top or bottom of the screen, and native ads, all from the creatives
// in "Ads/Creatives", with fill, latency and errors from LocalAdSettings. Its rewarded video is
// the LocalRewardedVideo system. Ids given to it are kept, never logged.
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/LocalAdOverlay.h"
#include "platform/services/LocalAdSettings.h"

namespace vp {

class LocalAdNetwork : public EngineSystem, public AdNetwork {
 public:
  LocalAdSettings settings;

  LocalAdNetwork();
  void Initialize(const std::string& appId) override;
  bool IsInitialized() const override { return initialized_; }
  RewardedVideo& Rewarded() override;

  void LoadInterstitial(const std::string& unitId, AdEvents events) override;
  bool IsInterstitialLoaded() const override { return inter_.state == State::Loaded; }
  bool ShowInterstitial() override;
  bool IsInterstitialShowing() const override { return overlay_.open(); }
  void DestroyInterstitial() override;

  void ShowBanner(const std::string& unitId, BannerSize size, BannerPosition position,
                  AdEvents events) override;
  void HideBanner() override;
  bool IsBannerShowing() const override;

  void LoadNativeAd(const std::string& unitId, std::function<void(std::shared_ptr<NativeAd>)> loaded,
                    std::function<void(const std::string& reason)> failed) override;

  void Update() override;
  // The overlay's close button, as a tap would press it.
  void PressClose() { overlay_.Press(); }
  // Counts for tests and the trace.
  int interstitialsRequested() const { return interRequests_; }
  int interstitialsShown() const { return interShown_; }
  int bannersRequested() const { return bannerRequests_; }
  int nativeRequested() const { return nativeRequests_; }

 private:
  enum class State { Empty, Loading, Loaded, Failed };
  struct Pending {
    State state = State::Empty;
    double readyAt = 0;
    AdEvents events;
  };
  struct NativeLoad {
    double readyAt = 0;
    std::function<void(std::shared_ptr<NativeAd>)> loaded;
    std::function<void(const std::string&)> failed;
  };
  bool Draw(const AdKindSettings& k, std::string& why);
  void BuildBanner();

  bool initialized_ = false;
  Pending inter_;
  LocalAdOverlay overlay_;
  Pending banner_;
  BannerSize bannerSize_ = BannerSize::Banner;
  BannerPosition bannerPosition_ = BannerPosition::Top;
  Handle<GameObject> bannerView_;
  std::vector<NativeLoad> natives_;
  std::mt19937 rng_;
  int shownCount_ = 0, nativeCount_ = 1;
  int interRequests_ = 0, interShown_ = 0, bannerRequests_ = 0, nativeRequests_ = 0;
};

}  // namespace vp
