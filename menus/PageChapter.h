#pragma once
// The chapter scene's page: the 60 levels as pages of 12 buttons with page dots and page turns,
// the consumable counts, the ways back to the menu and to the shop, the rewarded-video button,
// the one-time rating request and the hint shown once after the tutorial.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}
class BoxLevelWar;
class BoxLevelInfo;
class UIButton;

class PageChapter : public vp::Component {
 public:
  static inline PageChapter* Instance = nullptr;

  vp::Handle<BoxLevelWar> boxLevelWar;
  vp::Handle<BoxLevelInfo> boxLevelInfo;
  vp::Handle<vp::GameObject> containLevel;  // 12 slots; slot 0 holds the template button
  vp::Handle<vp::GameObject> PanelMask;
  vp::Handle<vp::GameObject> Tutorial;
  vp::Handle<vp::GameObject> containList;  // page dots; child 0 the template
  vp::Handle<vp::GameObject> PopupRate;
  vp::Handle<UIButton> btnExit_Rate, btnOk_Rate;
  vp::Handle<UIButton> btnWatch, btnBirdWatch;
  vp::Handle<UIButton> btnNext, btnBack, btnHome, btnShop, btnPurchase, btnTutorialClose;
  vp::Handle<vp::GameObject> Popup_StandIn;          // for what comes later (shop, videos)
  std::vector<vp::Handle<vp::GameObject>> ListItem;  // one tile per consumable; child 1 its count
  vp::Handle<vp::Text> txtCoin;
  std::string rateLinkPrefix = "https://play.google.com/store/apps/details?id=";
  // The bird's watch button with a video ready and without one.
  std::string sprWatchReady, sprWatchNotReady;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ButNextClick();
  void ButBackClick();
  void ButHomeClick();
  void ButShopClick();
  void ButPurchaseClick();
  void Level_Select(int lv);
  void ButLevelClick(int level);
  void ShowAds();
  // The balance and the owned counts, after anything that pays.
  void UpdateItems();
  void CloseRatePopup();
  void ActionGoRate();

  int pageSelect() const { return pageSelect_; }
  int maxPageLevel() const { return maxPageLevel_; }
  int levelSelect() const { return levelSelect_; }
  // The first page with a locked level (1 when none is locked).
  static int StartPage();

 private:
  void UpdateListLevel();
  void UpdatePageSelectIcon();
  void ShowStandIn();
  int levelSelect_ = 1;
  int pageSelect_ = 1;
  int maxPageLevel_ = 1;
  bool padInfoHeld_ = false;
};
