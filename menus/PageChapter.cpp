/*
 * Lets the player turn through pages of level buttons and pick a level, and leads on to the menu,
 * the shop and a rewarded video. Start wires the buttons, works out the first page and the page
 * count, and then fills the view; the page turns change pageSelect_ and redraw from it. Level
 * state comes from Modules::dataLevel, where -1 means locked and level n sits at index n - 1. A
 * picked level goes into Modules::levelRun, and a locked one opens the BoxLevelWar instead of
 * going on. Each frame Update refreshes the video button's picture and handles the info key.
 */
#include "menus/PageChapter.h"

#include <algorithm>
#include <functional>

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "core/SencesName.h"
#include "menus/BoxLevelInfo.h"
#include "menus/BoxLevelWar.h"
#include "menus/ButtonChapter.h"
#include "menus/LabelTextFont.h"
#include "menus/LoadingSceneManager.h"
#include "menus/MenuFocus.h"
#include "menus/SoundController.h"
#include "menus/TemplateList.h"
#include "menus/UIButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/AdMobManager.h"
#include "services/FirebaseManager.h"

namespace {
// Levels count from 1 and the list from 0. Anything outside the list counts as locked; for level 0
// the index wraps to a huge number, but the test for level < 1 comes first, so the list is not
// read.
bool Locked(int level) {
  const size_t at = static_cast<size_t>(level - 1);
  return level < 1 || at >= Modules::dataLevel.size() || Modules::dataLevel[at] == -1;
}
// Rounds up, so a partly filled page counts as a page: 60 by 12 gives 5, 61 by 12 gives 6. A page
// size of 0 or less gives 1 instead of a division by zero.
int CeilDiv(int a, int b) {
  return b <= 0 ? 1 : (a + b - 1) / b;
}
// A button not set in the scene is skipped, so Start can wire them all without tests of its own.
void Wire(const vp::Handle<UIButton>& h, std::function<void()> f) {
  if (UIButton* b = h.Get()) b->SetUpEvent(std::move(f));
}
}  // namespace

void PageChapter::Serialize(vp::Fields& f) {
  f("boxLevelWar", boxLevelWar)("boxLevelInfo", boxLevelInfo)("containLevel", containLevel)(
      "PanelMask", PanelMask)("Tutorial", Tutorial)("containList", containList)("PopupRate", PopupRate)(
      "btnExit_Rate", btnExit_Rate)("btnOk_Rate", btnOk_Rate)("btnWatch", btnWatch)("btnBirdWatch",
                                                                                    btnBirdWatch);
  f("btnNext", btnNext)("btnBack", btnBack)("btnHome", btnHome)("btnShop", btnShop)(
      "btnPurchase", btnPurchase)("btnTutorialClose", btnTutorialClose)("Popup_StandIn", Popup_StandIn)(
      "ListItem", ListItem)("txtCoin", txtCoin)("rateLinkPrefix", rateLinkPrefix)(
      "sprWatchReady", sprWatchReady)("sprWatchNotReady", sprWatchNotReady);
}

void PageChapter::Awake() {
  if (!Instance) Instance = this;
  Listen(LabelTextFont::kMessage, [this](const vp::MessageArg&) { UpdateListLevel(); });
}

void PageChapter::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// The index of the first locked level equals the number of the level before it, so this is the
// page of the last open level. With 12 per page and levels 1 to 12 open, index 12 gives page 1;
// with 13 open it gives page 2. If the very first level is locked, the division gives 0 and max
// raises it to 1.
int PageChapter::StartPage() {
  int levelSelect = 1;
  for (size_t i = 0; i < Modules::dataLevel.size(); ++i)
    if (Modules::dataLevel[i] == -1) {
      levelSelect = static_cast<int>(i);
      break;
    }
  return std::max(1, CeilDiv(levelSelect, Modules::numLevelPerPage));
}

void PageChapter::Start() {
  DataManager* dm = DataManager::Instance;
  if (dm && dm->chapterTutorial) {
    if (Tutorial) Tutorial->SetActive(true);
    // The flag lives in DataManager and is cleared once used, so coming back to this page does not
    // show the hint again.
    dm->chapterTutorial = false;
  }
  Wire(btnTutorialClose, [this] {
    SoundController::PlayFX("click");
    if (Tutorial) Tutorial->SetActive(false);
  });
  // The rating request, once.
  if (dm && dm->Rate && !Modules::rateApp) {
    if (PopupRate) PopupRate->SetActive(true);
    dm->Rate = false;
  }
  Wire(btnExit_Rate, [this] { CloseRatePopup(); });
  Wire(btnOk_Rate, [this] { ActionGoRate(); });
  Wire(btnWatch, [this] { ShowAds(); });
  Wire(btnBirdWatch, [this] { ShowAds(); });
  Wire(btnNext, [this] { ButNextClick(); });
  Wire(btnBack, [this] { ButBackClick(); });
  Wire(btnHome, [this] { ButHomeClick(); });
  Wire(btnShop, [this] { ButShopClick(); });
  Wire(btnPurchase, [this] { ButPurchaseClick(); });
  if (BoxLevelWar* w = boxLevelWar.Get()) w->gameObject()->SetActive(false);
  if (BoxLevelInfo* i = boxLevelInfo.Get()) i->gameObject()->SetActive(false);
  for (size_t i = 0; i < Modules::dataLevel.size(); ++i)
    if (Modules::dataLevel[i] == -1) {
      levelSelect_ = static_cast<int>(i);
      break;
    }
  pageSelect_ = StartPage();
  // Needed before UpdateListLevel and the dots below, which both read the page count.
  maxPageLevel_ = CeilDiv(Modules::totalLevel, Modules::numLevelPerPage);
  if (vp::GameObject* dots = containList.Get(); dots && dots->transform().childCount() > 0) {
    vp::GameObject* templ = dots->transform().GetChild(0)->gameObject();
    auto* trt = templ->GetComponent<vp::RectTransform>();
    // The distance between dots is the template's width plus 16, so a dot 40 wide gives steps of
    // 56.
    const float step = trt ? trt->sizeDelta.x + 16 : 56;
    // Starts at the number of dots already there, so those are kept and only the missing ones are
    // copied.
    for (int i = dots->transform().childCount(); i < maxPageLevel_; ++i)
      TemplateList::Copy(templ, i, {step, 0});
  }
  UpdatePageSelectIcon();
  UpdateListLevel();
  UpdateItems();
  if (PanelMask) PanelMask->SetActive(false);
}

void PageChapter::Update() {
  // The bird's watch button shows whether a video is ready.
  if (UIButton* b = btnBirdWatch.Get())
    if (auto* img = b->GetComponent<vp::Image>()) {
      // Both sides are member strings, so the reference stays valid. Without an AdMobManager the
      // button shows the not-ready picture.
      const std::string& want = AdMobManager::Instance && AdMobManager::Instance->VideoAdLoaded()
                                    ? sprWatchReady
                                    : sprWatchNotReady;
      // Runs each frame, so the sprite is replaced only when the name differs.
      if (!want.empty() && img->sprite.name() != want) img->sprite = vp::SpriteRef(want);
    }
  // I / controller Y on a focused level: what the level asks for, without starting it.
  const bool pad = vp::Input::system().PadHeld(vp::PadButton::Y);
  const bool info = vp::Input::GetKeyDown(vp::Key::I) || (pad && !padInfoHeld_);
  // The pad reports a held button, not a press. Remembering the last frame turns it into one
  // press, and this must be stored before the early return, or a release would go unnoticed.
  padInfoHeld_ = pad;
  if (!info) return;
  auto* focus = vp::Engine::Get().FindObjectOfType<MenuFocus>();
  vp::Button* b = focus ? focus->focused() : nullptr;
  // Works only while no layer is open, so the box does not come up over another popup. Without a
  // MenuFocus, level is null and the test stops before focus is used.
  if (auto* level = b ? b->GetComponent<ButtonChapter>() : nullptr; level && focus->TopLayer() < 0)
    ButLevelClick(level->codeLevel);
}

void PageChapter::UpdateItems() {
  DataManager* dm = DataManager::Instance;
  for (size_t i = 0; i < ListItem.size(); ++i) {
    vp::GameObject* tile = ListItem[i].Get();
    // Child 1 is the count, so a tile with fewer than two children has none to fill. Tile i shows
    // shop item i, or x0 if there is no such item.
    if (!tile || tile->transform().childCount() < 2) continue;
    auto* t = tile->transform().GetChild(1)->gameObject()->GetComponent<vp::Text>();
    int having = 0;
    if (dm && i < dm->shopModel.shop_Items.size()) having = dm->shopModel.shop_Items[i].having;
    if (t) t->text = "x" + std::to_string(having);
  }
  if (vp::Text* t = txtCoin.Get()) t->text = "x" + std::to_string(Modules::totalCoin);
}

void PageChapter::UpdateListLevel() {
  vp::GameObject* contain = containLevel.Get();
  if (!contain || contain->transform().childCount() == 0) return;
  int n = Modules::numLevelPerPage;
  // The last page takes what is left: 50 levels by 12 make 5 pages, and the last has 50 - 48 = 2
  // buttons. The slots after them stay empty.
  if (pageSelect_ == maxPageLevel_) n = Modules::totalLevel - Modules::numLevelPerPage * (maxPageLevel_ - 1);
  vp::Transform& slots = contain->transform();
  // Slot i holds the button of the i-th level of the page; slot 0 keeps the template.
  vp::Transform* slot0 = slots.GetChild(0);
  vp::GameObject* templ = slot0->childCount() > 0 ? slot0->GetChild(0)->gameObject() : nullptr;
  if (!templ) return;
  // Begins at slot 1, because the button in slot 0 is the template for all the copies and must
  // survive each page turn.
  for (int s = 1; s < slots.childCount(); ++s) {
    vp::Transform* slot = slots.GetChild(s);
    // Counts down, since detaching a child shifts the ones after it.
    for (int c = slot->childCount() - 1; c >= 0; --c) {
      vp::GameObject* old = slot->GetChild(c)->gameObject();
      // Detached before Destroy, so the slot is empty right away for the new button, whenever the
      // object itself goes.
      old->transform().SetParent(nullptr, false);
      vp::Engine::Get().Destroy(old);
    }
  }
  for (int i = 0; i < n && i < slots.childCount(); ++i) {
    // The template itself serves as the page's first button; the others are copied from it and so
    // start with its values until they are set below.
    vp::GameObject* go = i == 0 ? templ : vp::Instantiate(templ, slots.GetChild(i));
    go->SetName("Level" + std::to_string(i + Modules::numLevelPerPage * (pageSelect_ - 1) + 1));
    auto* b = go->GetComponent<ButtonChapter>();
    if (!b) continue;
    // On page 2 with 12 per page, slot 3 becomes level 3 + 12 + 1 = 16.
    b->codeLevel = i + Modules::numLevelPerPage * (pageSelect_ - 1) + 1;
    b->levelControll = gameObject();
    // Called last, once the button has its level number and its page.
    b->CallStart();
  }
  if (vp::Transform* parent = contain->transform().parent())
    if (auto* anim = parent->gameObject()->GetComponent<vp::ClipAnimator>()) anim->SetTrigger("TriPlay");
}

void PageChapter::UpdatePageSelectIcon() {
  vp::GameObject* dots = containList.Get();
  if (!dots) return;
  for (int i = 0; i < dots->transform().childCount(); ++i) {
    vp::Transform* dot = dots->transform().GetChild(i);
    // Dot i stands for page i + 1; its first child is the mark that shows for the current page.
    if (dot->childCount() > 0) dot->GetChild(0)->gameObject()->SetActive(pageSelect_ == i + 1);
  }
}

void PageChapter::ButNextClick() {
  // Wraps round: after the last page comes page 1, and ButBackClick goes from page 1 to the last.
  pageSelect_ = pageSelect_ >= maxPageLevel_ ? 1 : pageSelect_ + 1;
  UpdateListLevel();
  UpdatePageSelectIcon();
  SoundController::PlayFX("click");
}

void PageChapter::ButBackClick() {
  pageSelect_ = pageSelect_ <= 1 ? maxPageLevel_ : pageSelect_ - 1;
  UpdateListLevel();
  UpdatePageSelectIcon();
  SoundController::PlayFX("click");
}

void PageChapter::ButHomeClick() {
  LoadingSceneManager::LoadingScene(SCENE_TYPE::Menu);
  SoundController::PlayFX("click");
}

void PageChapter::ShowStandIn() {
  if (vp::GameObject* s = Popup_StandIn.Get()) {
    s->SetActive(true);
    // Sent by name, so this page needs no knowledge of the popup's type.
    s->SendMessage("CallStart");
  }
}

void PageChapter::ButShopClick() {
  vp::Engine& e = vp::Engine::Get();
  // Noted before the scene changes, while the active scene is still the one to remember.
  Modules::oldSceneShop = e.activeScene() ? e.activeScene()->name() : std::string(SencesName::Chapter);
  SoundController::PlayFX("click");
  if (!LoadingSceneManager::HasScene(SCENE_TYPE::Shop)) {
    ShowStandIn();
    return;
  }
  LoadingSceneManager::LoadingScene(SCENE_TYPE::Shop);
}

void PageChapter::ButPurchaseClick() {
  if (!LoadingSceneManager::HasScene(SCENE_TYPE::Shop)) {
    ShowStandIn();
    return;
  }
  LoadingSceneManager::LoadingShopFromAddCoin(PAGE_SHOP::Pack);
}

// Starts an open level at once, whereas ButLevelClick only shows its info box. levelRun is set
// even when the level turns out to be locked.
void PageChapter::Level_Select(int lv) {
  Modules::levelRun = lv;
  if (Modules::dataLevel.empty()) return;
  if (Locked(lv)) {
    if (BoxLevelWar* w = boxLevelWar.Get()) w->Show(lv);
  } else {
    Modules::runEndless = false;
    // The mask goes up and plays its closing animation before the loading scene is asked for.
    if (vp::GameObject* mask = PanelMask.Get()) {
      mask->SetActive(true);
      if (auto* anim = mask->GetComponent<vp::ClipAnimator>()) anim->SetTrigger("Close");
    }
    LoadingSceneManager::LoadByName(SencesName::Loading);
  }
  SoundController::PlayFX("click");
}

void PageChapter::ButLevelClick(int level) {
  Modules::levelRun = level;
  if (Modules::dataLevel.empty()) return;
  if (Locked(level)) {
    if (BoxLevelWar* w = boxLevelWar.Get()) w->Show(level);
  } else if (BoxLevelInfo* info = boxLevelInfo.Get()) {
    // Shows what the level asks for; its own start button starts it.
    info->Show(level);
  }
  SoundController::PlayFX("click");
}

void PageChapter::ShowAds() {
  SoundController::PlayFX("click");
  AdMobManager* ads = AdMobManager::Instance;
  if (!ads) return;
  // With no video ready the press only asks for one to be loaded; the player has to press again to
  // watch it.
  if (!ads->VideoAdLoaded()) {
    ads->loadRewardVideo();
    return;
  }
  // Set before the video is shown, so the kind of reward is already known while it runs.
  Modules::typeRewardVideo = type_RewardAds::Goldx200;
  ads->showRewardVideo();
  Modules::pauseTimeSave = true;
}

void PageChapter::CloseRatePopup() {
  if (PopupRate) PopupRate->SetActive(false);
  SoundController::PlayFX("click");
}

void PageChapter::ActionGoRate() {
  SoundController::PlayFX("click");
  const std::string link = DataManager::Instance ? DataManager::Instance->LinkAppAndroid : std::string();
  vp::Application::OpenURL(rateLinkPrefix + link);
  // The link opens on each press, but the 1000 coins are paid only while rateApp is false. Start
  // also tests rateApp before it shows the popup.
  if (!Modules::rateApp) {
    // The reward and the mark that it was given are one save.
    Modules::rateApp = true;
    Modules::totalCoin += 1000;
    {
      SaveLoadData::Batch batch;
      SaveLoad::SaveRateApp();
      SaveLoad::SaveTotalCoin();
    }
    FirebaseManager::LogEventEarnBanana("RateApp");
    // Brings the coin text up to date with the new total.
    UpdateItems();
  }
  if (PopupRate) PopupRate->SetActive(false);
}
