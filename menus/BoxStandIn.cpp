/*
 * Titles a simple panel and hides it on close. The title is applied on "CallStart" and again on
 * each language message, so CallStart must stay harmless to repeat.
 */
#include "menus/BoxStandIn.h"

#include "menus/LabelTextFont.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void BoxStandIn::Serialize(vp::Fields& f) {
  f("titleEntry", titleEntry)("textTitle", textTitle)("btnClose", btnClose);
}

void BoxStandIn::Awake() {
  Listen("CallStart", [this](const vp::MessageArg&) { CallStart(); });
  Listen(LabelTextFont::kMessage, [this](const vp::MessageArg&) { CallStart(); });
  // The handle holds a plain object here, so its UIButton has to be looked up before it can be
  // wired.
  if (btnClose)
    if (auto* b = btnClose->GetComponent<UIButton>()) b->SetUpEvent([this] { ButCloseClick(); });
}

void BoxStandIn::CallStart() {
  // The present text is its own fallback, so a missing entry leaves the title unchanged.
  if (vp::Text* t = textTitle.Get()) LabelTextFont::Apply(t, titleEntry, "", t->text);
}

void BoxStandIn::ButCloseClick() {
  gameObject()->SetActive(false);
  SoundController::PlayFX("click");
}
