/*
 * Draws one level button from Modules::dataLevel and forwards its click to the chapter page. In
 * that list -1 means locked and a positive number is the count of stars; name, stars, sprite and
 * lock icon all follow from it. CallStart and face() make the same lookup and must stay alike, or
 * the sprite and the lock icon would disagree.
 */
#include "menus/ButtonChapter.h"

#include "core/Modules.h"
#include "menus/LabelTextFont.h"
#include "menus/PageChapter.h"
#include "menus/UIButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void ButtonChapter::Serialize(vp::Fields& f) {
  f("codeLevel", codeLevel)("levelControll", levelControll)("levelName", levelName)(
      "starContain", starContain)("bgEnable", bgEnable)("bgDisable", bgDisable)("bgEnableMain", bgEnableMain)(
      "butClick", butClick)("btnSelectLevel", btnSelectLevel)("lockIcon", lockIcon);
}

void ButtonChapter::CallStart() {
  if (UIButton* b = btnSelectLevel.Get()) b->SetUpEvent([this] { ButLevelClick(); });
  // Without level data the button keeps its present look, though its click is already wired.
  if (Modules::dataLevel.empty()) return;
  const size_t at = static_cast<size_t>(codeLevel - 1);
  // Levels count from 1 and the list from 0, so level 5 reads index 4. Level 0 would wrap to a
  // huge index, hence the range test; a level outside the list counts as locked.
  const int d = codeLevel >= 1 && at < Modules::dataLevel.size() ? Modules::dataLevel[at] : -1;
  if (vp::Text* t = levelName.Get())
    LabelTextFont::Apply(t, 15, std::to_string(codeLevel), "Level " + std::to_string(codeLevel));
  vp::GameObject* stars = starContain.Get();
  auto lit = [stars](int i) -> vp::GameObject* {
    if (!stars || i >= stars->transform().childCount()) return nullptr;
    vp::Transform* slot = stars->transform().GetChild(i);
    return slot->childCount() > 0 ? slot->GetChild(0)->gameObject() : nullptr;
  };
  // Cleared first, so a repeated call with fewer stars leaves no old one lit.
  for (int i = 0; i < 3; ++i)
    if (vp::GameObject* s = lit(i)) s->SetActive(false);
  if (stars) {
    if (d > 0) {
      stars->SetActive(true);
      // A value of 2 lights slots 0 and 1; anything above 3 still lights three.
      for (int i = 0; i < d && i < 3; ++i)
        if (vp::GameObject* s = lit(i)) s->SetActive(true);
    } else {
      const int current = Modules::level_Current();
      // Without stars, the empty slots show up to one level past the current one: with current 4,
      // levels 1 to 5 show them. With current 0 none do.
      stars->SetActive(current >= codeLevel || (codeLevel <= current + 1 && current >= 1));
    }
  }
  if (vp::Image* img = butClick.Get())
    img->sprite = vp::SpriteRef(face() == "bgDisable"      ? bgDisable
                                : face() == "bgEnableMain" ? bgEnableMain
                                                           : bgEnable);
  if (lockIcon) lockIcon->SetActive(d == -1);
}

std::string ButtonChapter::face() const {
  const size_t at = static_cast<size_t>(codeLevel - 1);
  const int d = codeLevel >= 1 && at < Modules::dataLevel.size() ? Modules::dataLevel[at] : -1;
  // Tested before the multiple of five, so a locked level 10 still looks locked.
  if (d == -1) return "bgDisable";
  return codeLevel % 5 == 0 ? "bgEnableMain" : "bgEnable";
}

void ButtonChapter::ButLevelClick() {
  if (PageChapter::Instance) PageChapter::Instance->Level_Select(codeLevel);
}
