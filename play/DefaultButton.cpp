/*
 * Turns a keyboard or controller confirm into a press of the linked button, refusing one that is
 * hidden, under a hidden parent or not interactable.
 */
#include "play/DefaultButton.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void DefaultButton::Serialize(vp::Fields& f) {
  f("button", button);
}

bool DefaultButton::Press() const {
  if (!button || !button->activeInHierarchy()) return false;
  auto* b = button->GetComponent<vp::Button>();
  if (!b || !b->interactable) return false;
  b->Press();
  return true;
}
