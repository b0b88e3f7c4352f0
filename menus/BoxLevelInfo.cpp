/*
 * Shows a level's missions before it is played, one row each, and starts the run from the play
 * button. Show stores the level number, which both SetTexts and ButPlayClick rely on. SetTexts
 * also runs on a language change, so an open box is redrawn in the new language.
 */
#include "menus/BoxLevelInfo.h"

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SencesName.h"
#include "menus/LabelTextFont.h"
#include "menus/LoadingSceneManager.h"
#include "menus/SoundController.h"
#include "menus/TemplateList.h"
#include "menus/UIButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneLoader.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void BoxLevelInfo::Serialize(vp::Fields& f) {
  f("textTitle", textTitle)("containText", containText)("btnPlay", btnPlay)("btnClose", btnClose);
}

void BoxLevelInfo::Awake() {
  if (UIButton* b = btnPlay.Get()) b->SetUpEvent([this] { ButPlayClick(); });
  if (UIButton* b = btnClose.Get()) b->SetUpEvent([this] { ButCloseClick(); });
  Listen(LabelTextFont::kMessage, [this](const vp::MessageArg&) { SetTexts(); });
}

void BoxLevelInfo::Show(int lv) {
  level = lv;
  gameObject()->SetActive(true);
  SetTexts();
  if (auto* anim = GetComponent<vp::ClipAnimator>()) anim->Play("MessageBoxOpen");
}

void BoxLevelInfo::SetTexts() {
  LabelTextFont::Apply(textTitle.Get(), 15, std::to_string(level), "Level " + std::to_string(level));
  vp::GameObject* contain = containText.Get();
  if (!contain || contain->transform().childCount() == 0) return;
  vp::Transform& parent = contain->transform();
  TemplateList::RemoveFrom(parent, 1);
  vp::GameObject* templ = parent.GetChild(0)->gameObject();
  const std::vector<MissionInfo>* missions = nullptr;
  const std::vector<MissionInfo>* saved = nullptr;
  if (DataManager* dm = DataManager::Instance) {
    // Levels count from 1 and the lists from 0. For level 0 this wraps to a huge index, so the
    // level >= 1 tests below are needed as well.
    const size_t i = static_cast<size_t>(level - 1);
    if (level >= 1 && i < dm->missonOnGame.missionLevels.size())
      missions = &dm->missonOnGame.missionLevels[i].missionInfos;
    if (level >= 1 && i < dm->missonOnGameSave.missionLevels.size())
      saved = &dm->missonOnGameSave.missionLevels[i].missionInfos;
  }
  // The template is itself the first row, so it is hidden rather than removed when there are no
  // missions.
  templ->SetActive(missions && !missions->empty());
  if (!missions) return;
  for (size_t m = 0; m < missions->size(); ++m) {
    auto* trt = templ->GetComponent<vp::RectTransform>();
    // Rows go downwards by the template's height, or by 90 when it has no RectTransform.
    const float step = trt ? trt->sizeDelta.y : 90;
    vp::GameObject* row = m == 0 ? templ : TemplateList::Copy(templ, static_cast<int>(m), {0, -step});
    const MissionInfo& info = (*missions)[m];
    // A type beyond the name list, or a negative one that wraps to a large number, gives an empty
    // name instead of reading out of range.
    const size_t type = static_cast<size_t>(info.TYPE);
    const std::string what = type < Modules::missionName.size() ? Modules::missionName[type] : std::string();
    if (auto* t = row->GetComponentInChildren<vp::Text>(true))
      t->text = "x" + std::to_string(info.numberNeed) + " " + what;
    // The row's star: lit when this mission was already won in an earlier run.
    if (row->transform().childCount() > 1) {
      vp::Transform* star = row->transform().GetChild(1);
      // A mission the save does not hold counts as not won, so its star stays dark.
      const bool won = saved && m < saved->size() && (*saved)[m].State != MISSON_STATE::Running;
      if (star->childCount() > 0) star->GetChild(0)->gameObject()->SetActive(won);
    }
  }
}

// The box is hidden by the callback once the closing clip ends. With no animator, or when Play
// reports failure, it is hidden at once, so it cannot stay open.
void BoxLevelInfo::ButCloseClick() {
  SoundController::PlayFX("click");
  if (auto* anim = GetComponent<vp::ClipAnimator>();
      anim && anim->Play("MessageBoxClose", [this] { gameObject()->SetActive(false); }))
    return;
  gameObject()->SetActive(false);
}

// The run's mode and level are handed over through Modules, so both are set before the scene
// change is requested.
void BoxLevelInfo::ButPlayClick() {
  Modules::runEndless = false;
  Modules::levelRun = level;
  SoundController::PlayFX("click");
  LoadingSceneManager::LoadByName(SencesName::Loading);
}
