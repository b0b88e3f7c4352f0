/*
 * Keeps a control group in step with the monkey, showing either the surf button or its charging
 * pieces and passing the hold on each frame. Update reads the keys first, so HoldStep sees a press
 * or release made in the same frame. Keys and on-screen buttons share the hold fields and
 * waitJump, so either can cancel the other's pending jump.
 */
#include "run/ButtonController.h"

#include "core/Modules.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "run/InputManager.h"
#include "run/PlayerController.h"

void ButtonController::Serialize(vp::Fields& f) {
  f("player", player)("control", control)("btnPower", btnPower)("loadPower", loadPower)("imgPower", imgPower);
}

void ButtonController::Awake() {
  Listen("ChangePower", [this](const vp::MessageArg&) { ChangePower(); });
}

void ButtonController::Start() {
  if (!player && PlayerController::Instance) player = PlayerController::Instance;
  // Sets the first state, as the listener only reacts to later messages.
  ChangePower();
}

PlayerController* ButtonController::monkey() const {
  if (PlayerController* p = player.Get()) return p;
  return PlayerController::Instance;
}

void ButtonController::ChangePower() {
  PlayerController* p = monkey();
  // Without a monkey this is false, so the charging pieces show.
  bool ready = p && p->canbeSuft;
  if (control) control->SetActive(ready);
  for (auto* h : {&btnPower, &loadPower, &imgPower})
    if (vp::GameObject* g = h->Get()) g->SetActive(!ready);
}

void ButtonController::Update() {
  UpdateKeys();
  InputManager::HoldStep(monkey(), isPointerClick, timeHoldClick);
}

void ButtonController::UpdateKeys() {
  // In the button scheme the touch surface is off; the desktop keys then act as the buttons.
  if (Modules::modePlayControll() != 1) return;
  for (InputManager* m : vp::Engine::Get().FindObjectsOfType<InputManager>())
    if (m->isActiveAndEnabled()) return;
  PlayerController* p = monkey();
  if (!p) return;
  // Handled before the dead and surf check, so a key let go in those states still ends the hold.
  if (vp::Input::GetActionUp(vp::Action::Tap)) {
    isPointerClick = false;
    timeHoldClick = 0;
    InputManager::ReleaseTouch(p);
  }
  bool dead = p->playerStates == PlayerStates::Dead || p->playerStates == PlayerStates::Surf;
  if (dead) return;
  if (p->usingFlyingCarpet) {
    // Read as held, not as pressed, so the carpet is steered every frame; down wins when both are
    // held. The return keeps jump and surf out.
    if (vp::Input::GetAction(vp::Action::SwipeDown))
      p->DragingWithButton({0, -1});
    else if (vp::Input::GetAction(vp::Action::Tap))
      p->DragingWithButton({0, 1});
    return;
  }
  if (vp::Input::GetActionDown(vp::Action::Tap)) {
    isPointerClick = true;
    InputManager::StartDelayedJump(this, waitJump, p);
  }
  if (vp::Input::GetActionDown(vp::Action::SwipeDown)) {
    // Without this a jump scheduled just before would still fire into the drop.
    waitJump.Stop();
    p->InputDrag(Direction::DOWN);
  }
  if (vp::Input::GetActionDown(vp::Action::SwipeRight)) {
    waitJump.Stop();
    p->InputDrag(Direction::RIGHT);
  }
}
