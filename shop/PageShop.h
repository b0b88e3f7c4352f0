#pragma once
// The shop scene's page: five tabs (consumables, power-up upgrades, ride upgrades, banana packs,
// specials), the balance, the buy-bananas pop-up and the way back to the scene the shop was
// opened from.
#include <vector>

#include "core/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}
class UIButton;
class BoxUpgrade_I;
class BoxUpgrade_O;
class BoxShopSpecial;

class PageShop : public vp::Component {
 public:
  static inline PageShop* Instance = nullptr;

  vp::Handle<vp::GameObject> popup_Items, popup_Upgrade_I, popup_Upgrade_O, popup_Pack, popup_Special;
  vp::Handle<vp::GameObject> popup_BuyCoins;
  vp::Handle<vp::GameObject> messageBox;  // holds txtMessage
  vp::Handle<vp::Text> txttitleShop, txtCoins, txtMessage;
  vp::Handle<UIButton> btnItems, btnUpgrade_I, btnUpgrade_O, btnPack, btnSpecial, btnExit, btnPurChase;
  std::string sprOnbutton, sprOffbutton;
  vp::Handle<vp::GameObject> contentShopSpecial;
  std::vector<BoxShopSpecial*> list_BoxShopScpecial;
  std::vector<vp::Handle<vp::GameObject>> list_BoxUpgrade_Is, list_BoxUpgrade_Objs, ListItem;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowPageShop(PAGE_SHOP page);
  void ShowPagePack() { ShowPageShop(PAGE_SHOP::Pack); }
  void ShowPopup_BuyCoins();
  void SetListItem();
  void CheckNotif_I();
  void CheckNotif_O();
  bool Notif_Btn_I() const;
  bool Notif_Btn_O() const;
  void CheckShopSpecial();
  void UpdateTxtTitleShop(const std::string& key);
  void ButHomeClick();

  // After a purchase: the balance counts to its new value with a punch and a sound.
  void Purchased();
  void UpdateCoin();
  // A line for the player (a purchase that could not be saved, a store that said no).
  void ShowMessage(const std::string& text);
  PAGE_SHOP page() const { return page_; }

 private:
  std::vector<vp::Handle<UIButton>> list_button() const;
  void Select(const vp::Handle<UIButton>& on);
  void RefreshTabBadges();
  // After a purchase the tab buttons and every tile re-check what the balance now affords.
  void RefreshBadges();
  template <class Tile>
  std::vector<Tile*> Tiles(const std::vector<vp::Handle<vp::GameObject>>& list) const;
  PAGE_SHOP page_ = PAGE_SHOP::Item;
  float shownCoins_ = 0;
};
