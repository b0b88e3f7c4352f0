#pragma once
// The real game with the persistent managers and the local ad networks, for the ad tests: the
// menu (through Boot) or a level, frames of 1/60 s, and short local videos.
#include <functional>
#include <string>

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "menus/PageMenu.h"
#include "platform/core/Scene.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalRewardedVideo.h"
#include "platform/services/LocalVideoAdNetwork.h"
#include "play/PagePlay.h"
#include "services/AdMobManager.h"
#include "tests/play/PlayFixture.h"

class AdsFixture : public PlayFixture {
 public:
  void SetUp() override {
    PlayFixture::SetUp();
    Modules::removeAds = false;
    Modules::typeRewardVideo = type_RewardAds::None;
    Modules::pauseTimeSave = false;
    Modules::internetProbe = [] { return true; };
    main()->seconds = 1;
    second()->settings.seconds = 1;
    second()->settings.skipAfter = 0.5;
  }
  void TearDown() override {
    Modules::internetProbe = nullptr;
    Modules::removeAds = false;
    PlayFixture::TearDown();
  }
  vp::LocalRewardedVideo* main() { return engine().System<vp::LocalRewardedVideo>(); }
  vp::LocalVideoAdNetwork* second() { return engine().System<vp::LocalVideoAdNetwork>(); }
  vp::LocalAdNetwork* network() { return engine().System<vp::LocalAdNetwork>(); }
  // Only one of the two video networks has videos, so the manager's draw cannot pick the other.
  void OnlyNetwork(bool mainNetwork) {
    main()->fill = mainNetwork;
    second()->settings.fill = mainNetwork ? 0 : 1;
  }
  void Steps(double seconds) {
    const double end = engine().time().unscaledTime + seconds;
    while (engine().time().unscaledTime + 1e-9 < end) engine().Step(kFrame);
  }
  void Menu() {
    ASSERT_TRUE(engine().LoadSceneNow("Boot"));
    for (int i = 0; i < 120 && !PageMenu::Instance; ++i) engine().Step(kFrame);
    ASSERT_NE(PageMenu::Instance, nullptr);
    Steps(1);  // the first video and interstitial have loaded
  }
  void Run() {
    ASSERT_TRUE(StartRun(1, false, false));
    engine().Step(kFrame);
    page = PagePlay::Instance;
    ASSERT_NE(page, nullptr);
    PressIn(page->InfoMap, "BtnStartGame");
    Steps(1);
  }
  static bool Shown(const vp::Handle<vp::GameObject>& h) { return h && h->activeInHierarchy(); }
  PagePlay* page = nullptr;
};
