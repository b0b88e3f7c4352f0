/*
 * Shows one mission of the play page's saved list, looked up by ID_Mission at each use instead of
 * being kept. Fill sets the icon and the description, then either shows the rewarded look itself
 * or leaves the rewards to SetBonus. Both paths switch the same three objects, in opposite ways,
 * so a row can be filled again after its mission's state has changed.
 */
#include "tutorial/MissionOnGame.h"

#include "core/Modules.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/PagePlay.h"
#include "tutorial/MissionText.h"

namespace {
constexpr vp::Color kRunning{231 / 255.0f, 167 / 255.0f, 98 / 255.0f, 1};
constexpr vp::Color kRewarded{1, 132 / 255.0f, 0, 1};

void SetCount(const vp::Handle<vp::GameObject>& go, int n) {
  // The count text sits on the first child; an object without children is left alone.
  if (!go || go->transform().childCount() == 0) return;
  if (auto* t = go->transform().GetChild(0)->gameObject()->GetComponent<vp::Text>())
    t->text = "x" + std::to_string(n);
}
}  // namespace

void MissionOnGame::Serialize(vp::Fields& f) {
  f("ID_Mission", ID_Mission)("IconMs", IconMs)("txtDescMs", txtDescMs)("LeftComplete", LeftComplete)(
      "RightComplete", RightComplete)("BonusObject", BonusObject)("bonusObject", bonusObject)("bonusCoins",
                                                                                              bonusCoins);
}

MissionInfo* MissionOnGame::missionInfo() const {
  PagePlay* page = PagePlay::Instance;
  std::vector<MissionInfo>* saved = page ? page->missionInfosSave() : nullptr;
  // The ID is tested for negative values before the cast, which would turn them into huge indexes.
  // The pointer returned goes into the saved vector, so don't hold it while that list may grow or
  // shrink.
  if (!saved || ID_Mission < 0 || static_cast<size_t>(ID_Mission) >= saved->size()) return nullptr;
  return &(*saved)[static_cast<size_t>(ID_Mission)];
}

void MissionOnGame::Start() {
  Fill();
}

void MissionOnGame::Fill() {
  MissionInfo* m = missionInfo();
  if (Modules::runEndless || !m || m->TYPE == MISSION_TYPE::None) {
    gameObject()->SetActive(!Modules::runEndless && m);
    return;
  }
  PagePlay* page = PagePlay::Instance;
  size_t t = static_cast<size_t>(m->TYPE);
  // The type's number is the index of its sprite; a type past the end of the list keeps the icon
  // already there.
  if (IconMs && page && t < page->list_spriteMission.size())
    IconMs->sprite = vp::SpriteRef(page->list_spriteMission[t]);
  SetDesc();
  if (m->State == MISSON_STATE::Rewarded) {
    if (txtDescMs) txtDescMs->color = kRewarded;
    if (LeftComplete) LeftComplete->SetActive(true);
    if (RightComplete) RightComplete->SetActive(true);
    if (BonusObject) BonusObject->SetActive(false);
    return;
  }
  SetBonus();
  // Set again on each fill, because an earlier one may have left the rewarded colour.
  if (txtDescMs) txtDescMs->color = kRunning;
}

void MissionOnGame::SetDesc() {
  MissionInfo* m = missionInfo();
  if (txtDescMs && m) txtDescMs->text = MissionText::Describe(m->TYPE, m->numberNeed);
}

void MissionOnGame::SetBonus() {
  if (LeftComplete) LeftComplete->SetActive(false);
  if (RightComplete) RightComplete->SetActive(false);
  if (BonusObject) BonusObject->SetActive(true);
  MissionInfo* m = missionInfo();
  PagePlay* page = PagePlay::Instance;
  // Entry 0 is the item and entry 1 the coins, so fewer than two rewards leave the icon and both
  // counts as they were.
  if (!m || m->ItemRewards.size() < 2) return;
  size_t kind = static_cast<size_t>(m->ItemRewards[0].TYPE);
  if (bonusObject && page && kind < page->sprMissionBonus.size())
    if (auto* img = bonusObject->GetComponent<vp::Image>())
      img->sprite = vp::SpriteRef(page->sprMissionBonus[kind]);
  SetCount(bonusObject, m->ItemRewards[0].number);
  SetCount(bonusCoins, m->ItemRewards[1].number);
}
