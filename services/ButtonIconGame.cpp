/*
 * Connects the UIButton of its object to a click that plays a sound and then opens `linkClick`, if
 * one is set.
 */
#include "services/ButtonIconGame.h"

#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/core/Application.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

void ButtonIconGame::Serialize(vp::Fields& f) {
  f("linkClick", linkClick);
}

void ButtonIconGame::Awake() {
  // BoxMoreGame calls Awake by hand, so a repeated call must not register the click twice.
  if (wired_) return;
  if (auto* b = gameObject()->GetComponent<UIButton>()) {
    b->SetUpEvent([this] { ButIconClick(); });
    wired_ = true;
  }
}

void ButtonIconGame::ButIconClick() {
  SoundController::PlayFX("click");
  if (linkClick.empty()) return;
  vp::Application::OpenURL(linkClick);
}
