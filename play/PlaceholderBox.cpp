#include "play/PlaceholderBox.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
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
  vp::Trace::Event("popup", {{"box", gameObject()->name()}, {"title", title}});
}

void PlaceholderBox::ButtonClick() {
  if (buttonMessage.empty() || !PagePlay::Instance) return;
  PagePlay::Instance->gameObject()->SendMessage(buttonMessage);
}
