/*
 * Shows the settings and changes them. Open is the entry point for each visit: it closes the inner
 * boxes, connects the buttons the first time and refreshes the marks. The switch handlers share
 * one pattern: flip the value, let UpdateStateAudio redraw the marks and pass the volumes to
 * SoundController, then play the click. The values live in Modules, DebugController and
 * FirebaseManager, so the page keeps no copy that could go stale.
 */
#include "menus/PageSetting.h"

#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "menus/DebugController.h"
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
#include "services/FirebaseManager.h"

namespace {
// The mark is taken to be the button's first child, so the order of children in the scene matters.
// A missing button or one without children is skipped.
void ShowMark(UIButton* b, bool on) {
  if (b && b->transform().childCount() > 0) b->transform().GetChild(0)->gameObject()->SetActive(on);
}
}  // namespace

void PageSetting::Serialize(vp::Fields& f) {
  f("boxLanguage", boxLanguage)("boxCredit", boxCredit)("boxMoreGame", boxMoreGame)("boxSelectcontrol",
                                                                                    boxSelectcontrol);
  f("btnLanguage", btnLanguage)("btnCredit", btnCredit)("btnMoreGame", btnMoreGame)(
      "btnSellectcontrol", btnSellectcontrol)("btnExit", btnExit)("btnSound", btnSound)("btnMusic", btnMusic)(
      "btnFps", btnFps)("btnAnalytics", btnAnalytics);
}

void PageSetting::Start() {
  // PageMenu also calls Open when it shows the page, so Open has to stand being run twice in a
  // row; wired_ sees to the buttons.
  Open();
}

void PageSetting::ShowBox(const vp::Handle<vp::GameObject>& box, bool callStart) {
  vp::GameObject* go = box.Get();
  if (!go) return;
  go->SetActive(true);
  if (callStart) go->SendMessage("CallStart");
}

void PageSetting::Open() {
  // A box left open on the last visit would otherwise still be there on the next one.
  for (auto* box : {&boxLanguage, &boxCredit, &boxMoreGame, &boxSelectcontrol})
    if (vp::GameObject* go = box->Get()) go->SetActive(false);
  if (!wired_) {
    wired_ = true;
    if (UIButton* b = btnSound.Get()) b->SetUpEvent([this] { ButSoundClick(); });
    if (UIButton* b = btnMusic.Get()) b->SetUpEvent([this] { ButMusicClick(); });
    if (UIButton* b = btnFps.Get()) b->SetUpEvent([this] { ButFpsClick(); });
    if (UIButton* b = btnAnalytics.Get()) b->SetUpEvent([this] { ButAnalyticsClick(); });
    if (UIButton* b = btnExit.Get()) b->SetUpEvent([this] { ButExitClick(); });
    if (UIButton* b = btnLanguage.Get())
      b->SetUpEvent([this] {
        ShowBox(boxLanguage, true);
        SoundController::PlayFX("click");
      });
    if (UIButton* b = btnCredit.Get())
      b->SetUpEvent([this] {
        // The credits are only shown; the other three boxes also get CallStart to prepare
        // themselves.
        ShowBox(boxCredit, false);
        SoundController::PlayFX("click");
      });
    if (UIButton* b = btnMoreGame.Get())
      b->SetUpEvent([this] {
        ShowBox(boxMoreGame, true);
        SoundController::PlayFX("click");
      });
    if (UIButton* b = btnSellectcontrol.Get())
      b->SetUpEvent([this] {
        SoundController::PlayFX("click");
        ShowBox(boxSelectcontrol, true);
      });
  }
  UpdateStateAudio();
}

void PageSetting::UpdateStateAudio() {
  ShowMark(btnSound.Get(), Modules::soundSetting != 0);
  ShowMark(btnMusic.Get(), Modules::musicSetting != 0);
  ShowMark(btnFps.Get(), DebugController::Enabled());
  // No answer yet counts as no, so the mark stays off until consent is given.
  ShowMark(btnAnalytics.Get(), FirebaseManager::Consent().value_or(false));
  if (SoundController::Instance) SoundController::Instance->UpdateSetting();
}

void PageSetting::ButSoundClick() {
  // Turns 1 into 0 and 0 into 1. The value must stay one of these two, because it also serves
  // directly as a volume.
  Modules::soundSetting = 1 - Modules::soundSetting;
  UpdateStateAudio();
  SaveLoad::SaveAudioSetting();
  // After the new setting: switching sound off is silent, switching it on clicks.
  SoundController::PlayFX("click");
}

void PageSetting::ButMusicClick() {
  Modules::musicSetting = 1 - Modules::musicSetting;
  UpdateStateAudio();
  // Saved after UpdateStateAudio, so the change is already audible when it is stored.
  SaveLoad::SaveAudioSetting();
  SoundController::PlayFX("click");
}

void PageSetting::ButFpsClick() {
  DebugController::SetEnabled(!DebugController::Enabled());
  UpdateStateAudio();
  SoundController::PlayFX("click");
}

void PageSetting::ButAnalyticsClick() {
  // With no answer stored, value_or gives false and the first press therefore grants consent.
  FirebaseManager::SetConsent(!FirebaseManager::Consent().value_or(false));
  UpdateStateAudio();
  SoundController::PlayFX("click");
}

void PageSetting::ButExitClick() {
  gameObject()->SetActive(false);
  SoundController::PlayFX("click");
}
