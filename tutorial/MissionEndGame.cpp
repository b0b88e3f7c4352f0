/*
 * Shows one mission's result as a row and lets the player collect its reward. Fill reads the
 * mission found by missionInfo and sets the star, the reward box and the text from its state. A
 * click on the box goes to ActionReward, which opens the bonus popup and reports to PagePlay,
 * while SetStateReward marks the mission as rewarded. The parts are found by child position, so
 * the order of the row's children matters.
 */
#include "tutorial/MissionEndGame.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/LocalText.h"
#include "play/PagePlay.h"
#include "tutorial/MissionText.h"
#include "tutorial/PopupItemBonus.h"

namespace {
// Gives null past the last child, so a row lacking a part is filled without it.
vp::GameObject* ChildAt(const vp::Transform& t, int i) {
  return i < t.childCount() ? t.GetChild(i)->gameObject() : nullptr;
}
}  // namespace

void MissionEndGame::Serialize(vp::Fields& f) {
  f("ID_Mission", ID_Mission);
}

vp::GameObject* MissionEndGame::Star() const {
  vp::GameObject* s = ChildAt(transform(), 0);
  return s ? ChildAt(s->transform(), 0) : nullptr;
}

vp::Text* MissionEndGame::txtDesc() const {
  vp::GameObject* d = ChildAt(transform(), 1);
  return d ? d->GetComponent<vp::Text>() : nullptr;
}

vp::GameObject* MissionEndGame::Box() const {
  return ChildAt(transform(), 2);
}

// An override wins over the saved list. Otherwise ID_Mission indexes the page's list, and a
// negative or too large index gives null. The pointer leads into that vector, so fetch it anew
// rather than keep it across a resize.
MissionInfo* MissionEndGame::missionInfo() const {
  if (override_) return override_;
  PagePlay* page = PagePlay::Instance;
  std::vector<MissionInfo>* saved = page ? page->missionInfosSave() : nullptr;
  if (!saved || ID_Mission < 0 || static_cast<size_t>(ID_Mission) >= saved->size()) return nullptr;
  return &(*saved)[static_cast<size_t>(ID_Mission)];
}

void MissionEndGame::Awake() {
  if (vp::GameObject* box = Box())
    if (auto* b = box->GetComponent<vp::Button>()) b->AddListener([this] { ActionReward(); });
}

void MissionEndGame::Start() {
  Fill();
}

void MissionEndGame::Fill() {
  MissionInfo* m = missionInfo();
  if (!m) return;
  vp::GameObject* box = Box();
  vp::GameObject* star = Star();
  vp::Text* text = txtDesc();
  // The mission itself under its state line, so the player sees which one it was.
  std::string what = MissionText::Describe(m->TYPE, m->numberNeed);
  auto line = [&](const char* key) {
    // With an empty description the state line stands alone, with no trailing line break.
    if (text) text->text = LocalText::Get(key) + (what.empty() ? "" : "\n" + what);
  };
  switch (m->State) {
    case MISSON_STATE::Rewarded:
      if (box) box->SetActive(false);
      if (star) star->SetActive(true);
      line("Mission rewarded");
      break;
    case MISSON_STATE::Reward:
      if (box) box->SetActive(true);
      if (star) star->SetActive(true);
      line("Mission Complete");
      // A reward waiting to be collected moves to the front of its siblings; a failed mission goes
      // to index 2, and a rewarded one keeps its place.
      transform().SetSiblingIndex(0);
      break;
    case MISSON_STATE::Running:
      if (box) box->SetActive(false);
      if (star) star->SetActive(false);
      line("Mission failed");
      transform().SetSiblingIndex(2);
      break;
  }
}

void MissionEndGame::ActionReward() {
  PagePlay* page = PagePlay::Instance;
  if (!page) return;
  // The popup is optional: without it the page is still told of the reward.
  if (page->popupShowItemBonus) {
    page->popupShowItemBonus->SetActive(true);
    if (auto* bonus = page->popupShowItemBonus->GetComponent<PopupItemBonus>()) bonus->CallStart();
  }
  page->SetMissionReward();
}

void MissionEndGame::SetStateReward() {
  if (vp::GameObject* box = Box()) box->SetActive(false);
  MissionInfo* m = missionInfo();
  // A mission still Running was not completed and keeps its state; Reward becomes Rewarded. The
  // star and text stay as they are until Fill runs again.
  if (m && m->State != MISSON_STATE::Running) m->State = MISSON_STATE::Rewarded;
}
