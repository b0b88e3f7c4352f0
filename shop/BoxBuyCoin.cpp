/*
 * Answers the two buttons of a pop-up that offers to get more coins. Yes switches tabs when the
 * shop is already the active scene; otherwise it records where to return to and which tab to open,
 * then loads the shop additively or through the loading screen. Both answers hide the pop-up.
 */
#include "shop/BoxBuyCoin.h"

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SencesName.h"
#include "menus/LoadingSceneManager.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "shop/PageShop.h"

void BoxBuyCoin::Serialize(vp::Fields& f) {
  f("additiveIAP", additiveIAP)("txtTitle", txtTitle)("txtDesc", txtDesc)("btnYes", btnYes)("btnNo", btnNo);
}

void BoxBuyCoin::Awake() {
  if (UIButton* b = btnYes.Get()) b->SetUpEvent([this] { ButYesClick(); });
  if (UIButton* b = btnNo.Get()) b->SetUpEvent([this] { ButNoClick(); });
}

void BoxBuyCoin::ButYesClick() {
  vp::Engine& e = vp::Engine::Get();
  const std::string current = e.activeScene() ? e.activeScene()->name() : "";
  if (current == SencesName::Shop) {
    if (PageShop* page = PageShop::Instance) page->ShowPagePack();
  } else {
    Modules::oldScene = current;
    // The start tab is stored before either way of loading begins, because the additive load is
    // given no tab of its own.
    if (DataManager::Instance) DataManager::Instance->pageShopStart = PAGE_SHOP::Pack;
    if (additiveIAP)
      e.LoadScene(SencesName::Shop, vp::LoadSceneMode::Additive);
    else
      LoadingSceneManager::LoadingShopFromAddCoin(PAGE_SHOP::Pack);
  }
  // Copied on both paths, so a yes inside the shop also overwrites the global flag with this
  // pop-up's setting.
  Modules::additiveIAP = additiveIAP;
  gameObject()->SetActive(false);
  SoundController::PlayFX("click");
}

void BoxBuyCoin::ButNoClick() {
  // Only the no answer clears this flag; yes leaves it as it was.
  Modules::pauseTimeSave = false;
  gameObject()->SetActive(false);
  SoundController::PlayFX("click");
}

void BoxBuyCoin::SetTextBoxBuyCoins(const std::string& title, const std::string& desc) {
  if (vp::Text* t = txtTitle.Get()) t->text = title;
  if (vp::Text* t = txtDesc.Get()) t->text = desc;
}
