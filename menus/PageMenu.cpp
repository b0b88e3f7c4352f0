/*
 * Runs the hub of the menu scene. Start settles an owed spin prize, connects the buttons, starts
 * the looping animations, then sets the badges and the coin text from saved and global state. A
 * click mostly opens a pop-up through OpenPopup or leaves the scene through LoadingSceneManager,
 * with flags in Modules and DataManager carrying the player's choice to the next scene. Buttons
 * and pop-ups are looked up through handles and skipped when absent, so a menu scene may leave
 * some of them out.
 */
#include "menus/PageMenu.h"

#include "core/Achievements.h"
#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SaveID.h"
#include "menus/LoadingSceneManager.h"
#include "menus/PageAchievement.h"
#include "menus/PageSetting.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/AdMobManager.h"
#include "services/FirebaseManager.h"
#include "services/GoogleSeviceManager.h"
#include "shop/Spin.h"

void PageMenu::Serialize(vp::Fields& f) {
  f("page_Setting", page_Setting)("page_Achivement", page_Achivement)("Popup_LuckyCharm", Popup_LuckyCharm)(
      "Popup_Dailyreward", Popup_Dailyreward)("Popup_LuckySpin", Popup_LuckySpin)(
      "Popup_buyCoins", Popup_buyCoins)("Popup_tutorial", Popup_tutorial)("PanelMask", PanelMask)(
      "Popup_FirstRecharge", Popup_FirstRecharge)("Popup_Services", Popup_Services)(
      "Popup_WatchVideo", Popup_WatchVideo)("Popup_Invite", Popup_Invite)("Popup_Leaderboard",
                                                                          Popup_Leaderboard);
  f("btnSetting", btnSetting)("btnShop", btnShop)("btnAchivement", btnAchivement)(
      "btnPlaySellectChapter", btnPlaySellectChapter)("btnPlayRunEnless", btnPlayRunEnless);
  f("btnTutorial", btnTutorial)("btnSpecial", btnSpecial)("btnDailyreward", btnDailyreward)(
      "btnLuckySpin", btnLuckySpin)("btnWatchAds", btnWatchAds)(
      "btnShowPopupFirstRechrage", btnShowPopupFirstRechrage)("btnPurchase", btnPurchase)("btnInvite",
                                                                                          btnInvite);
  f("warningspin", warningspin)("btnGoogleSv", btnGoogleSv)(
      "btnAchivementGoogleSevice", btnAchivementGoogleSevice)("btnLeaderbroad", btnLeaderbroad)(
      "bgButtonGoogleSv", bgButtonGoogleSv)("warningLoginGG", warningLoginGG);
  f("bgButtonAchive", bgButtonAchive)("notifAchivement", notifAchivement)(
      "txtTimeCountdownSpin", txtTimeCountdownSpin)("txtTimeCDSaleSpecial", txtTimeCDSaleSpecial)("txtCoin",
                                                                                                  txtCoin);
  f("popupQuitGame", popupQuitGame)("btnYesQuit", btnYesQuit)("btnNoQuit", btnNoQuit)(
      "btnTutorialYes", btnTutorialYes)("btnTutorialNo", btnTutorialNo)("btnQuitKey", btnQuitKey);
}

void PageMenu::Awake() {
  // The first page keeps Instance; a second one alive at the same time doesn't take it over, and
  // OnDestroy clears it only for its owner.
  if (!Instance) Instance = this;
}

void PageMenu::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  vp::Tweens::Kill(this);
}

// Binds a button to a member handler and plays the click before it, unless silent is set. The
// callback keeps a plain this pointer, so it may run only while the page exists.
void PageMenu::Wire(const vp::Handle<UIButton>& b, void (PageMenu::*handler)(), bool silent) {
  UIButton* button = b.Get();
  if (!button) return;
  button->SetUpEvent([this, handler, silent] {
    if (!silent) SoundController::PlayFX("click");
    (this->*handler)();
  });
}

void PageMenu::OpenPopup(const vp::Handle<vp::GameObject>& popup) {
  vp::GameObject* go = popup.Get();
  if (!go) return;
  // Activation comes first, so the pop-up is already active when it gets CallStart. The message
  // goes out on each opening, not just the first.
  go->SetActive(true);
  go->SendMessage("CallStart");
}

void PageMenu::Start() {
  // Bananas a spin still owed when the game was last closed.
  Spin::SettlePrize();
  // 1. The tutorial invitation while the tutorial was never started.
  if (Popup_tutorial) Popup_tutorial->SetActive(Modules::tutorial());
  // 2. Buttons.
  Wire(btnPlaySellectChapter, &PageMenu::ButPlayClick);
  Wire(btnPlayRunEnless, &PageMenu::ButEndlessClick);
  Wire(btnTutorial, &PageMenu::ButTutorialClick, true);
  Wire(btnShop, &PageMenu::ButShopClick);
  Wire(btnSetting, &PageMenu::ButSettingClick);
  Wire(btnAchivement, &PageMenu::ButAchivementClick);
  Wire(btnGoogleSv, &PageMenu::ButGoogleSvClick);
  Wire(btnYesQuit, &PageMenu::ActionQuitYes);
  Wire(btnNoQuit, &PageMenu::ActionQuitNo);
  Wire(btnQuitKey, &PageMenu::ShowQuit, true);
  // Does the work of Wire for buttons that only open a pop-up. The pop-up's handle is copied into
  // the callback, because the parameter is gone by the time of the click.
  auto popupButton = [this](const vp::Handle<UIButton>& b, vp::Handle<vp::GameObject> popup, bool silent) {
    if (UIButton* button = b.Get())
      button->SetUpEvent([this, popup, silent] {
        if (!silent) SoundController::PlayFX("click");
        OpenPopup(popup);
      });
  };
  popupButton(btnSpecial, Popup_LuckyCharm, false);
  popupButton(btnShowPopupFirstRechrage, Popup_FirstRecharge, false);
  popupButton(btnDailyreward, Popup_Dailyreward, false);
  popupButton(btnLuckySpin, Popup_LuckySpin, false);
  if (UIButton* b = btnWatchAds.Get())
    b->SetUpEvent([] {
      SoundController::PlayFX("click");
      // The reward kind has to be in place before the video is asked for, since showRewardVideo
      // gets no argument that names it.
      Modules::typeRewardVideo = type_RewardAds::Goldx200;
      if (AdMobManager::Instance) AdMobManager::Instance->showRewardVideo();
    });
  if (UIButton* b = btnInvite.Get())
    b->SetUpEvent([] {
      SoundController::PlayFX("click");
      if (FirebaseManager::Instance) FirebaseManager::Instance->SendInviteAsync();
    });
  Wire(btnAchivementGoogleSevice, &PageMenu::ButGoogleLeader);
  if (UIButton* b = btnLeaderbroad.Get())
    b->SetUpEvent([] {
      SoundController::PlayFX("click");
      GoogleSeviceManager::ShowLeaderbroadUI();
    });
  // Goes straight to the shop's Pack page when that scene exists; otherwise the coin pop-up on the
  // menu takes its place.
  if (UIButton* b = btnPurchase.Get())
    b->SetUpEvent([this] {
      if (LoadingSceneManager::HasScene(SCENE_TYPE::Shop))
        LoadingSceneManager::LoadingShopFromAddCoin(PAGE_SHOP::Pack);
      else
        ShowPopup_buyCoin();
    });
  // The invitation's Yes ends in the same handler as the tutorial button, and neither adds a click
  // sound.
  if (UIButton* b = btnTutorialYes.Get()) b->SetUpEvent([this] { ButTutorialClick(); });
  if (UIButton* b = btnTutorialNo.Get())
    b->SetUpEvent([this] {
      SoundController::PlayFX("click");
      if (Popup_tutorial) Popup_tutorial->SetActive(false);
    });
  // 3. Button animations.
  StartButtonAnimations();
  if (bgButtonGoogleSv) bgButtonGoogleSv->SetActive(false);
  if (popupQuitGame) popupQuitGame->SetActive(false);
  // 4-6. Badges.
  CheckDailyReward();
  CheckAchivement();
  CheckFirstRecharge();
  UpdateCoin();
  // 7. The cover is only for leaving.
  if (PanelMask) PanelMask->SetActive(false);
}

// The loops started here have no end of their own. They carry this page as their target, so that
// the Kill in OnDestroy stops them before their transforms are used again.
void PageMenu::StartButtonAnimations() {
  vp::PrefStore& store = vp::PrefStore::Get();
  if (UIButton* special = btnSpecial.Get()) {
    // The offer goes away once luckyCharm is set or the stored SpecialSaled equals SaveID::False.
    // A hidden button gets no punch tween.
    const bool hide = Modules::luckyCharm || store.GetString(SaveID::SpecialSaled, "") == SaveID::False;
    special->gameObject()->SetActive(!hide);
    if (!hide) vp::DOPunchScale(special->transform(), {0.05f, 0.05f}, 3, 10, 1).SetLoops(-1).SetTarget(this);
  }
  // Being signed out is flagged only with a connection, because without one the player could not
  // sign in anyway.
  if (warningLoginGG)
    warningLoginGG->SetActive(!GoogleSeviceManager::Authenticated() && Modules::HaveInternet());
  if (UIButton* spin = btnLuckySpin.Get())
    if (spin->transform().childCount() > 0) {
      // Only the first child turns, not the button itself. One loop is a full turn of 360 degrees
      // in 2 seconds, a steady 180 degrees a second, and it ends at the angle it began with, so
      // the repeat shows no jump. The turning begins after 3 seconds.
      vp::Transform* wheel = spin->transform().GetChild(0);
      vp::DORotate(*wheel, -360, 2, vp::RotateMode::FastBeyond360)
          .SetEase(vp::Ease::Linear)
          .SetLoops(-1)
          .SetDelay(3)
          .SetTarget(this);
    }
}

void PageMenu::CheckDailyReward() {
  // While this holds, Start shows the tutorial invitation; returning here keeps the daily reward
  // from opening on top of it. The spin badge is left untouched too.
  if (Modules::tutorial()) return;
  vp::PrefStore& store = vp::PrefStore::Get();
  if (warningspin) warningspin->SetActive(store.GetString(SaveID::FreeSpin, "") == SaveID::True);
  // A free spin only gets a badge, but a waiting reward opens its pop-up at once.
  if (store.GetString(SaveID::Reward, "") == SaveID::True) OpenPopup(Popup_Dailyreward);
}

void PageMenu::CheckAchivement() {
  // One answer drives both marks, so they can't disagree.
  const bool on = Achievements::AnyTaskDone();
  if (bgButtonAchive) bgButtonAchive->SetActive(on);
  if (notifAchivement) notifAchivement->SetActive(on);
}

void PageMenu::CheckFirstRecharge() {
  if (UIButton* b = btnShowPopupFirstRechrage.Get()) b->gameObject()->SetActive(!Modules::getFirstRecharge);
}

void PageMenu::ShowPopup_buyCoin() {
  OpenPopup(Popup_buyCoins);
}

void PageMenu::UpdateCoin() {
  // A total of 250 is shown as "x250". The text doesn't follow the total by itself, so this must
  // be called after a change.
  if (vp::Text* t = txtCoin.Get()) t->text = "x" + std::to_string(Modules::totalCoin);
}

void PageMenu::ButPlayClick() {
  LoadingSceneManager::LoadingScene(SCENE_TYPE::Chapter);
}

void PageMenu::ButEndlessClick() {
  Modules::runEndless = true;
  // Start hid the cover, so it has to be active before its animator can take the trigger. The load
  // is requested in the same call and doesn't wait for the closing animation.
  if (vp::GameObject* mask = PanelMask.Get()) {
    mask->SetActive(true);
    if (auto* anim = mask->GetComponent<vp::ClipAnimator>()) anim->SetTrigger("Close");
  }
  LoadingSceneManager::LoadingScene(SCENE_TYPE::Loading);
}

void PageMenu::ButTutorialClick() {
  if (!LoadingSceneManager::HasScene(SCENE_TYPE::Tutorial)) {
    // The loading screen would wait for a scene that never comes.
    vp::Log::Error("PageMenu: no tutorial scene in this build");
    return;
  }
  // PageLoading reads this flag in its Start, puts the tutorial in place of its own scene and
  // clears the flag. That is why the Loading scene is requested here and not the tutorial itself.
  if (DataManager::Instance) DataManager::Instance->loadSeceneTutorial = true;
  LoadingSceneManager::LoadingScene(SCENE_TYPE::Loading);
}

void PageMenu::ButShopClick() {
  vp::Engine& e = vp::Engine::Get();
  // Notes the scene the shop was entered from, with "Menu" when no scene is active. It is written
  // before the check below, so it also changes when the coin pop-up stands in for the shop.
  Modules::oldSceneShop = e.activeScene() ? e.activeScene()->name() : std::string("Menu");
  if (!LoadingSceneManager::HasScene(SCENE_TYPE::Shop)) {
    OpenPopup(Popup_buyCoins);
    return;
  }
  LoadingSceneManager::LoadingScene(SCENE_TYPE::Shop);
}

void PageMenu::ButSettingClick() {
  if (PageSetting* p = page_Setting.Get()) {
    p->gameObject()->SetActive(true);
    // Called on each visit, because the page's own Start can't be relied on to run again when it
    // is merely reactivated.
    p->Open();
  }
}

void PageMenu::ButAchivementClick() {
  if (PageAchievement* p = page_Achivement.Get()) {
    p->gameObject()->SetActive(true);
    p->Open();
  }
  // Opening the page counts as having seen the news: the marks go out even if a finished task is
  // still waiting, and the next CheckAchivement can light them again.
  if (bgButtonAchive) bgButtonAchive->SetActive(false);
  if (notifAchivement) notifAchivement->SetActive(false);
}

// A toggle: the first press opens the group of service buttons and greys this one, the next closes
// it and restores white. Sign-in is tried only on the opening press, and only when signed out and
// online.
void PageMenu::ButGoogleSvClick() {
  UIButton* b = btnGoogleSv.Get();
  auto* img = b ? b->GetComponent<vp::Image>() : nullptr;
  if (!googleOpen_) {
    if (!GoogleSeviceManager::Authenticated() && Modules::HaveInternet()) GoogleSeviceManager::SignIn();
    if (warningLoginGG) warningLoginGG->SetActive(false);
    if (bgButtonGoogleSv) bgButtonGoogleSv->SetActive(true);
    // 178 / 255.0f is about 0.7 for each channel; with whole numbers the division would give 0 and
    // paint the button black.
    if (img) img->color = vp::Color{178 / 255.0f, 178 / 255.0f, 178 / 255.0f, 1};
  } else {
    if (bgButtonGoogleSv) bgButtonGoogleSv->SetActive(false);
    if (img) img->color = vp::Color::White();
  }
  googleOpen_ = !googleOpen_;
}

void PageMenu::ButGoogleLeader() {
  GoogleSeviceManager::ShowAchivementUI();
}

void PageMenu::ShowQuit() {
  if (popupQuitGame) popupQuitGame->SetActive(true);
}

void PageMenu::ActionQuitYes() {
  vp::Application::Quit();
}

void PageMenu::ActionQuitNo() {
  if (popupQuitGame) popupQuitGame->SetActive(false);
}
