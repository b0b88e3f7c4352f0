/*
 * Spends one power-up for a tap. Use picks the counter and its save function by itemType, then
 * either opens the mini shop at a count of zero or takes one, saves, and starts the effect on the
 * monkey. Start decides which single route leads to Use, the Button's listener or the raw pointer
 * click.
 */
#include "run/ButtonUseItem.h"

#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/UISystem.h"
#include "play/PagePlay.h"
#include "run/PlayerController.h"

void ButtonUseItem::Serialize(vp::Fields& f) {
  f("itemType", itemType)("btnAdd", btnAdd);
}

void ButtonUseItem::Start() {
  // With a Button on the object its click runs the tap (and its sound); otherwise the pointer does.
  if (auto* b = GetComponent<vp::Button>()) {
    // Use plays the click itself, so the Button's own sound is emptied to keep one tap from
    // sounding twice.
    b->clickSound.clear();
    b->AddListener([this] { Use(); });
    wiredToButton_ = true;
  }
}

void ButtonUseItem::OnPointerClick(vp::PointerEventData&) {
  // Without this check a tap on an object with a Button would run Use twice and spend two items.
  if (!wiredToButton_) Use();
}

void ButtonUseItem::Use() {
  PagePlay* page = PagePlay::Instance;
  PlayerController* p = PlayerController::Instance;
  int* count = nullptr;
  void (*save)() = nullptr;
  switch (itemType) {
    case TypeItemBuy::Magnet:
      count = &Modules::totalMagnet();
      save = &SaveLoad::SaveTotalMagnet;
      break;
    case TypeItemBuy::X2Banana:
      count = &Modules::total2XBanana();
      save = &SaveLoad::SaveTotal2XBanana;
      break;
    case TypeItemBuy::Protect:
      count = &Modules::totalProtect();
      save = &SaveLoad::SaveTotalProtect;
      break;
    case TypeItemBuy::Reborn:
      count = &Modules::totalReborn();
      save = &SaveLoad::SaveTotalReborn;
      break;
  }
  if (count && *count <= 0) {
    if (page) page->ShowMiniShopItem(itemType);
  } else if (count) {
    *count -= 1;
    // Saved before the effect starts, so the stored count already includes this use.
    save();
    vp::Trace::Event("item_used", {{"item", std::string(vpEnumName(itemType))}, {"left", *count}});
    if (p) {
      switch (itemType) {
        case TypeItemBuy::Magnet:
          p->UsingMagnet();
          break;
        case TypeItemBuy::X2Banana:
          p->UsingX2Banana();
          break;
        case TypeItemBuy::Protect:
          p->UsingProtect(false, true, -1);
          break;
        case TypeItemBuy::Reborn:
          p->UsingRevival();
          break;
      }
    }
    if (page) page->TutorialItemUsed(itemType);
  }
  if (page) page->UpdateItem();
  vp::UISystem::PlaySound("click");
}
