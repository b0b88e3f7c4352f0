#include "menus/UIButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void UIButton::Awake() {
  vp::Button* b = GetComponent<vp::Button>();
  if (!b) b = gameObject()->AddComponent<vp::Button>();
  b->pressedScale = 1.2f;
  // Handlers play the click themselves (some buttons are silent, and the sound switch clicks
  // only after the new setting is applied).
  b->clickSound.clear();
  b->AddListener([this] { Click(); });
}

void UIButton::Start() {
  parent = transform().parent();
  localScaleOld = transform().localScale();
}

void UIButton::SetUpEvent(std::function<void()> action) {
  ClickEvent.clear();
  if (action) ClickEvent.push_back(std::move(action));
}

void UIButton::ClearEvent() {
  ClickEvent.clear();
}

void UIButton::ReturnParent() {
  if (parent) transform().SetParent(parent, false);
}

void UIButton::Click() {
  // A handler may replace the list it is run from.
  std::vector<std::function<void()>> events = ClickEvent;
  for (auto& e : events)
    if (e) e();
  if (gameObject()->name() == "SkeletonGraphic(bird)") gameObject()->SetActive(false);
}

vp::Button* UIButton::button() const {
  return GetComponent<vp::Button>();
}
