#pragma once
// The menu scene's page: the hub's buttons (chapter select, endless run, tutorial, shop,
// settings, achievements), the pop-ups that live on the menu, the badges for what is waiting,
// the button animations and the quit confirmation.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"

namespace vp {
class Image;
class Text;
}  // namespace vp
class PageSetting;
class PageAchievement;
class UIButton;

class PageMenu : public vp::Component {
 public:
  static inline PageMenu* Instance = nullptr;

  vp::Handle<PageSetting> page_Setting;
  vp::Handle<PageAchievement> page_Achivement;
  vp::Handle<vp::GameObject> Popup_LuckyCharm, Popup_Dailyreward, Popup_LuckySpin, Popup_buyCoins,
      Popup_tutorial, PanelMask, Popup_FirstRecharge;
  // Titled stand-ins for what comes with the services part of the game.
  vp::Handle<vp::GameObject> Popup_Services, Popup_WatchVideo, Popup_Invite, Popup_Leaderboard;
  vp::Handle<UIButton> btnSetting, btnShop, btnAchivement, btnPlaySellectChapter, btnPlayRunEnless;
  vp::Handle<UIButton> btnTutorial, btnSpecial, btnDailyreward, btnLuckySpin, btnWatchAds,
      btnShowPopupFirstRechrage, btnPurchase, btnInvite;
  vp::Handle<vp::GameObject> warningspin;
  vp::Handle<UIButton> btnGoogleSv, btnAchivementGoogleSevice, btnLeaderbroad;
  vp::Handle<vp::GameObject> bgButtonGoogleSv, warningLoginGG;
  vp::Handle<vp::GameObject> bgButtonAchive, notifAchivement;
  vp::Handle<vp::Text> txtTimeCountdownSpin, txtTimeCDSaleSpecial, txtCoin;
  vp::Handle<vp::GameObject> popupQuitGame;
  vp::Handle<UIButton> btnYesQuit, btnNoQuit, btnTutorialYes, btnTutorialNo;
  vp::Handle<UIButton> btnQuitKey;  // pressed by Esc / the back key on the bare menu

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void CheckDailyReward();
  void CheckAchivement();
  void CheckFirstRecharge();
  void ShowPopup_buyCoin();
  void UpdateCoin();

  // The button handlers.
  void ButPlayClick();
  void ButEndlessClick();
  void ButTutorialClick();
  void ButShopClick();
  void ButSettingClick();
  void ButAchivementClick();
  void ButGoogleSvClick();
  void ButGoogleLeader();
  // Esc / the back key.
  void ShowQuit();
  void ActionQuitYes();
  void ActionQuitNo();

  bool googleOpen() const { return googleOpen_; }
  // Shows a pop-up and lets it prepare itself (its "CallStart").
  void OpenPopup(const vp::Handle<vp::GameObject>& popup);

 private:
  void Wire(const vp::Handle<UIButton>& b, void (PageMenu::*handler)(), bool silent = false);
  void StartButtonAnimations();
  bool googleOpen_ = false;
};
