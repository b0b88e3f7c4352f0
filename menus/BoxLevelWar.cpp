/*
 * Fills and closes the message that names a locked level and the one to finish before it. Show
 * stores the level before calling SetTexts, because SetTexts builds both lines from that field and
 * runs again on each language message.
 */
#include "menus/BoxLevelWar.h"

#include "menus/LabelTextFont.h"
#include "menus/UIButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void BoxLevelWar::Serialize(vp::Fields& f) {
  f("textTitle", textTitle)("textContent", textContent)("btnClose", btnClose);
}

void BoxLevelWar::Awake() {
  if (UIButton* b = btnClose.Get()) b->SetUpEvent([this] { ButCloseClick(); });
  Listen(LabelTextFont::kMessage, [this](const vp::MessageArg&) { SetTexts(); });
}

void BoxLevelWar::Show(int lockedLevel) {
  level = lockedLevel;
  gameObject()->SetActive(true);
  SetTexts();
  if (auto* anim = GetComponent<vp::ClipAnimator>()) anim->Play("MessageBoxOpen");
}

void BoxLevelWar::SetTexts() {
  // For level 7, entry 15 receives "7" and entry 16 receives "6". The English strings appear only
  // when the entry is missing from the language table.
  LabelTextFont::Apply(textTitle.Get(), 15, std::to_string(level), "Level " + std::to_string(level));
  LabelTextFont::Apply(textContent.Get(), 16, std::to_string(level - 1),
                       "Finish level " + std::to_string(level - 1) + " first");
}

void BoxLevelWar::ButCloseClick() {
  // Silent, as the message box's close has always been.
  if (auto* anim = GetComponent<vp::ClipAnimator>();
      anim && anim->Play("MessageBoxClose", [this] { gameObject()->SetActive(false); }))
    return;
  // Reached when there is no animator or the clip did not start. Otherwise the clip's callback
  // hides the box, so it stays visible until the callback runs.
  gameObject()->SetActive(false);
}
