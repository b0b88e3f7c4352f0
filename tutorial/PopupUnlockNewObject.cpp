/*
 * Presents the ride in infoObject and moves its state on. CallStart fills the widgets and arms the
 * continue button after a delay; ContinueClick sets the time scale, hides the pop-up and returns
 * control to the play page. The endgame flag chooses the texts, the new state (Unlock at the
 * level's end, Complete in play) and the page method called. infoObject has to be set before
 * CallStart, or the icon, the tip and the state stay untouched.
 */
#include "tutorial/PopupUnlockNewObject.h"

#include "core/LabelLanguages.h"
#include "core/Modules.h"
#include "platform/audio/Audio.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/LocalText.h"
#include "play/PagePlay.h"

void PopupUnlockNewObject::Serialize(vp::Fields& f) {
  f("iconNewObject", iconNewObject)("txtNameNewObject", txtNameNewObject)(
      "txtDescNewObject", txtDescNewObject)("txtUnlockObjec", txtUnlockObjec)("txtTipDesc", txtTipDesc)(
      "txtcontinue", txtcontinue)("btnContinue", btnContinue)("audioShowItem", audioShowItem)("spriteIcons",
                                                                                              spriteIcons);
}

namespace {
// Sets a label's key and text, also while the pop-up is hidden (its labels not yet awake).
void SetLabel(LabelLanguages* label, const std::string& key) {
  if (!label) return;
  if (!label->current_label) label->current_label = label->GetComponent<vp::Text>();
  label->KEY = key;
  label->SetText();
}
}  // namespace

void PopupUnlockNewObject::CallStart(bool endgame) {
  // Kept for ContinueClick, which puts this scale back at the level's end.
  timescale_ = vp::Time::timeScale();
  endgame_ = endgame;
  armed_ = false;
  if (!audioShowItem.empty() && Modules::soundSetting != 0)
    if (auto clip = vp::Audio::LoadClip(audioShowItem)) vp::Audio::PlayFlat(clip);
  // Armed a second later, so a tap meant for the run does not close it unread.
  vp::Tweens::DelayedCall(kContinueDelay, [this] {
    armed_ = true;
    // The listener is added once and outlives each closing; a second one would run ContinueClick
    // twice for one click. As it stays on the button, it has to test armed_ itself when the pop-up
    // opens again.
    if (listening_ || !btnContinue) return;
    if (auto* b = btnContinue->GetComponent<vp::Button>()) {
      b->AddListener([this] {
        if (armed_) ContinueClick();
      });
      listening_ = true;
    }
  }).SetTarget(this);
  InfoObject* info = infoObject;
  if (info) {
    size_t t = static_cast<size_t>(info->type);
    if (iconNewObject && t < spriteIcons.size()) iconNewObject->sprite = vp::SpriteRef(spriteIcons[t]);
    if (txtTipDesc) txtTipDesc->text = LocalText::Get("Tip: ") + LocalText::Get(info->Desc_Tips);
  }
  if (txtcontinue) {
    // The colour loop has no end, so one from an earlier opening may still be running on this
    // text.
    vp::Tweens::Kill(txtcontinue.Get());
    // Multiplied by the time scale to keep its real length: at scale 0.5 it lasts 1 second of game
    // time, which is 2 real seconds.
    vp::DOColor(txtcontinue.Get(), {150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1}, 2 * vp::Time::timeScale())
        .SetUpdate(false)
        .SetLoops(-1, vp::LoopType::Yoyo)
        .SetTarget(txtcontinue.Get());
  }
  if (endgame) {
    if (LabelLanguages* u = txtUnlockObjec.Get()) {
      u->gameObject()->SetActive(true);
      if (info) SetLabel(u, info->Name);
    }
    if (LabelLanguages* n = txtNameNewObject.Get()) {
      // The text is written directly here and not through the label's key, so the label component
      // is switched off; the in-play path below switches it on again.
      n->SetEnabled(false);
      if (!n->current_label) n->current_label = n->GetComponent<vp::Text>();
      if (n->current_label) n->current_label->text = LocalText::Get("Unlock Object");
    }
    if (info) SetLabel(txtDescNewObject.Get(), info->Desc_Unlock);
    if (info) info->state = OBJECT_STATE::Unlock;
    if (PagePlay* page = PagePlay::Instance) page->ShowCompleteLevel();
    return;
  }
  // In play the run goes on at normal speed, whatever scale was in force when the pop-up opened.
  timescale_ = 1;
  if (LabelLanguages* u = txtUnlockObjec.Get()) u->gameObject()->SetActive(false);
  if (LabelLanguages* n = txtNameNewObject.Get()) n->SetEnabled(true);
  if (info) {
    SetLabel(txtNameNewObject.Get(), info->Name);
    SetLabel(txtDescNewObject.Get(), info->Desc_Object);
  }
  if (info) info->state = OBJECT_STATE::Complete;
}

void PopupUnlockNewObject::ContinueClick() {
  // Set before the page is called, so a scale the page sets itself is not overwritten.
  vp::Time::SetTimeScale(timescale_);
  gameObject()->SetActive(false);
  PagePlay* page = PagePlay::Instance;
  if (!page) return;
  if (endgame_)
    page->ShowCompleteLevel();
  else
    page->ContinueUnlockNewObject();
}
