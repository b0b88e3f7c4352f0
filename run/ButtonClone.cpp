/*
 * Turns a press on a control button into an action of the monkey. Press marks the shared group as
 * held, enlarges the button and then acts by Type; Release clears the group's hold state, restores
 * the size and reports the end of the touch to InputManager. A jump is scheduled on the group's
 * waitJump instead of running here, so a later press on a button of the same group can stop it.
 */
#include "run/ButtonClone.h"

#include "platform/core/GameObject.h"
#include "run/ButtonController.h"
#include "run/InputManager.h"
#include "run/PlayerController.h"
#include "run/RunSignals.h"

void ButtonClone::Serialize(vp::Fields& f) {
  f("Type", Type)("buttonController", buttonController);
}

void ButtonClone::Start() {
  if (!buttonController)
    if (auto* g = gameObject()->GetComponentInParent<ButtonController>()) buttonController = g;
  if (ButtonController* g = buttonController.Get()) player = g->monkey();
  localScaleOld = transform().localScale();
}

PlayerController* ButtonClone::monkey() const {
  if (PlayerController* p = player.Get()) return p;
  if (ButtonController* g = buttonController.Get()) return g->monkey();
  return PlayerController::Instance;
}

void ButtonClone::OnPointerDown(vp::PointerEventData&) {
  Press();
}

void ButtonClone::OnPointerUp(vp::PointerEventData&) {
  Release();
}

void ButtonClone::Press() {
  ButtonController* group = buttonController.Get();
  if (group) group->isPointerClick = true;
  transform().SetLocalScale(localScaleOld * kPressedScale);
  PlayerController* p = monkey();
  // For a dead or surfing monkey the button still grows and counts as held, but it does nothing
  // else, and a pending jump is left alone.
  if (!p || p->playerStates == PlayerStates::Dead || p->playerStates == PlayerStates::Surf) return;
  if (group) group->waitJump.Stop();
  switch (Type) {
    case BUTTON_TYPE::Power:
      p->InputDrag(Direction::RIGHT);
      break;
    case BUTTON_TYPE::Down:
      if (p->usingFlyingCarpet) {
        p->DragingWithButton({0, -1});
        // Takes back the flag set at the top of Press, so steering the carpet does not count as a
        // held click.
        if (group) group->isPointerClick = false;
      } else {
        p->InputDrag(Direction::DOWN);
      }
      break;
    case BUTTON_TYPE::Up:
      if (p->usingFlyingCarpet) {
        p->DragingWithButton({0, 1});
        if (group) group->isPointerClick = false;
      } else if (group) {
        RunSignals::Get().jumpPressed.Emit();
        InputManager::StartDelayedJump(group, group->waitJump, p);
      }
      break;
    case BUTTON_TYPE::None:
      break;
  }
}

void ButtonClone::Release() {
  if (ButtonController* group = buttonController.Get()) {
    group->isPointerClick = false;
    group->timeHoldClick = 0;
  }
  transform().SetLocalScale(localScaleOld);
  InputManager::ReleaseTouch(monkey());
}
