#pragma once
// The single owner of advertising. It drives the main ad network (banner, interstitial,
// rewarded video, native ads) and the second video-ad network through their platform
// interfaces; screens only call it. A rewarded video is asked for with what it pays already in
// Modules::typeRewardVideo, and the manager pays it itself (RewardAfterWatchVideo). Ad ids are
// settings ("Config/AdMob"), never written to the log. Lives on the persistent manager object.
#include <memory>
#include <string>

#include "core/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/services/NativeAd.h"

class AdModBanner;

class AdMobManager : public vp::Component {
 public:
  static inline AdMobManager* Instance = nullptr;
  static constexpr const char* kSettings = "Config/AdMob";

  std::string AppID;
  std::string bannerAndroid, nativeAndroid, interAnroid, rewardAndroid;
  std::string bannerIOS, nativeIOS, interIOS, rewardIOS;
  std::string bannerAdId, interstitialAdId, rewardVideoAdId, nativeAdId;
  std::string gameIdAndroid, gameIdIOS;
  std::string gameId;
  bool unifiedNativeAdLoaded = false;
  vp::Handle<vp::GameObject> ObjectNative;
  std::shared_ptr<vp::NativeAd> nativeAd;

  ~AdMobManager() override;
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  void showRewardVideo();
  bool VideoAdLoaded() const;
  void loadRewardVideo();
  void showInterstitial();
  void loadInterstitial();
  void RequestNativeAd();
  void SetBanerNative(AdModBanner* panel);
  void showBannerAd();
  void hideBannerAd();
  void ClearInterstitial();

  // Pays what Modules::typeRewardVideo says and tells the screen concerned.
  static void RewardAfterWatchVideo();
  // Bananas from videos recorded before a stop but not paid are paid now (start-up does it).
  static void PayRecordedVideoRewards();

 private:
  void ReadSettings();
  void Opening(const char* kind);
  void Closed();
  bool ShowMainVideo();
  bool ShowSecondVideo();

  bool recovered_ = false;
  bool listenerWasPaused_ = false;
  int openAds_ = 0;
};
