// The ad manager on the local networks: what each reward kind pays and whom it tells, how a
// finished, skipped or failed video pays on each network, remove-ads, and the interstitial gate.
#include <gtest/gtest.h>

#include "menus/UIButton.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFinder.h"
#include "platform/ui/UISystem.h"
#include "play/BoxSaveMe.h"
#include "shop/PopupDailyReward.h"
#include "shop/Spin.h"
#include "tests/services/AdsFixture.h"

namespace {

class AdMobManagerTest : public AdsFixture {};

bool ButtonShown(const vp::Handle<UIButton>& b) {
  return b && b->gameObject()->activeInHierarchy();
}

// Every kind of reward, watched to the end on the main network: what it pays and what it
// tells the screen that asked.
TEST_F(AdMobManagerTest, EachRewardKindPaysAndTellsItsScreen) {
  struct Row {
    const char* name;
    type_RewardAds kind;
    bool inRun;
    std::function<void(AdMobManagerTest&)> prepare;
    std::function<void(AdMobManagerTest&, int coinsBefore)> check;
  };
  const std::vector<Row> rows = {
      {"None pays nothing", type_RewardAds::None, false, [](AdMobManagerTest&) {},
       [](AdMobManagerTest&, int before) {
         EXPECT_EQ(Modules::totalCoin, before);
         EXPECT_FLOAT_EQ(vp::Time::timeScale(), 1);
       }},
      {"Goldx200 pays 200 bananas, saved", type_RewardAds::Goldx200, false, [](AdMobManagerTest&) {},
       [](AdMobManagerTest&, int before) {
         EXPECT_EQ(Modules::totalCoin, before + 200);
         EXPECT_EQ(SaveLoad::LoadTotalCoin(), before + 200) << "on disk";
       }},
      {"spinMenu turns the menu's wheel", type_RewardAds::spinMenu, false,
       [](AdMobManagerTest&) {
         PageMenu::Instance->OpenPopup(PageMenu::Instance->Popup_LuckySpin);
         vp::Time::SetTimeScale(0.00001f);
       },
       [](AdMobManagerTest&, int) {
         Spin* s = PageMenu::Instance->Popup_LuckySpin->GetComponent<Spin>();
         EXPECT_EQ(s->spinsStarted(), 1);
         EXPECT_FLOAT_EQ(vp::Time::timeScale(), 1);
       }},
      {"dailyreward doubles the day's gift", type_RewardAds::dailyreward, false,
       [](AdMobManagerTest&) {
         PageMenu::Instance->OpenPopup(PageMenu::Instance->Popup_Dailyreward);
         PageMenu::Instance->Popup_Dailyreward->GetComponent<PopupDailyReward>()->ActionShowGift();
       },
       [](AdMobManagerTest&, int before) {
         EXPECT_EQ(Modules::totalCoin, before + 2 * 50) << "day 1: 50 bananas, twice";
       }},
      {"Reborn revives the monkey", type_RewardAds::Reborn, true,
       [](AdMobManagerTest& t) {
         t.page->ShowSaveLevel();
         ASSERT_TRUE(Shown(t.page->boxSaveMe));
       },
       [](AdMobManagerTest& t, int) {
         EXPECT_EQ(t.page->phase(), RunPhase::Running);
         EXPECT_FALSE(Shown(t.page->boxSaveMe));
         EXPECT_FLOAT_EQ(vp::Time::timeScale(), 1);
       }},
      {"spinMainGame lights the run's spin, time scale 0.0001", type_RewardAds::spinMainGame, true,
       [](AdMobManagerTest& t) {
         t.page->ShowPopupLuckySpin();
         t.page->boxPause->SetActive(true);
       },
       [](AdMobManagerTest& t, int) {
         Spin* s = t.page->PopupSpin->GetComponent<Spin>();
         EXPECT_TRUE(ButtonShown(s->btnSpin));
         EXPECT_FALSE(ButtonShown(s->btnWatchAds));
         EXPECT_FALSE(Shown(t.page->boxPause));
         EXPECT_FLOAT_EQ(vp::Time::timeScale(), 0.0001f);
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    if (r.inRun)
      Run();
    else
      Menu();
    OnlyNetwork(true);
    r.prepare(*this);
    const int before = Modules::totalCoin;
    Modules::typeRewardVideo = r.kind;
    AdMobManager::Instance->showRewardVideo();
    EXPECT_TRUE(main()->IsShowing());
    EXPECT_TRUE(Modules::pauseTimeSave) << "held while the video plays";
    // Real time, as the video runs: the game's time scale does not hold it.
    for (int i = 0; i < 90 && main()->IsShowing(); ++i) engine().Step(kFrame);
    EXPECT_FALSE(main()->IsShowing());
    EXPECT_FALSE(Modules::pauseTimeSave);
    EXPECT_EQ(Modules::typeRewardVideo, r.kind) << "the kind stays until the next caller sets it";
    r.check(*this, before);
  }
}

// A finished video pays on either network; a skipped one pays on neither; a failed showing
// pays on the video-ad network only (the main network pays on its reward event alone).
TEST_F(AdMobManagerTest, FinishedSkippedAndFailedVideosPayAsTheirNetworkSays) {
  struct Row {
    bool mainNetwork;
    const char* outcome;  // watch, skip (the network's own), tap (the player's skip), fail
    bool pays;
  };
  for (const Row& r : {Row{true, "watch", true}, Row{true, "skip", false}, Row{true, "tap", false},
                       Row{true, "fail", false}, Row{false, "watch", true}, Row{false, "skip", false},
                       Row{false, "tap", false}, Row{false, "fail", true}}) {
    SCOPED_TRACE(std::string(r.mainNetwork ? "main " : "second ") + r.outcome);
    TearDown();
    SetUp();
    Menu();
    OnlyNetwork(r.mainNetwork);
    vp::AdScript script = vp::AdScript::Watch;
    if (std::string(r.outcome) == "skip") script = vp::AdScript::Skip;
    if (std::string(r.outcome) == "fail") script = vp::AdScript::Fail;
    main()->settings.outcome = second()->settings.outcome = script;
    main()->settings.skipAfter = 0.5;
    const int before = Modules::totalCoin;
    Modules::typeRewardVideo = type_RewardAds::Goldx200;
    ASSERT_TRUE(PageMenu::Instance->btnWatchAds);
    PageMenu::Instance->btnWatchAds->Click();
    ASSERT_TRUE(r.mainNetwork ? main()->IsShowing() : second()->IsShowing());
    if (std::string(r.outcome) == "tap") {
      Steps(0.6);
      vp::UIFinder::InstallClickLookup();
      vp::UIFinder::Result close = vp::UIFinder::FindClickable("BtnAdClose");
      ASSERT_NE(close.element, nullptr) << close.problem;
      close.element->GetComponent<vp::Button>()->Press();
    }
    Steps(3);
    EXPECT_FALSE(main()->IsShowing() || second()->IsShowing());
    EXPECT_FALSE(Modules::pauseTimeSave);
    EXPECT_EQ(Modules::totalCoin, before + (r.pays ? 200 : 0));
  }
}

// Remove-ads stops interstitials, banners and native ads; the rewarded video still shows and
// pays its 200 bananas.
TEST_F(AdMobManagerTest, RemoveAdsStopsEveryAdButRewardedVideos) {
  for (bool removeAds : {false, true}) {
    SCOPED_TRACE(removeAds ? "remove-ads bought" : "no remove-ads");
    TearDown();
    SetUp();
    Menu();
    OnlyNetwork(true);
    Modules::removeAds = removeAds;
    vp::LocalAdNetwork* net = network();
    const int shown = net->interstitialsShown(), banners = net->bannersRequested(),
              natives = net->nativeRequested();
    DataManager::Instance->ShowAdsInter();
    AdMobManager::Instance->showBannerAd();
    AdMobManager::Instance->RequestNativeAd();
    Steps(1);
    EXPECT_EQ(net->interstitialsShown() - shown, removeAds ? 0 : 1);
    EXPECT_EQ(net->bannersRequested() - banners, removeAds ? 0 : 1);
    EXPECT_EQ(net->IsBannerShowing(), !removeAds);
    EXPECT_EQ(net->nativeRequested() - natives, removeAds ? 0 : 1);
    Steps(6);  // the interstitial, if any, is over
    const int before = Modules::totalCoin;
    Modules::typeRewardVideo = type_RewardAds::Goldx200;
    AdMobManager::Instance->showRewardVideo();
    Steps(2);
    EXPECT_EQ(Modules::totalCoin, before + 200);
  }
}

// The paced request shows an interstitial, then none until 60 s of real time have passed since,
// whatever the time scale; exactly 60 s is enough.
TEST_F(AdMobManagerTest, InterstitialsAreGatedBySixtySecondsOfRealTime) {
  Menu();
  DataManager* dm = DataManager::Instance;
  double clock = 1000;
  dm->realClock = [&clock] { return clock; };
  network()->settings.interstitial.seconds = 0;
  network()->settings.interstitial.autoClose = 0;
  network()->settings.interstitial.latency = 0;
  vp::Time::SetTimeScale(0);
  struct Row {
    double gap;
    bool secondShown;
  };
  for (const Row& r : {Row{10, false}, Row{30, false}, Row{59.99, false}, Row{60, true}, Row{61, true}}) {
    SCOPED_TRACE("second request " + std::to_string(r.gap) + " s after the first");
    clock += 1000;
    engine().Step(kFrame);
    ASSERT_TRUE(network()->IsInterstitialLoaded());
    const int shown = network()->interstitialsShown();
    dm->ShowAdsInter();
    EXPECT_EQ(network()->interstitialsShown(), shown + 1) << "the first request shows one";
    engine().Step(kFrame);  // it closed at once; the next one loads
    clock += r.gap;
    dm->ShowAdsInter();
    EXPECT_EQ(network()->interstitialsShown(), shown + 1 + (r.secondShown ? 1 : 0));
  }
  // The gate closes even when the first request found nothing loaded.
  clock += 1000;
  network()->settings.interstitial.fill = 0;
  network()->DestroyInterstitial();
  const int shown = network()->interstitialsShown();
  dm->ShowAdsInter();
  network()->settings.interstitial.fill = 1;
  engine().Step(kFrame);
  engine().Step(kFrame);
  ASSERT_TRUE(network()->IsInterstitialLoaded());
  clock += 30;
  dm->ShowAdsInter();
  EXPECT_EQ(network()->interstitialsShown(), shown);
}

// The full-screen ad is drawn over the game: touches on the menu land on it until it closes,
// and its countdown says how long is left.
TEST_F(AdMobManagerTest, AnOverlayCoversTheGameUntilItCloses) {
  Menu();
  OnlyNetwork(true);
  main()->seconds = 3;
  vp::GameObject* shop = engine().Find("btnShop");
  ASSERT_NE(shop, nullptr);
  const vp::Rect r = shop->GetComponent<vp::RectTransform>()->screenRect();
  const vp::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  auto hitsOverlay = [&] {
    vp::Graphic* g = engine().System<vp::UISystem>()->RaycastUI(centre);
    return g && vp::UIFinder::PathOf(g->gameObject()).rfind("LocalAdOverlay", 0) == 0;
  };
  EXPECT_FALSE(hitsOverlay());
  Modules::typeRewardVideo = type_RewardAds::Goldx200;
  AdMobManager::Instance->showRewardVideo();
  engine().Step(kFrame);
  EXPECT_TRUE(hitsOverlay());
  vp::GameObject* countdown = engine().Find("Countdown");
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->GetComponent<vp::Text>()->text, "Reward in 3 s");
  Steps(3.2);
  EXPECT_FALSE(hitsOverlay());
}

// A watched 200-banana video that was recorded but not yet paid when the app stopped is paid
// once at the next start, and only once.
TEST_F(AdMobManagerTest, ARecordedVideoIsPaidOnceAfterARestart) {
  Menu();
  const int before = Modules::totalCoin;
  vp::PrefStore::Get().SetInt("AdVideoRewardsRecorded",
                              vp::PrefStore::Get().GetInt("AdVideoRewardsPaid", 0) + 1);
  ASSERT_TRUE(vp::PrefStore::Get().Save());
  for (int launch = 0; launch < 2; ++launch) {
    engine_.reset();
    vp::PrefStore::ResetShared();
    engine_ = std::make_unique<vp::EngineScope>();
    RegisterGameComponents();
    InstallPersistentManagers();
    engine().Step(kFrame);
    engine().Step(kFrame);
    EXPECT_EQ(Modules::totalCoin, before + 200) << "launch " << launch;
  }
}

}  // namespace
