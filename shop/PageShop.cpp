/*
 * Drives the shop page: it switches tabs, keeps the shown balance and upgrade badges current, and
 * leads back to where the shop was opened. Start wires the buttons and opens the first tab through
 * ShowPageShop, the same path a tab press takes. The balance on screen is shownCoins_, a separate
 * value that Purchased moves toward Modules::totalCoin. Upgrade tiles are reached through Tiles,
 * which turns the serialized handles into components each time they are needed.
 */
#include "shop/PageShop.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SencesName.h"
#include "menus/LoadingSceneManager.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/LocalText.h"
#include "play/PagePlay.h"
#include "shop/BoxShopSpecial.h"
#include "shop/BoxUpgrade_I.h"
#include "shop/BoxUpgrade_O.h"

namespace {
// Both upgrade tabs share one title. A value outside the enum gives an empty key, which
// UpdateTxtTitleShop shows as a blank title.
const char* TitleKey(PAGE_SHOP p) {
  switch (p) {
    case PAGE_SHOP::Item:
      return "SHOP_TITLE_ITEM";
    case PAGE_SHOP::Upgrade_Item:
    case PAGE_SHOP::Upgrade_Object:
      return "SHOP_TITLE_UPGRADE";
    case PAGE_SHOP::Pack:
      return "SHOP_TITLE_SHOP";
    case PAGE_SHOP::Special:
      return "SHOP_TITLE_SPECIAL";
  }
  return "";
}

// Tab buttons are addressed by child position: 0 is shown while selected, 1 while not, and 2 is
// the badge. Reordering the children in the scene would swap these roles. A missing child gives
// null, which callers skip.
vp::GameObject* Child(UIButton* b, int i) {
  if (!b || b->transform().childCount() <= i) return nullptr;
  return b->transform().GetChild(i)->gameObject();
}
}  // namespace

void PageShop::Serialize(vp::Fields& f) {
  f("popup_Items", popup_Items)("popup_Upgrade_I", popup_Upgrade_I)("popup_Upgrade_O", popup_Upgrade_O)(
      "popup_Pack", popup_Pack)("popup_Special", popup_Special)("popup_BuyCoins", popup_BuyCoins);
  f("txttitleShop", txttitleShop)("txtCoins", txtCoins)("txtMessage", txtMessage)("messageBox", messageBox);
  f("btnItems", btnItems)("btnUpgrade_I", btnUpgrade_I)("btnUpgrade_O", btnUpgrade_O)("btnPack", btnPack)(
      "btnSpecial", btnSpecial)("btnExit", btnExit)("btnPurChase", btnPurChase);
  f("sprOnbutton", sprOnbutton)("sprOffbutton", sprOffbutton)("contentShopSpecial", contentShopSpecial)(
      "list_BoxUpgrade_Is", list_BoxUpgrade_Is)("list_BoxUpgrade_Objs", list_BoxUpgrade_Objs)("ListItem",
                                                                                              ListItem);
}

void PageShop::Awake() {
  // The first page keeps the slot; a second one does not take it over.
  if (!Instance) Instance = this;
}

void PageShop::OnDestroy() {
  // The comparison keeps a page that does not own the slot from clearing it for the one that does.
  if (Instance == this) Instance = nullptr;
  // The balance tween captures `this`, so it must not outlive the page.
  vp::Tweens::Kill(this);
}

void PageShop::Start() {
  // Empty handles are passed over, so a scene may leave out some of the buttons.
  auto wire = [](const vp::Handle<UIButton>& b, std::function<void()> fn) {
    if (UIButton* u = b.Get()) u->SetUpEvent(std::move(fn));
  };
  wire(btnItems, [this] { ShowPageShop(PAGE_SHOP::Item); });
  wire(btnUpgrade_I, [this] { ShowPageShop(PAGE_SHOP::Upgrade_Item); });
  wire(btnUpgrade_O, [this] { ShowPageShop(PAGE_SHOP::Upgrade_Object); });
  wire(btnPack, [this] { ShowPageShop(PAGE_SHOP::Pack); });
  wire(btnSpecial, [this] { ShowPageShop(PAGE_SHOP::Special); });
  wire(btnPurChase, [this] { ShowPageShop(PAGE_SHOP::Pack); });
  wire(btnExit, [this] { ButHomeClick(); });
  if (messageBox) messageBox->SetActive(false);
  // Opening counts as a tab change, so it also records a shop_tab event and plays the click.
  // Without a DataManager the page opens on the consumables.
  ShowPageShop(DataManager::Instance ? DataManager::Instance->pageShopStart : PAGE_SHOP::Item);
  // Set directly so the first display is the true balance and does not count up from zero.
  shownCoins_ = static_cast<float>(Modules::totalCoin);
  UpdateCoin();
  SetListItem();
}

// The tabs that Select restyles. The exit and purchase buttons are left out, so their look stays
// as it is.
std::vector<vp::Handle<UIButton>> PageShop::list_button() const {
  return {btnItems, btnUpgrade_I, btnUpgrade_O, btnPack, btnSpecial};
}

// Drops empty handles and objects without the wanted component, so callers can use the pointers
// without a null check. The list is built anew on each call and is not kept.
template <class Tile>
std::vector<Tile*> PageShop::Tiles(const std::vector<vp::Handle<vp::GameObject>>& list) const {
  std::vector<Tile*> out;
  for (const auto& h : list)
    if (vp::GameObject* g = h.Get())
      if (Tile* t = g->GetComponent<Tile>()) out.push_back(t);
  return out;
}

void PageShop::Select(const vp::Handle<UIButton>& on) {
  for (const auto& h : list_button()) {
    UIButton* b = h.Get();
    if (!b) continue;
    // If `on` is empty, no button matches and all the tabs get the unselected look.
    const bool sel = b == on.Get();
    if (auto* img = b->GetComponent<vp::Image>()) {
      const std::string& s = sel ? sprOnbutton : sprOffbutton;
      // An empty sprite name leaves the picture alone; the child objects below still switch.
      if (!s.empty()) img->sprite = vp::SpriteRef(s);
    }
    if (vp::GameObject* c = Child(b, 0)) c->SetActive(sel);
    if (vp::GameObject* c = Child(b, 1)) c->SetActive(!sel);
  }
}

void PageShop::ShowPageShop(PAGE_SHOP page) {
  // The five tab pages are hidden first, so at most one is left showing. The buy-bananas pop-up
  // and the message box are not touched here.
  for (auto* p : {&popup_Items, &popup_Upgrade_I, &popup_Upgrade_O, &popup_Pack, &popup_Special})
    if (vp::GameObject* g = p->Get()) g->SetActive(false);
  UpdateTxtTitleShop(TitleKey(page));
  RefreshTabBadges();
  page_ = page;
  auto show = [](const vp::Handle<vp::GameObject>& g) {
    if (vp::GameObject* o = g.Get()) o->SetActive(true);
  };
  switch (page) {
    case PAGE_SHOP::Item:
      show(popup_Items);
      Select(btnItems);
      break;
    case PAGE_SHOP::Upgrade_Item:
      show(popup_Upgrade_I);
      Select(btnUpgrade_I);
      // The tiles are started again on every visit to this tab, not just the first.
      for (BoxUpgrade_I* t : Tiles<BoxUpgrade_I>(list_BoxUpgrade_Is)) t->CallStart();
      break;
    case PAGE_SHOP::Upgrade_Object:
      show(popup_Upgrade_O);
      Select(btnUpgrade_O);
      for (BoxUpgrade_O* t : Tiles<BoxUpgrade_O>(list_BoxUpgrade_Objs)) t->CallStart();
      break;
    case PAGE_SHOP::Pack:
      // The next visit opens on the consumables again.
      if (DataManager::Instance) DataManager::Instance->pageShopStart = PAGE_SHOP::Item;
      Select(btnPack);
      show(popup_Pack);
      break;
    case PAGE_SHOP::Special:
      show(popup_Special);
      Select(btnSpecial);
      break;
  }
  vp::Trace::Event("shop_tab", {{"page", static_cast<int>(page)}});
  SoundController::PlayFX("click");
}

void PageShop::RefreshTabBadges() {
  // The badge depends on whether some tile in the list can be upgraded, whichever tab is open.
  if (vp::GameObject* badge = Child(btnUpgrade_I.Get(), 2)) badge->SetActive(Notif_Btn_I());
  if (vp::GameObject* badge = Child(btnUpgrade_O.Get(), 2)) badge->SetActive(Notif_Btn_O());
}

void PageShop::RefreshBadges() {
  RefreshTabBadges();
  CheckNotif_I();
  CheckNotif_O();
}

void PageShop::ShowPopup_BuyCoins() {
  if (vp::GameObject* g = popup_BuyCoins.Get()) g->SetActive(true);
}

void PageShop::SetListItem() {
  if (!DataManager::Instance) return;
  const auto& items = DataManager::Instance->shopModel.shop_Items;
  // Slots and items pair up by position and the shorter list sets the end: five slots with four
  // items leaves the fifth slot as it was.
  for (size_t i = 0; i < ListItem.size() && i < items.size(); ++i) {
    vp::GameObject* g = ListItem[i].Get();
    // The count is written to the second child, so a slot with fewer than two is skipped.
    if (!g || g->transform().childCount() < 2) continue;
    if (auto* t = g->transform().GetChild(1)->gameObject()->GetComponent<vp::Text>())
      t->text = "x" + std::to_string(items[i].having);
  }
}

void PageShop::CheckNotif_I() {
  for (BoxUpgrade_I* t : Tiles<BoxUpgrade_I>(list_BoxUpgrade_Is)) t->CheckNotif();
}

void PageShop::CheckNotif_O() {
  for (BoxUpgrade_O* t : Tiles<BoxUpgrade_O>(list_BoxUpgrade_Objs)) t->CheckNotif();
}

bool PageShop::Notif_Btn_I() const {
  // Stops at the first tile that can be upgraded, as one is enough for the badge.
  for (BoxUpgrade_I* t : Tiles<BoxUpgrade_I>(list_BoxUpgrade_Is))
    if (t->CanUpgrade()) return true;
  return false;
}

bool PageShop::Notif_Btn_O() const {
  for (BoxUpgrade_O* t : Tiles<BoxUpgrade_O>(list_BoxUpgrade_Objs))
    if (t->CanUpgrade()) return true;
  return false;
}

void PageShop::CheckShopSpecial() {
  // These are plain pointers that Serialize does not fill, so whoever adds one must keep it
  // non-null and alive while it is listed.
  for (BoxShopSpecial* s : list_BoxShopScpecial) s->CheckActive();
}

void PageShop::UpdateTxtTitleShop(const std::string& key) {
  if (vp::Text* t = txttitleShop.Get()) t->text = key.empty() ? "" : LocalText::Get(key);
}

void PageShop::ButHomeClick() {
  // In this case the shop lies over a running scene, so it is unloaded and nothing else is loaded.
  // Both flags are cleared before that, and the play page then refreshes its items.
  if (Modules::additiveIAP) {
    Modules::additiveIAP = false;
    Modules::pauseTimeSave = false;
    vp::Engine::Get().UnloadScene(SencesName::Shop);
    if (PagePlay* p = PagePlay::Instance) p->UpdateItem();
  } else {
    // A shop opened from a run's end screen goes back to the level select: the play scene
    // cannot be re-entered without the loading screen choosing the run.
    std::string back = Modules::oldScene;
    // Shop is ruled out because going back to it would reopen this page. For example, an oldScene
    // of Play with an empty oldSceneShop leads to the menu.
    if (back.empty() || back == SencesName::Play || back == SencesName::Loading || back == SencesName::Shop)
      back = Modules::oldSceneShop.empty() ? std::string(SencesName::Menu) : Modules::oldSceneShop;
    LoadingSceneManager::LoadByName(back);
    // The other branch leaves the time scale alone, since the scene beneath goes on running.
    vp::Time::SetTimeScale(1);
  }
  SoundController::PlayFX("click");
}

void PageShop::UpdateCoin() {
  // Adding a half rounds to the nearest whole number: 119.6 shows as 120 where a plain cast would
  // show 119.
  if (vp::Text* t = txtCoins.Get()) t->text = std::to_string(static_cast<int>(shownCoins_ + 0.5f));
}

// Call it after Modules::totalCoin holds the new balance: the end of the count is read once, here.
// The badges are refreshed at once and do not wait for the count to finish.
void PageShop::Purchased() {
  SoundController::PlayOneShot("banana");
  if (messageBox) messageBox->SetActive(false);
  // The balance counts down to its new value; a second purchase starts from what is shown.
  vp::Tweens::To([this] { return shownCoins_; },
                 [this](float v) {
                   shownCoins_ = v;
                   UpdateCoin();
                 },
                 static_cast<float>(Modules::totalCoin), 0.6f)
      .SetTarget(this);
  if (vp::Text* t = txtCoins.Get()) vp::DOPunchScale(t->transform(), {0.25f, 0.25f}, 0.4f).SetTarget(this);
  RefreshBadges();
}

// The text is set before the box appears, so an older message does not flash up. Within this
// class, Start and Purchased hide the box again.
void PageShop::ShowMessage(const std::string& text) {
  if (vp::Text* t = txtMessage.Get()) t->text = text;
  if (vp::GameObject* box = messageBox.Get()) box->SetActive(true);
}
