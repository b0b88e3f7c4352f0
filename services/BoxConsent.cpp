/*
 * Asks for consent while FirebaseManager holds no answer and passes the player's choice to it.
 * Awake wires the buttons, Start and the CallStart message decide whether the box shows, and both
 * buttons end in Answer.
 */
#include "services/BoxConsent.h"

#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "services/FirebaseManager.h"

void BoxConsent::Serialize(vp::Fields& f) {
  f("btnAgree", btnAgree)("btnDecline", btnDecline);
}

void BoxConsent::Awake() {
  Listen("CallStart", [this](const vp::MessageArg&) { CallStart(); });
  if (UIButton* b = btnAgree.Get()) b->SetUpEvent([this] { ButAgreeClick(); });
  if (UIButton* b = btnDecline.Get()) b->SetUpEvent([this] { ButDeclineClick(); });
}

void BoxConsent::Start() {
  CallStart();
}

void BoxConsent::CallStart() {
  // Only a missing value asks; a stored refusal is an answer too and keeps the box away.
  const bool ask = !FirebaseManager::Consent().has_value();
  gameObject()->SetActive(ask);
  if (ask) vp::Trace::Event("popup", {{"box", gameObject()->name()}});
}

void BoxConsent::ButAgreeClick() {
  Answer(true);
}

void BoxConsent::ButDeclineClick() {
  Answer(false);
}

void BoxConsent::Answer(bool agreed) {
  FirebaseManager::SetConsent(agreed);
  gameObject()->SetActive(false);
  SoundController::PlayFX("click");
}
