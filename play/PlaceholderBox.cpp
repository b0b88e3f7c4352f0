#include "play/PlaceholderBox.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "play/PagePlay.h"

void PlaceholderBox::Serialize(vp::Fields& f) {
  f("title", title)("buttonMessage", buttonMessage)("button", button);
}

void PlaceholderBox::Awake() {
  if (button)
    if (auto* b = button->GetComponent<vp::Button>()) b->AddListener([this] { ButtonClick(); });
}

void PlaceholderBox::CallStart() {
  // The real box resets itself here; the stand-in only makes sure its button can be pressed.
  if (button) button->SetActive(true);
}

void PlaceholderBox::ButtonClick() {
  if (buttonMessage.empty() || !PagePlay::Instance) return;
  PagePlay::Instance->gameObject()->SendMessage(buttonMessage);
}
