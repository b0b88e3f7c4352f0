/*
 * Opens the bonus chest over a nearly frozen game and pays its contents out once. CallStart slows
 * time, hides the claim button, starts the chest clip and has GetInfoItems write the counts; only
 * when the item row has finished widening does claimable_ let ActionClaim work. Display and
 * payment read the same list of the play page, numberBonusItem: slot 0 holds the bananas, slots 1
 * to 4 the items in the order of ObjectBonus's children.
 */
#include "tutorial/PopupItemBonus.h"

#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "platform/audio/Audio.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/PagePlay.h"

namespace {
// Near zero but not zero: the widening tween runs on game time and would never finish if that
// stood still.
constexpr float kTimeScale = 0.001f;

vp::GameObject* BananaGroup(const vp::Handle<vp::Text>& t) {
  if (!t) return nullptr;
  // The text's parent is switched rather than the text, so whatever else stands in that group
  // hides with it.
  vp::Transform* p = t->transform().parent();
  return p ? p->gameObject() : nullptr;
}
}  // namespace

void PopupItemBonus::Serialize(vp::Fields& f) {
  f("skeleton", skeleton)("ObjectBonus", ObjectBonus)("txtTotalCoins", txtTotalCoins)("btnClaim", btnClaim)(
      "audioShowItem", audioShowItem);
}

void PopupItemBonus::Awake() {
  if (btnClaim)
    if (auto* b = btnClaim->GetComponent<vp::Button>()) b->AddListener([this] { ActionClaim(); });
}

void PopupItemBonus::CallStart() {
  if (!audioShowItem.empty() && Modules::soundSetting != 0)
    if (auto clip = vp::Audio::LoadClip(audioShowItem)) vp::Audio::PlayFlat(clip);
  vp::Time::SetTimeScale(kTimeScale);
  claimable_ = false;
  if (btnClaim) btnClaim->SetActive(false);
  if (vp::GameObject* g = BananaGroup(txtTotalCoins)) g->SetActive(false);
  if (vp::ClipAnimator* chest = skeleton.Get()) {
    // The callback holds a handle, not the raw pointer, because the chest may be destroyed before
    // its clip ends.
    vp::Handle<vp::ClipAnimator> h(chest);
    chest->Play("unlock", [h] {
      if (vp::ClipAnimator* c = h.Get()) c->Play("unlocked");
    });
  }
  GetInfoItems();
  if (!ObjectBonus) return;
  vp::Transform& t = ObjectBonus->transform();
  t.SetLocalScale({0, 1});
  // A tween left from an earlier opening would go on writing the same scale beside the new one.
  vp::Tweens::Kill(&t);
  // Game time at the pop-up's time scale: half a second of real time.
  vp::DOScaleX(t, 1, 0.5f * vp::Time::timeScale())
      .SetUpdate(false)
      .OnComplete([this] {
        claimable_ = true;
        if (btnClaim) btnClaim->SetActive(true);
        if (vp::GameObject* g = BananaGroup(txtTotalCoins)) g->SetActive(true);
      })
      .SetTarget(&t);
}

void PopupItemBonus::GetInfoItems() {
  PagePlay* page = PagePlay::Instance;
  if (!page) return;
  const std::vector<int>& n = page->numberBonusItem;
  for (int i = 1; i <= 4 && ObjectBonus; ++i) {
    if (i - 1 >= ObjectBonus->transform().childCount()) break;
    vp::GameObject* group = ObjectBonus->transform().GetChild(i - 1)->gameObject();
    // Slot i belongs to child i - 1, as slot 0 is the bananas: n[2] = 3 shows "x3" in the second
    // group. A slot the list lacks counts as 0, which hides its group.
    int count = static_cast<size_t>(i) < n.size() ? n[static_cast<size_t>(i)] : 0;
    group->SetActive(count > 0);
    if (group->transform().childCount() > 0)
      if (auto* text = group->transform().GetChild(0)->gameObject()->GetComponent<vp::Text>())
        text->text = "x" + std::to_string(count);
  }
  if (txtTotalCoins) txtTotalCoins->text = "x" + std::to_string(n.empty() ? 0 : n[0]);
}

void PopupItemBonus::ActionClaim() {
  if (!claimable_) return;
  // Cleared before anything is paid, so another click on the button stops at the test above.
  claimable_ = false;
  gameObject()->SetActive(false);
  PagePlay* page = PagePlay::Instance;
  if (!page) return;
  std::vector<int>& n = page->numberBonusItem;
  // A reference to the page's own list, brought to five slots so that the fixed indexes below
  // exist; added slots pay 0.
  n.resize(5, 0);
  Modules::totalCoin += n[0];
  // Each total is raised first and saved after, since the save calls are given no amount.
  SaveLoad::SaveTotalCoin();
  Modules::total2XBanana() += n[1];
  SaveLoad::SaveTotal2XBanana();
  Modules::totalMagnet() += n[2];
  SaveLoad::SaveTotalMagnet();
  Modules::totalProtect() += n[3];
  SaveLoad::SaveTotalProtect();
  Modules::totalReborn() += n[4];
  SaveLoad::SaveTotalReborn();
  vp::Trace::Event("bonus_claimed",
                   {{"bananas", n[0]}, {"x2", n[1]}, {"magnet", n[2]}, {"protect", n[3]}, {"reborn", n[4]}});
  // Paid once: a second claim in this run finds nothing left.
  std::fill(n.begin(), n.end(), 0);
}
