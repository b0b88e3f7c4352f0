/*
 * Runs the first-purchase panel, whose main button either claims the gift or leads to the shop.
 * CallStart picks the role from Modules::firstRecharge, once on Awake and again on each
 * "CallStart" message, so a change of that flag shows after the next such call. A claim raises
 * three counters and a taken flag, saves them together, and takes everything back if the save is
 * refused.
 */
#include "shop/FirstRechages.h"

#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "core/SaveLoadData.h"
#include "menus/LoadingSceneManager.h"
#include "menus/PageMenu.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Text.h"
#include "play/LocalText.h"
#include "shop/ShopPurchase.h"

void FirstRechages::Serialize(vp::Fields& f) {
  f("btnFirstRechage", btnFirstRechage)("btnCloseFirstRechage", btnCloseFirstRechage)("txtDesc", txtDesc)(
      "txtButton", txtButton);
}

void FirstRechages::Awake() {
  Listen("CallStart", [this](const vp::MessageArg&) { CallStart(); });
  // Sets the panel up straight away, without waiting for the first message.
  CallStart();
}

void FirstRechages::CallStart() {
  if (UIButton* b = btnCloseFirstRechage.Get())
    b->SetUpEvent([this] {
      SoundController::PlayFX("click");
      gameObject()->SetActive(false);
    });
  // Read once, so the button's action and both texts agree with each other.
  const bool claim = Modules::firstRecharge;
  if (UIButton* b = btnFirstRechage.Get()) {
    if (claim)
      b->SetUpEvent([this] {
        SoundController::PlayFX("click");
        GetFirstrechage();
      });
    else
      b->SetUpEvent([this] { LinkToShop(); });
  }
  if (vp::Text* t = txtDesc.Get()) t->text = LocalText::Get(claim ? "FIRST_GIFT_READY" : "FIRST_GIFT_OFFER");
  if (vp::Text* t = txtButton.Get()) t->text = LocalText::Get(claim ? "FIRST_GIFT_CLAIM" : "FIRST_GIFT_SHOP");
}

bool FirstRechages::GetFirstrechage() {
  // The wired button does not look at this flag itself, so this test is what stops a second tap
  // from paying again.
  if (Modules::getFirstRecharge) return false;  // once
  {
    SaveLoadData::Batch batch;  // the three counts and the claimed mark land together
    // The counters and the flag change before the save calls, which are given a kind at most and
    // no amount.
    Modules::totalMagnet() += kGift;
    Modules::total2XBanana() += kGift;
    Modules::totalProtect() += kGift;
    Modules::getFirstRecharge = true;
    ShopPurchase::SaveCount(TypeItemBuy::Magnet);
    ShopPurchase::SaveCount(TypeItemBuy::X2Banana);
    ShopPurchase::SaveCount(TypeItemBuy::Protect);
    SaveLoad::SaveGetFirstRecharge();
    if (!vp::PrefStore::Get().Save()) {
      vp::Log::Error("first-purchase gift not given: the saved state could not be written");
      // Takes off exactly what was added, so 3 magnets that became 13 are 3 again, and then saves
      // again to replace the raised values. Clearing the flag lets the player retry, and the panel
      // stays open with the message.
      Modules::totalMagnet() -= kGift;
      Modules::total2XBanana() -= kGift;
      Modules::totalProtect() -= kGift;
      Modules::getFirstRecharge = false;
      ShopPurchase::SaveCount(TypeItemBuy::Magnet);
      ShopPurchase::SaveCount(TypeItemBuy::X2Banana);
      ShopPurchase::SaveCount(TypeItemBuy::Protect);
      SaveLoad::SaveGetFirstRecharge();
      if (vp::Text* t = txtDesc.Get()) t->text = ShopPurchase::FailText();
      return false;
    }
  }
  gameObject()->SetActive(false);
  // Reached after a successful save, so the menu checks the offer with the taken flag already set.
  if (PageMenu* menu = PageMenu::Instance) menu->CheckFirstRecharge();
  return true;
}

// Grants nothing; CallStart wires it up while no claim is due.
void FirstRechages::LinkToShop() {
  SoundController::PlayFX("click");
  LoadingSceneManager::LoadingShopFromAddCoin(PAGE_SHOP::Pack);
}
