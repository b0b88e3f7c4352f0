/*
 * Sells one kind of power-up during a run. CallStart picks the kind, fills in the picture and
 * names from the shop catalogue and resets the quantity to 1; the plus and minus buttons change it
 * and redraw price and colour. Buying hands the wallet a price with two callbacks, one granting
 * the items and one taking them back. On success the box closes and the play page updates its
 * items; on failure the box stays open with a message.
 */
#include "play/MiniShopItem.h"

#include "core/DataManager.h"
#include "core/LabelLanguages.h"
#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "core/SencesName.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/BananaWallet.h"
#include "play/EndFormSteps.h"
#include "play/LocalText.h"
#include "play/PagePlay.h"
#include "services/FirebaseManager.h"

namespace {
const char* TypeName(TypeItemBuy t) {
  switch (t) {
    case TypeItemBuy::Magnet:
      return "Magnet";
    case TypeItemBuy::X2Banana:
      return "X2Banana";
    case TypeItemBuy::Protect:
      return "Protect";
    case TypeItemBuy::Reborn:
      return "Reborn";
  }
  return "None";
}

void SaveCounts() {
  SaveLoad::SaveTotalMagnet();
  SaveLoad::SaveTotal2XBanana();
  SaveLoad::SaveTotalProtect();
  SaveLoad::SaveTotalReborn();
}

constexpr vp::Color kCanBuy{1, 1, 1, 1};
constexpr vp::Color kCannotBuy{116 / 255.0f, 116 / 255.0f, 166 / 255.0f, 1};
}  // namespace

void MiniShopItem::Serialize(vp::Fields& f) {
  f("txtName", txtName)("txtDesc", txtDesc)("txtNumberHaving", txtNumberHaving)(
      "txtTotalPrice", txtTotalPrice)("txtMessage", txtMessage)("btnExit", btnExit)("btnBuy", btnBuy)(
      "btnIncre", btnIncre)("btnDes", btnDes)("imgItem", imgItem)("handTutorial", handTutorial)("spriteItems",
                                                                                                spriteItems);
}

void MiniShopItem::Awake() {
  vp::Scene* s = vp::Engine::Get().activeScene();
  // Either sign is enough: the play page's own flag or the name of the active scene.
  bool tutorial =
      (PagePlay::Instance && PagePlay::Instance->TutorialSence) || (s && s->name() == SencesName::Tutorial);
  if (handTutorial) handTutorial->SetActive(tutorial);
  EndFormSteps::Wire(btnExit, [this] { ActionExit(); });
  EndFormSteps::Wire(btnBuy, [this] { ActionBuy(); });
  EndFormSteps::Wire(btnIncre, [this] { ActionInce(); });
  EndFormSteps::Wire(btnDes, [this] { ActionDes(); });
  megaSale_ = Modules::megaSale ? 2 : 1;
}

// Uses the item type's number as the index into the catalogue. Null without a data manager or when
// the catalogue is too short, so callers check it. The pointer refers into the list itself, so
// changes made through it reach the shared record.
Shop_Item* MiniShopItem::record() const {
  if (!DataManager::Instance) return nullptr;
  auto& items = DataManager::Instance->shopModel.shop_Items;
  size_t i = static_cast<size_t>(type_);
  return i < items.size() ? &items[i] : nullptr;
}

void MiniShopItem::CallStart(TypeItemBuy type) {
  type_ = type;
  // Read again at every opening, so a sale that began or ended since Awake affects the price.
  megaSale_ = Modules::megaSale ? 2 : 1;
  if (Shop_Item* r = record()) {
    size_t t = static_cast<size_t>(type);
    // The form's own picture wins; the catalogue's image is used only when spriteItems has no
    // entry for this type.
    if (imgItem) imgItem->sprite = vp::SpriteRef(t < spriteItems.size() ? spriteItems[t] : r->image);
    if (LabelLanguages* n = txtName.Get()) n->KEY = r->name, n->SetText();
    if (LabelLanguages* d = txtDesc.Get()) d->KEY = r->Desc, d->SetText();
  }
  if (txtMessage) txtMessage->gameObject()->SetActive(false);
  number_ = 1;
  SetText();
  if (PagePlay* page = PagePlay::Instance) page->TutorialWalkthroughNext();
}

bool MiniShopItem::CanAfford() const {
  // Compares with the sale price: 450 bananas do not cover three items at 600, but do at the sale
  // price of 300.
  return Modules::totalCoin >= Price();
}

void MiniShopItem::SetText() {
  if (btnBuy)
    if (auto* img = btnBuy->GetComponent<vp::Image>()) img->color = CanAfford() ? kCanBuy : kCannotBuy;
  if (txtNumberHaving) txtNumberHaving->text = std::to_string(number_);
  // The label keeps the full price; the mega sale halves what is taken.
  if (txtTotalPrice) txtTotalPrice->text = std::to_string(number_ * kPrice);
}

void MiniShopItem::ActionInce() {
  ++number_;
  SetText();
}

void MiniShopItem::ActionDes() {
  // The quantity may go down to 0 but not below, so the price cannot turn negative.
  if (number_ <= 0) return;
  --number_;
  SetText();
}

void MiniShopItem::ActionBuy() {
  int price = Price();
  // The grey colour does not disable the button, so this check is what stops a purchase the player
  // cannot afford.
  if (Modules::totalCoin < price) return;
  Shop_Item* r = record();
  int n = number_;
  // The first callback adds the items and saves the counts; the second is its exact reverse. Both
  // hold a copy of the quantity, so they add and remove the same number.
  bool ok = BananaWallet::Spend(
      price,
      [r, n] {
        if (r) r->having += n;
        SaveCounts();
      },
      [r, n] {
        if (r) r->having -= n;
        SaveCounts();
      });
  if (!ok) {
    // The box stays open after a failure, with quantity and time scale untouched, so the player
    // can try again or leave.
    if (txtMessage) {
      txtMessage->text = LocalText::Get("SAVE_FAILED_NOTHING_TAKEN");
      txtMessage->gameObject()->SetActive(true);
    }
    return;
  }
  Close();
  // Saves the four counts with the new one.
  if (PagePlay* page = PagePlay::Instance) {
    page->UpdateItem();
    page->TutorialWalkthroughNext();
  }
  // A purchase of 0 items closes the box but is not logged.
  if (r && n > 0) {
    FirebaseManager::LogEvent("fb_mobile_add_to_cart", {{"num_items", std::to_string(n)},
                                                        {"content_type", r->name},
                                                        {"content_id", "Buy in Game"},
                                                        {"currency", "Coins"},
                                                        {"price", std::to_string(r->price)}});
    FirebaseManager::LogEventSpentBanana(std::string("InGame_Item_") + TypeName(type_));
  }
}

void MiniShopItem::ActionExit() {
  Close();
}

// Both ways out, a completed purchase and the exit button, pass through here, so the time scale is
// back at 1 whenever the box closes.
void MiniShopItem::Close() {
  gameObject()->SetActive(false);
  vp::Time::SetTimeScale(1);
}
