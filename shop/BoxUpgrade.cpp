/*
 * Runs an upgrade tile for any kind of catalogue record. Subclasses supply the record as a set of
 * pointers, along with the saving, naming and tab notification, while the level rules, texts and
 * payment live here. The level is read and changed through a pointer into the shared catalogue, so
 * there is no second copy to keep in step. CallStart wires the button and draws the tile, and
 * UpgradeAction pays, raises the level and draws the texts again.
 */
#include "shop/BoxUpgrade.h"

#include <algorithm>

#include "core/Modules.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/LocalText.h"
#include "services/FirebaseManager.h"
#include "services/GoogleID.h"
#include "services/GoogleSeviceManager.h"
#include "shop/PageShop.h"
#include "shop/ShopPurchase.h"

namespace {
constexpr int kMax = Shop_Upgrade_Items::kMaxLevel;

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// expanded again. The pattern must not be empty, or the loop would not end.
std::string Replace(std::string s, const std::string& what, const std::string& with) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
  return s;
}
}  // namespace

void BoxUpgrade::Serialize(vp::Fields& f) {
  f("imgItemUpgrade", imgItemUpgrade)("Process", Process)("txtDesc", txtDesc)("txtPrice", txtPrice)(
      "txtTitle", txtTitle)("btnUpgrade", btnUpgrade)("imgNotif", imgNotif);
}

int BoxUpgrade::level() const {
  const Record r = record();
  return r.levelCurent ? *r.levelCurent : 0;
}

int BoxUpgrade::CostAt(int l) const {
  const Record r = record();
  if (!r.levels || r.levels->empty()) return 0;
  // A level past the table uses its last entry: with 6 entries, level 6 reads index 5. A negative
  // level reads index 0.
  l = std::clamp(l, 0, static_cast<int>(r.levels->size()) - 1);
  return (*r.levels)[static_cast<size_t>(l)].costItem;
}

int BoxUpgrade::EffectAt(int l) const {
  const Record r = record();
  if (!r.levels || r.levels->empty()) return 0;
  l = std::clamp(l, 0, static_cast<int>(r.levels->size()) - 1);
  return (*r.levels)[static_cast<size_t>(l)].effectItem;
}

bool BoxUpgrade::CanUpgrade() const {
  const Record r = record();
  if (!r.levelCurent) return false;
  // The level test comes first, so a maxed tile is refused however many coins there are.
  return *r.levelCurent < kMax && Modules::totalCoin >= CostAt(*r.levelCurent);
}

void BoxUpgrade::CallStart() {
  const Record r = record();
  if (UIButton* b = btnUpgrade.Get()) {
    if (level() < kMax)
      b->SetUpEvent([this] { UpgradeAction(); });
    else
      b->ClearEvent();
  }
  SetText();
  if (r.sprItem && !r.sprItem->empty())
    if (vp::Image* i = imgItemUpgrade.Get()) i->sprite = vp::SpriteRef(*r.sprItem);
  CheckNotif();
}

void BoxUpgrade::SetText() {
  const Record r = record();
  const int l = level();
  if (vp::Text* t = txtTitle.Get(); t && r.name) t->text = LocalText::Get(*r.name);
  if (l < kMax) {
    if (vp::Text* t = txtPrice.Get()) t->text = std::to_string(CostAt(l));
    if (vp::Text* t = txtDesc.Get(); t && r.desc)
      t->text = Replace(LocalText::Get(*r.desc), "[?]", std::to_string(DescNumber()));
  } else {
    // CallStart sets the handler only once, so the upgrade that reaches the maximum has to remove
    // it here.
    if (UIButton* b = btnUpgrade.Get()) b->ClearEvent();
    if (vp::Text* t = txtPrice.Get()) t->text = "Max";
    // kMax may lie one past the table's last index; EffectAt clamps it to the final entry.
    if (vp::Text* t = txtDesc.Get())
      t->text = Replace(LocalText::Get("SHOP_UPGRADE_DESC_MAX"), "[?]", std::to_string(EffectAt(kMax)));
  }
  // Pips are only switched on: levels never go down.
  if (vp::GameObject* p = Process.Get()) {
    // Level 3 lights children 0 to 2; the minimum guards against a level higher than the number of
    // pips.
    const int n = std::min(l, p->transform().childCount());
    for (int i = 0; i < n; ++i) p->transform().GetChild(i)->gameObject()->SetActive(true);
  }
}

void BoxUpgrade::CheckNotif() {
  if (vp::GameObject* n = imgNotif.Get()) n->SetActive(CanUpgrade());
}

void BoxUpgrade::UpgradeAction() {
  PageShop* page = PageShop::Instance;
  if (CanUpgrade()) {
    const Record r = record();
    int* lv = r.levelCurent;
    // Read before paying, because the grant callback raises *lv and CostAt would then give the
    // next level's price.
    const int price = CostAt(*lv);
    const PurchaseResult result = ShopPurchase::Pay(
        price,
        [this, lv] {
          ++*lv;
          SaveLevel();
        },
        [this, lv] {
          --*lv;
          SaveLevel();
        });
    if (result == PurchaseResult::Done) {
      FirebaseManager::LogEventSpentBanana("Shop_Upgrade_" + TypeName());
      GoogleSeviceManager::UnlockAchivement(GoogleSeviceManager::Id(GoogleID::Achivement_Upgrade));
      NotifyTab();
      if (page) page->Purchased();
    } else if (page) {
      page->ShowMessage(ShopPurchase::FailText());
    }
  } else if (page && level() < kMax) {
    page->ShowPopup_BuyCoins();
  }
  // Redrawn whatever the outcome; after a success this shows the new pip and the next price, or
  // "Max".
  SetText();
  SoundController::PlayFX("click");
}
