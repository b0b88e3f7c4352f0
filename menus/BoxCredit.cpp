/*
 * Wires the confirm button on Awake to a handler that hides the whole box and plays the click
 * sound.
 */
#include "menus/BoxCredit.h"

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

void BoxCredit::Serialize(vp::Fields& f) {
  f("btnConfirm", btnConfirm);
}

void BoxCredit::Awake() {
  // The button is optional: with an empty handle the box still wakes, just without a confirm
  // action.
  if (UIButton* b = btnConfirm.Get()) b->SetUpEvent([this] { ButConfirmClick(); });
}

void BoxCredit::ButConfirmClick() {
  gameObject()->SetActive(false);
  SoundController::PlayFX("click");
}
