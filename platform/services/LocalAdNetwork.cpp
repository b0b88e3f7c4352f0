/*
 * Simulates an ad network with timed requests. A load call only records its callbacks and a ready
 * time; Update() later decides through Draw() whether it fills, then calls loaded or failedToLoad.
 * The interstitial and the banner have one slot each, where a new request replaces the old, while
 * native requests queue side by side. Interstitials are shown through overlay_, which Update()
 * also drives, and banners are built as UI objects here.
 */
#include "platform/services/LocalAdNetwork.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/services/LocalAdUi.h"
#include "platform/services/LocalRewardedVideo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace vp {

// The generator is separate from the game's own and seeded from Random::seed(), so the same seed
// and the same order of requests give the same fills.
LocalAdNetwork::LocalAdNetwork()
    : settings(LocalAdSettings::Load()),
      rng_(static_cast<std::mt19937::result_type>(Random::seed() ^ 0xad5eedu)) {}

void LocalAdNetwork::Initialize(const std::string&) {
  initialized_ = true;
  Trace::Event("ad", {{"network", "main"}, {"initialized", true}});
}

RewardedVideo& LocalAdNetwork::Rewarded() {
  return *Engine::Get().System<LocalRewardedVideo>();
}

// A configured error fails every request with that text and uses no random number. Otherwise the
// draw lies in [0, 1): fill 1 always succeeds, 0 never does, and 0.25 does about one time in four.
// `why` is written only on failure.
bool LocalAdNetwork::Draw(const AdKindSettings& k, std::string& why) {
  if (!k.error.empty()) {
    why = k.error;
    return false;
  }
  if (std::uniform_real_distribution<double>(0, 1)(rng_) < k.fill) return true;
  why = "No fill";
  return false;
}

// --- interstitial ---

void LocalAdNetwork::LoadInterstitial(const std::string&, AdEvents events) {
  ++interRequests_;
  // Replaces the whole slot, so an earlier request still loading is dropped without a callback.
  // Asked for at 12.0 s with a latency of 1.5, it is answered by the first Update() at or after
  // 13.5 s.
  inter_ = {State::Loading, Time::realtimeSinceStartup() + settings.interstitial.latency, std::move(events)};
}

bool LocalAdNetwork::ShowInterstitial() {
  if (inter_.state != State::Loaded || overlay_.open()) return false;
  // A loaded ad can be shown once. The slot is emptied before the callbacks run, so a new load
  // started from one of them is kept.
  inter_.state = State::Empty;
  ++interShown_;
  // A copy, because the overlay outlives this slot: a later load or destroy replaces inter_ while
  // `closed` is still to come.
  AdEvents events = inter_.events;
  LocalAdOverlay::Hooks hooks;
  hooks.closed = [events](LocalAdOverlay::End) {
    if (events.closed) events.closed();
  };
  hooks.leftApplication = events.leftApplication;
  Trace::Event("ad", {{"kind", "interstitial"}, {"shown", true}});
  if (events.opening) events.opening();
  overlay_.Open("Advertisement", false, settings.CreativeFor(shownCount_++), settings.interstitial,
                std::move(hooks));
  return true;
}

void LocalAdNetwork::DestroyInterstitial() {
  // Clears only the load slot; an overlay already open is left alone and still reports its end.
  inter_ = {};
}

// --- banner ---

void LocalAdNetwork::ShowBanner(const std::string&, BannerSize size, BannerPosition position,
                                AdEvents events) {
  ++bannerRequests_;
  // Must come before the new request is stored, since HideBanner() would cancel a request that is
  // loading.
  HideBanner();
  bannerSize_ = size;
  bannerPosition_ = position;
  banner_ = {State::Loading, Time::realtimeSinceStartup() + settings.banner.latency, std::move(events)};
}

void LocalAdNetwork::HideBanner() {
  if (GameObject* v = bannerView_.Get()) Engine::Get().Destroy(v);
  bannerView_.Reset();
  // Cancels a pending load too, or Update() would bring up the banner after it was hidden.
  if (banner_.state == State::Loading) banner_.state = State::Empty;
}

bool LocalAdNetwork::IsBannerShowing() const {
  // Goes by the view, not the load state, so it is false while a banner is loading.
  return bannerView_.Get() != nullptr;
}

void LocalAdNetwork::BuildBanner() {
  const AdCreative& c = settings.CreativeFor(shownCount_++);
  GameObject* root = adui::MakeCanvas("LocalAdBanner", adui::kOverlayOrder - 1);
  bannerView_ = root;
  const bool medium = bannerSize_ == BannerSize::MediumRectangle;
  const Vec2 size = medium ? Vec2{600, 500} : Vec2{1280, 200};
  // The view is anchored to its screen edge and moved inward by half its height plus 10: a 200
  // high banner gets -110 at the top and 110 at the bottom, a 500 high one -260 and 260.
  const bool top = bannerPosition_ == BannerPosition::Top;
  GameObject* view = adui::MakeBox(root, "BannerView", {0.5f, top ? 1.0f : 0.0f}, size,
                                   {0, top ? -size.y / 2 - 10 : size.y / 2 + 10});
  adui::AddImage(view, {}, {0.98f, 0.95f, 0.86f, 1});
  // The wide banner falls back to the creative's main image when it has no banner picture.
  const std::string pic = medium ? c.image : (c.banner.empty() ? c.image : c.banner);
  adui::AddImage(adui::MakeBox(view, "Creative", {0.5f, 0.5f}, medium ? Vec2{560, 300} : Vec2{1240, 160},
                               medium ? Vec2{0, 70} : Vec2{0, 0}),
                 pic.empty() ? SpriteRef() : SpriteRef(pic), Color::White(), false);
  if (medium)
    adui::AddText(adui::MakeBox(view, "Headline", {0.5f, 0.5f}, {560, 80}, {0, -140}), c.headline, 44,
                  {0.17f, 0.11f, 0.08f, 1})
        ->outlineWidth = 0;
  adui::AddText(adui::MakeBox(view, "Badge", {0, 1}, {70, 40}, {40, -25}), "Ad", 30, {0.17f, 0.11f, 0.08f, 1})
      ->outlineWidth = 0;
  // The click listener keeps its own copies, so it does not depend on banner_, which the next
  // ShowBanner() overwrites.
  AdEvents events = banner_.events;
  const std::string url = c.url;
  Button* b = view->AddComponent<Button>();
  b->clickSound.clear();
  b->AddListener([events, url] {
    Trace::Event("ad", {{"kind", "banner"}, {"clicked", true}});
    if (events.opening) events.opening();
    if (!url.empty()) Application::OpenURL(url);
    if (events.leftApplication) events.leftApplication();
  });
}

// --- native ---

void LocalAdNetwork::LoadNativeAd(const std::string&, std::function<void(std::shared_ptr<NativeAd>)> loaded,
                                  std::function<void(const std::string&)> failed) {
  ++nativeRequests_;
  natives_.push_back(
      {Time::realtimeSinceStartup() + settings.native.latency, std::move(loaded), std::move(failed)});
}

void LocalAdNetwork::Update() {
  overlay_.Update();
  const double now = Time::realtimeSinceStartup();
  std::string why;
  if (inter_.state == State::Loading && now >= inter_.readyAt) {
    AdEvents& e = inter_.events;
    if (Draw(settings.interstitial, why)) {
      inter_.state = State::Loaded;
      if (e.loaded) e.loaded();
    } else {
      // Set before the callback, so a retry made inside it is not overwritten.
      inter_.state = State::Failed;
      Trace::Event("ad", {{"kind", "interstitial"}, {"failedToLoad", why}});
      // Runs a copy, because a handler that loads again replaces inter_ and the function stored in
      // it.
      if (auto f = e.failedToLoad) f(why);
    }
  }
  if (banner_.state == State::Loading && now >= banner_.readyAt) {
    if (Draw(settings.banner, why)) {
      banner_.state = State::Loaded;
      // Built before `loaded` is called, so the callback already finds the banner view in place.
      BuildBanner();
      if (banner_.events.loaded) banner_.events.loaded();
    } else {
      banner_.state = State::Failed;
      Trace::Event("ad", {{"kind", "banner"}, {"failedToLoad", why}});
      if (auto f = banner_.events.failedToLoad) f(why);
    }
  }
  // Due requests are moved out before any callback runs, since a callback may call LoadNativeAd()
  // and grow natives_ during the loop. Such a new request waits for a later Update(), even with no
  // latency.
  std::vector<NativeLoad> due;
  for (auto it = natives_.begin(); it != natives_.end();) {
    if (now >= it->readyAt) {
      due.push_back(std::move(*it));
      it = natives_.erase(it);
    } else {
      ++it;
    }
  }
  for (NativeLoad& n : due) {
    if (!Draw(settings.native, why)) {
      Trace::Event("ad", {{"kind", "native"}, {"failedToLoad", why}});
      if (n.failed) n.failed(why);
      continue;
    }
    const AdCreative& c = settings.CreativeFor(nativeCount_++);
    auto ad = std::make_shared<NativeAd>();
    ad->headline = c.headline;
    ad->callToAction = c.callToAction;
    ad->advertiser = c.advertiser;
    ad->icon = c.icon.empty() ? SpriteRef() : SpriteRef(c.icon);
    if (!c.image.empty()) ad->images.push_back(SpriteRef(c.image));
    ad->adChoicesLogo = c.logo.empty() ? SpriteRef() : SpriteRef(c.logo);
    const std::string url = c.url;
    // Captures only the url; holding the ad's own shared_ptr here would form a cycle and the ad
    // would never be freed.
    ad->click = [url] {
      Trace::Event("ad", {{"kind", "native"}, {"clicked", true}});
      if (!url.empty()) Application::OpenURL(url);
    };
    Trace::Event("ad", {{"kind", "native"}, {"loaded", true}});
    if (n.loaded) n.loaded(ad);
  }
}

}  // namespace vp
