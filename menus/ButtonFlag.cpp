/*
 * Tells the owning box which language flag was clicked. It uses a message by name, so the flag
 * needs no knowledge of the box's type.
 */
#include "menus/ButtonFlag.h"

#include "menus/UIButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void ButtonFlag::Serialize(vp::Fields& f) {
  f("iconFlag", iconFlag)("selectFlag", selectFlag)("indexBut", indexBut)("codeLang", codeLang)(
      "flagControll", flagControll);
}

void ButtonFlag::Awake() {
  if (auto* b = GetComponent<UIButton>()) b->SetUpEvent([this] { ButFlagClick(); });
}

void ButtonFlag::ButFlagClick() {
  // Index and code travel as one string, joined by a semicolon: 0 and "EN" give "0;EN".
  if (vp::GameObject* box = flagControll.Get())
    box->SendMessage("ButFlagClick", std::string(std::to_string(indexBut) + ";" + codeLang));
}
