/*
 * Loads and shows the game's ads and pays for watched videos. Awake picks the ad ids for the
 * platform and Start requests the first ads; later network events come back through the static
 * Instance, which reloads what was used up. Both video networks end in RewardAfterWatchVideo,
 * which pays by Modules::typeRewardVideo, so that value must be set before a video is shown.
 * Opening and Closed share one counter that holds the sound paused. Banana rewards pass through
 * two stored counters, and the first LateUpdate pays what an earlier run recorded but left unpaid.
 */
#include "services/AdMobManager.h"

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "menus/PageChapter.h"
#include "menus/PageMenu.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/VideoAdNetwork.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/BoxSaveMe.h"
#include "play/PagePlay.h"
#include "services/AdModBanner.h"
#include "services/FacebookController.h"
#include "services/FirebaseManager.h"
#include "shop/PopupDailyReward.h"
#include "shop/Spin.h"

namespace {

// The video journal: a watched 200-banana video is counted here before it is paid, and the
// payment moves the paid count up in the same commit as the bananas.
constexpr const char* kVideosRecorded = "AdVideoRewardsRecorded";
constexpr const char* kVideosPaid = "AdVideoRewardsPaid";
constexpr int kVideoBananas = 200;

vp::PrefStore& Store() {
  return vp::PrefStore::Get();
}

const char* KindName(type_RewardAds t) {
  switch (t) {
    case type_RewardAds::None:
      return "None";
    case type_RewardAds::Reborn:
      return "Reborn";
    case type_RewardAds::Goldx200:
      return "Goldx200";
    case type_RewardAds::spinMenu:
      return "spinMenu";
    case type_RewardAds::spinMainGame:
      return "spinMainGame";
    case type_RewardAds::dailyreward:
      return "dailyreward";
  }
  return "None";
}

void HidePauseBox() {
  if (PagePlay* page = PagePlay::Instance)
    if (vp::GameObject* box = page->boxPause.Get()) box->SetActive(false);
}

// Gives a reward only to a screen that is showing: an empty handle or an inactive object yields
// null, and the caller then skips it or falls back. The object itself is tried before its
// children.
template <typename T>
T* On(const vp::Handle<vp::GameObject>& h) {
  vp::GameObject* go = h.Get();
  if (!go || !go->activeInHierarchy()) return nullptr;
  if (T* t = go->GetComponent<T>()) return t;
  return go->GetComponentInChildren<T>();
}

// Pays `count` recorded videos' bananas with the paid mark in one commit.
bool PayVideos(int count, int paidTo) {
  // Both old values are kept so that a failed save can be undone completely.
  const int before = Modules::totalCoin, paidBefore = Store().GetInt(kVideosPaid, 0);
  {
    // The batch covers the bananas and the paid mark, so neither can be stored without the other.
    // It ends with this block, before the undo below runs.
    SaveLoadData::Batch batch;
    Modules::totalCoin += kVideoBananas * count;
    SaveLoad::SaveTotalCoin();
    Store().SetInt(kVideosPaid, paidTo);
    if (Store().Save()) return true;
  }
  vp::Log::Error("ads: the video reward could not be saved; it stays recorded and is paid at the next start");
  // Total and paid mark go back together. With the mark at its old value, recorded stays above
  // paid and the debt is still there for the next attempt.
  Modules::totalCoin = before;
  SaveLoad::SaveTotalCoin();
  Store().SetInt(kVideosPaid, paidBefore);
  return false;
}

}  // namespace

// A duplicate destroyed by Awake must not clear the pointer to the manager that stays.
AdMobManager::~AdMobManager() {
  if (Instance == this) Instance = nullptr;
}

void AdMobManager::ReadSettings() {
  auto text = vp::Resources::LoadText(kSettings);
  std::optional<vp::Json> j = text ? vp::ParseJson(*text, kSettings) : std::nullopt;
  if (!j || !j->is_object()) {
    vp::Log::Error(kSettings, ": missing or not an object; ads run without ids");
    return;
  }
  // A key that is absent or not a string leaves its field as it was, so one bad entry does not
  // affect the others.
  auto str = [&](const char* key, std::string& out) {
    if (j->contains(key) && (*j)[key].is_string()) out = (*j)[key].get<std::string>();
  };
  str("AppID", AppID);
  str("bannerAndroid", bannerAndroid), str("nativeAndroid", nativeAndroid), str("interAnroid", interAnroid),
      str("rewardAndroid", rewardAndroid);
  str("bannerIOS", bannerIOS), str("nativeIOS", nativeIOS), str("interIOS", interIOS),
      str("rewardIOS", rewardIOS);
  // The placeholder goes into gameId itself; Awake replaces it on iOS and Android, and other
  // platforms keep it.
  str("gameIdAndroid", gameIdAndroid), str("gameIdIOS", gameIdIOS), str("gameIdPlaceholder", gameId);
}

void AdMobManager::Awake() {
  ReadSettings();
  const vp::RuntimePlatform p = vp::Application::platform();
  if (p == vp::RuntimePlatform::IPhonePlayer)
    gameId = gameIdIOS;
  else if (p == vp::RuntimePlatform::Android)
    gameId = gameIdAndroid;
  vp::VideoAdNetwork::Get().Initialize(gameId, false);
  if (Instance && Instance != this) {
    vp::Engine::Get().Destroy(gameObject());
    return;
  }
  Instance = this;
  vp::Engine::Get().DontDestroyOnLoad(gameObject());
  vp::AdNetwork::Get().Initialize(AppID);
  // Every platform other than iPhone takes the Android ad ids here, unlike gameId, which has its
  // own placeholder.
  const bool ios = p == vp::RuntimePlatform::IPhonePlayer;
  bannerAdId = ios ? bannerIOS : bannerAndroid;
  interstitialAdId = ios ? interIOS : interAnroid;
  rewardVideoAdId = ios ? rewardIOS : rewardAndroid;
  nativeAdId = ios ? nativeIOS : nativeAndroid;
}

void AdMobManager::Start() {
  // A duplicate must not replace the shared callbacks or request ads a second time.
  if (Instance != this) return;
  // The hook looks Instance up when it is called instead of capturing this, so it does nothing
  // once the manager is gone.
  if (DataManager* dm = DataManager::Instance)
    dm->showInterstitial = [] {
      if (Instance) Instance->showInterstitial();
    };
  vp::RewardedVideo& video = vp::AdNetwork::Get().Rewarded();
  // Set before the first load below, so that a failure of that very load is already heard.
  video.SetLoadEvents({[] {},
                       [](const std::string&) {
                         // Failed to load: ask again at once.
                         if (Instance) Instance->loadRewardVideo();
                       }});
  loadRewardVideo();
  RequestNativeAd();
  loadInterstitial();
}

// --- rewarded video ---

void AdMobManager::loadRewardVideo() {
  // Offline, no request goes out, which also ends the repeated asking after a failed load.
  if (!Modules::HaveInternet()) return;
  vp::AdNetwork::Get().Rewarded().Load(rewardVideoAdId);
}

bool AdMobManager::VideoAdLoaded() const {
  return vp::AdNetwork::Get().Rewarded().IsLoaded();
}

// Returns false when nothing is loaded or the network refuses to show, which lets showRewardVideo
// try the other network. The result only says that a showing began; payment and clean-up follow in
// the events.
bool AdMobManager::ShowMainVideo() {
  vp::RewardedVideo& video = vp::AdNetwork::Get().Rewarded();
  if (!video.IsLoaded()) return false;
  vp::VideoEvents e;
  e.opening = [] {
    if (Instance) Instance->Opening("rewarded");
    if (FacebookController* fc = FacebookController::Instance) fc->LogAds_VideoRewarded("Video Rewarded", 1);
  };
  // Needs no Instance check, because the payment is static and uses no state of the manager.
  e.rewarded = [] { RewardAfterWatchVideo(); };
  e.closed = [](bool) {
    if (!Instance) return;
    Instance->loadRewardVideo();
    // Runs on every close, so the pause box also goes away when the video was left without a
    // reward.
    if (Modules::typeRewardVideo == type_RewardAds::spinMainGame) HidePauseBox();
    Instance->Closed();
  };
  return video.ShowVideo(std::move(e));
}

bool AdMobManager::ShowSecondVideo() {
  vp::VideoAdNetwork& net = vp::VideoAdNetwork::Get();
  if (!net.IsReady()) return false;
  // This network reports only a result, with no opening event, so the opening is counted before
  // Show. If Show refuses, the Closed call below takes it back.
  Opening("videoNetwork");
  const bool shown = net.Show([](vp::ShowResult r) {
    if (Instance) Instance->Closed();
    // A failed showing pays as a finished one does; only a skip pays nothing.
    if (r == vp::ShowResult::Finished || r == vp::ShowResult::Failed)
      RewardAfterWatchVideo();
    else
      vp::Trace::Event("ad_reward",
                       {{"kind", KindName(Modules::typeRewardVideo)}, {"paid", false}, {"why", "skipped"}});
  });
  if (!shown) Closed();
  return shown;
}

void AdMobManager::showRewardVideo() {
  bool shown;
  // The draw decides which network is asked first. The second is asked only if the first showed
  // nothing, so one request opens at most one video.
  if (vp::Random::Range(0, 2) == 1)
    shown = ShowMainVideo() || ShowSecondVideo();
  else
    shown = ShowSecondVideo() || ShowMainVideo();
  if (!shown) {
    vp::Log::Info("no rewarded video ready");
    vp::Trace::Event(
        "ad_reward",
        {{"kind", KindName(Modules::typeRewardVideo)}, {"paid", false}, {"why", "no video ready"}});
  }
}

void AdMobManager::Opening(const char* kind) {
  ++openAds_;
  Modules::pauseTimeSave = true;
  // Only the first of overlapping ads remembers the listener's state; a second would read the
  // pause set here and leave the sound off for good. Example: two openings take the count to 2,
  // the first close leaves 1 and silence, the second reaches 0 and restores the remembered state.
  if (openAds_ == 1) {
    listenerWasPaused_ = vp::AudioListener::pause();
    vp::AudioListener::SetPause(true);
  }
  vp::Trace::Event("ad_open", {{"kind", kind}});
}

void AdMobManager::Closed() {
  // A close without a counted opening is ignored, which keeps the count from going below zero.
  if (openAds_ == 0) return;
  if (--openAds_ > 0) return;
  Modules::pauseTimeSave = false;
  vp::AudioListener::SetPause(listenerWasPaused_);
}

void AdMobManager::PayRecordedVideoRewards() {
  // Example: recorded 7 and paid 6 means one video is owed, so 200 bananas are added and paid
  // becomes 7. Equal counts mean nothing is owed.
  const int recorded = Store().GetInt(kVideosRecorded, 0), paid = Store().GetInt(kVideosPaid, 0);
  if (recorded <= paid) return;
  vp::Log::Info("ads: paying ", recorded - paid, " video reward(s) recorded before the last stop");
  if (PayVideos(recorded - paid, recorded))
    vp::Trace::Event("ad_reward", {{"kind", "Goldx200"}, {"paid", true}, {"recovered", recorded - paid}});
}

void AdMobManager::RewardAfterWatchVideo() {
  const type_RewardAds kind = Modules::typeRewardVideo;
  vp::Log::Error("RewardAfterWatchVideo ", KindName(kind));
  vp::Trace::Event("ad_reward", {{"kind", KindName(kind)}, {"paid", kind != type_RewardAds::None}});
  PagePlay* page = PagePlay::Instance;
  PageMenu* menu = PageMenu::Instance;
  switch (kind) {
    case type_RewardAds::None:
      break;
    case type_RewardAds::Reborn:
      // Time is set to normal speed before the revival, so that it does not start in slowed time.
      vp::Time::SetTimeScale(1);
      FirebaseManager::LogEventContinue("Use Reborn with Watch Ads", (page ? page->numReborn : 0) + 1);
      if (page) {
        // An open save-me box handles the revival itself; without one the page revives the player
        // directly.
        if (BoxSaveMe* box = On<BoxSaveMe>(page->boxSaveMe))
          box->Revived();
        else
          page->RebornPlayer();
      }
      break;
    case type_RewardAds::Goldx200: {
      // Recorded first, then paid with its mark: a stop in between pays it at the next start.
      const int recorded = Store().GetInt(kVideosRecorded, 0) + 1;
      Store().SetInt(kVideosRecorded, recorded);
      if (!Store().Save()) {
        vp::Log::Error("ads: the watched video could not be recorded; nothing is paid");
        break;
      }
      // Pays the whole difference, not just this video, so earlier failed payments are caught up.
      // Example: recorded 5 and paid 3 pays two videos, 400 bananas, and sets paid to 5.
      if (PayVideos(recorded - Store().GetInt(kVideosPaid, 0), recorded))
        FirebaseManager::LogEventEarnBanana("Reward_Ads");
      if (menu) menu->UpdateCoin();
      if (PageChapter* chapter = PageChapter::Instance) chapter->UpdateItems();
      break;
    }
    case type_RewardAds::spinMenu:
      vp::Time::SetTimeScale(1);
      if (menu)
        if (Spin* s = On<Spin>(menu->Popup_LuckySpin)) s->GoSpin();
      break;
    case type_RewardAds::spinMainGame:
      HidePauseBox();
      if (page)
        if (Spin* s = On<Spin>(page->PopupSpin)) s->SetButtonAdsReward();
      // Almost zero but not quite: the run practically stands still while scaled time keeps
      // creeping forward.
      vp::Time::SetTimeScale(0.0001f);
      break;
    case type_RewardAds::dailyreward:
      if (menu)
        if (PopupDailyReward* p = On<PopupDailyReward>(menu->Popup_Dailyreward)) p->GetReward(2);
      break;
  }
}

// --- interstitial ---

void AdMobManager::loadInterstitial() {
  if (!Modules::HaveInternet()) return;
  // The events are handed over with the load, so each new request builds its own set;
  // showInterstitial later only triggers the showing, and the pause comes from the opening event.
  vp::AdEvents e;
  e.opening = [] {
    if (Instance) Instance->Opening("interstitial");
    if (FacebookController* fc = FacebookController::Instance)
      fc->LogAds_VideoFullAds("Ads full with long time < 5s ", 1);
  };
  e.closed = [] {
    if (!Instance) return;
    // The closed ad is used up, so the next one is requested at once to be ready for the next
    // showing.
    Instance->loadInterstitial();
    Instance->Closed();
  };
  e.failedToLoad = [](const std::string&) {
    if (Instance) Instance->loadInterstitial();
  };
  e.leftApplication = [] {
    if (FacebookController* fc = FacebookController::Instance)
      fc->LogEventWithName("Ads_LeaveTheApplication", 1);
  };
  vp::AdNetwork::Get().LoadInterstitial(interstitialAdId, std::move(e));
}

void AdMobManager::showInterstitial() {
  if (Modules::removeAds) {
    vp::Trace::Event("interstitial", {{"shown", false}, {"why", "remove ads bought"}});
    return;
  }
  vp::AdNetwork& net = vp::AdNetwork::Get();
  if (!net.IsInterstitialLoaded()) {
    vp::Trace::Event("interstitial", {{"shown", false}, {"why", "none loaded; requested one"}});
    // This call shows nothing; the requested ad serves a later one.
    loadInterstitial();
    return;
  }
  vp::Trace::Event("interstitial", {{"shown", net.ShowInterstitial()}});
}

void AdMobManager::ClearInterstitial() {
  vp::AdNetwork::Get().DestroyInterstitial();
}

// --- banner ---

void AdMobManager::showBannerAd() {
  if (Modules::removeAds || !Modules::HaveInternet()) return;
  vp::AdEvents e;
  // The retry goes through showBannerAd again, so buying the removal of ads or losing the
  // connection ends it.
  e.failedToLoad = [](const std::string&) {
    if (Instance) Instance->showBannerAd();
  };
  e.opening = [] {
    // An opened banner is logged as a click. Opening is not called, so a banner leaves sound and
    // time saving alone.
    if (FacebookController* fc = FacebookController::Instance) fc->LogEventWithName("Ads_Clicked_Baner", 1);
  };
  vp::AdNetwork::Get().ShowBanner(bannerAdId, vp::BannerSize::MediumRectangle, vp::BannerPosition::Top,
                                  std::move(e));
}

void AdMobManager::hideBannerAd() {
  vp::AdNetwork::Get().HideBanner();
}

// --- native ---

void AdMobManager::RequestNativeAd() {
  if (Modules::removeAds || !Modules::HaveInternet()) return;
  vp::AdNetwork::Get().LoadNativeAd(
      nativeAdId,
      [](std::shared_ptr<vp::NativeAd> ad) {
        if (!Instance) return;
        Instance->nativeAd = std::move(ad);
        // The flag hands the ad to LateUpdate, which fills the panel from it once.
        Instance->unifiedNativeAdLoaded = true;
      },
      [](const std::string&) {
        if (!Instance) return;
        Instance->unifiedNativeAdLoaded = false;
        Instance->RequestNativeAd();
      });
}

void AdMobManager::LateUpdate() {
  if (Instance != this) return;
  if (!recovered_) {
    // After every Start, so the saved state is loaded before anything is added to it.
    recovered_ = true;
    PayRecordedVideoRewards();
  }
  // Without a panel object the flag stays set, so a loaded ad waits until ObjectNative is
  // assigned.
  if (!unifiedNativeAdLoaded || !ObjectNative) return;
  unifiedNativeAdLoaded = false;
  SetBanerNative(ObjectNative->GetComponent<AdModBanner>());
}

void AdMobManager::SetBanerNative(AdModBanner* panel) {
  if (!panel || !nativeAd) return;
  const vp::NativeAd& ad = *nativeAd;
  if (vp::Image* i = panel->IconTexture.Get()) i->sprite = ad.icon;
  if (vp::Text* t = panel->HeadlineText.Get()) t->text = ad.headline;
  if (vp::Text* t = panel->ActionText.Get()) t->text = ad.callToAction;
  // Only the first image is used; an ad without images leaves the panel's present sprite in place.
  if (vp::Image* i = panel->ImageTextures.Get(); i && !ad.images.empty()) i->sprite = ad.images.front();
  if (vp::Image* i = panel->LogoTexture.Get()) i->sprite = ad.adChoicesLogo;
  // The casts give the mixed text and image pointers one common type for the list. Parts the panel
  // lacks are null and skipped; the panel as a whole is registered after them.
  for (vp::Component* c : {static_cast<vp::Component*>(panel->HeadlineText.Get()),
                           static_cast<vp::Component*>(panel->ActionText.Get()),
                           static_cast<vp::Component*>(panel->LogoTexture.Get())})
    if (c) vp::RegisterClickObject(nativeAd, c->gameObject());
  vp::RegisterClickObject(nativeAd, panel->gameObject());
  vp::Trace::Event("ad", {{"kind", "native"}, {"panel", panel->gameObject()->name()}});
}
