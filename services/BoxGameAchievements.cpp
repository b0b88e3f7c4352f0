/*
 * Fills the achievements box from vp::GameServices each time a CallStart message arrives. Show
 * uses the first child of rows both as the first row and as the template for the others, and
 * clears old copies before adding new ones. TitleKey and ProgressText turn each achievement's id
 * and steps into the texts shown.
 */
#include "services/BoxGameAchievements.h"

#include "menus/SoundController.h"
#include "menus/TemplateList.h"
#include "menus/UIButton.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/LocalText.h"
#include "services/GoogleID.h"
#include "services/GoogleSeviceManager.h"

namespace {
// TitleKey builds its text key from these names, so a name added here also needs a text under
// "GS_" plus that name.
const char* const kNames[] = {
    GoogleID::Achivement_Newbie_CompleteLv1,       GoogleID::Achivement_Adventure_PassLv20,
    GoogleID::Achivement_Marathon_Run2000m,        GoogleID::Achivement_Upgrade,
    GoogleID::Achivement_MonkeyRich_Buy1PackInIAP, GoogleID::Achivement_Gamer_PlayGame30m,
    GoogleID::Achivement_iCostBanana_Use5000coins, GoogleID::Achivement_iCollectBanana_1000Ingame,
    GoogleID::Achivement_iCollecStarInGame_30,     GoogleID::Achivement_iShoping_Buy5item};

// Null when the row has no such child or the child has no text; Show then skips that part.
vp::Text* ChildText(vp::GameObject* row, const char* name) {
  vp::Transform* t = row->transform().Find(name);
  return t ? t->gameObject()->GetComponent<vp::Text>() : nullptr;
}
}  // namespace

void BoxGameAchievements::Serialize(vp::Fields& f) {
  f("rows", rows)("txtPlayer", txtPlayer)("btnClose", btnClose)("rowStep", rowStep);
}

void BoxGameAchievements::Awake() {
  Listen("CallStart", [this](const vp::MessageArg&) { Show(); });
  if (UIButton* b = btnClose.Get()) b->SetUpEvent([this] { ButCloseClick(); });
}

std::string BoxGameAchievements::TitleKey(const std::string& id) {
  // An empty id would otherwise match a name whose own id is empty.
  if (id.empty()) return "";
  for (const char* name : kNames)
    if (GoogleSeviceManager::Id(name) == id) return std::string("GS_") + name;
  // An unknown id gives an empty key, and Show then displays the raw id.
  return "";
}

std::string BoxGameAchievements::ProgressText(int current, int total, bool unlocked) {
  // Without steps there is only locked or unlocked to tell; with them, 3 of 10 reads "3 / 10".
  if (total <= 0) return LocalText::Get(unlocked ? "GS_UNLOCKED" : "GS_LOCKED");
  return std::to_string(current) + " / " + std::to_string(total);
}

void BoxGameAchievements::Show() {
  gameObject()->SetActive(true);
  if (vp::Text* t = txtPlayer.Get()) t->text = vp::GameServices::Get().PlayerName();
  vp::GameObject* templ =
      rows && rows->transform().childCount() > 0 ? rows->transform().GetChild(0)->gameObject() : nullptr;
  if (!templ) return;
  TemplateList::RemoveFrom(rows->transform(), 1);
  const auto list = vp::GameServices::Get().Achievements();
  // The template is itself the first row, so an empty list has to hide it.
  templ->SetActive(!list.empty());
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& a = list[i];
    vp::GameObject* row = i == 0 ? templ : TemplateList::Copy(templ, static_cast<int>(i), {0, rowStep});
    const std::string key = TitleKey(a.id);
    if (vp::Text* t = ChildText(row, "Name")) t->text = key.empty() ? a.id : LocalText::Get(key);
    if (vp::Text* t = ChildText(row, "Progress"))
      t->text = ProgressText(a.currentSteps, a.totalSteps, a.unlocked);
    // Unlocked fills the bar whatever the steps say. Otherwise 3 of 10 gives 0.3; the casts
    // prevent integer division, and a total of 0 gives an empty bar instead of a division by zero.
    if (vp::Transform* bar = row->transform().Find("Bar"))
      if (auto* img = bar->gameObject()->GetComponent<vp::Image>())
        img->fillAmount = a.unlocked ? 1.f
                          : a.totalSteps > 0
                              ? static_cast<float>(a.currentSteps) / static_cast<float>(a.totalSteps)
                              : 0.f;
    if (vp::Transform* done = row->transform().Find("Done")) done->gameObject()->SetActive(a.unlocked);
  }
  vp::Trace::Event("popup", {{"box", gameObject()->name()}});
}

void BoxGameAchievements::ButCloseClick() {
  gameObject()->SetActive(false);
  SoundController::PlayFX("click");
}
