/*
 * Lets the player pick a language from a row of flags built out of one template. The "CallStart"
 * message rebuilds the row, and "ButFlagClick" messages move the mark and remember a code in
 * codeConfirm. Nothing changes for the rest of the game until confirm copies that code to
 * Modules::codeLanguage.
 */
#include "menus/BoxLanguage.h"

#include <charconv>

#include "core/Modules.h"
#include "menus/ButtonFlag.h"
#include "menus/LabelTextFont.h"
#include "menus/SoundController.h"
#include "menus/TemplateList.h"
#include "menus/UIButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {
// Distance from one flag to the next: a template 100 wide gives 140. Without a RectTransform it is
// 300.
float FlagStep(vp::GameObject* templ) {
  auto* rt = templ->GetComponent<vp::RectTransform>();
  return rt ? rt->sizeDelta.x + 40 : 300;
}
}  // namespace

void BoxLanguage::Serialize(vp::Fields& f) {
  f("containFlag", containFlag)("btnConfirm", btnConfirm)("btnClose", btnClose);
}

void BoxLanguage::Awake() {
  Listen("CallStart", [this](const vp::MessageArg&) { CallStart(); });
  Listen("ButFlagClick", [this](const vp::MessageArg& a) {
    if (const auto* s = std::any_cast<std::string>(&a)) ButFlagClick(*s);
  });
  if (UIButton* b = btnConfirm.Get()) b->SetUpEvent([this] { ButConfirmClick(); });
  if (UIButton* b = btnClose.Get()) b->SetUpEvent([this] { ButCloseClick(); });
}

void BoxLanguage::CallStart() {
  // Starting from the language in use drops a choice left over from a box that was closed without
  // confirming.
  codeConfirm = Modules::codeLanguage;
  vp::GameObject* contain = containFlag.Get();
  if (!contain || contain->transform().childCount() == 0) {
    vp::Log::Error("language box: no flag template under containFlag");
    return;
  }
  vp::Transform& parent = contain->transform();
  // Child 0 is kept as the template; clearing the rest stops flags piling up each time the box
  // opens.
  TemplateList::RemoveFrom(parent, 1);
  vp::GameObject* templ = parent.GetChild(0)->gameObject();
  for (size_t i = 0; i < Modules::listFlag.size(); ++i) {
    // Side by side, one flag's width plus a gap apart.
    vp::GameObject* go =
        i == 0 ? templ : TemplateList::Copy(templ, static_cast<int>(i), {FlagStep(templ), 0});
    auto* flag = go->GetComponent<ButtonFlag>();
    if (!flag) continue;
    go->SetName("Flag" + Modules::listFlag[i].codeFlag);
    flag->indexBut = static_cast<int>(i);
    flag->codeLang = Modules::listFlag[i].codeFlag;
    flag->flagControll = gameObject();
    if (vp::Image* icon = flag->iconFlag.Get())
      if (!Modules::listFlag[i].iconFlag.empty()) icon->sprite = vp::SpriteRef(Modules::listFlag[i].iconFlag);
    if (vp::GameObject* sel = flag->selectFlag.Get()) sel->SetActive(flag->codeLang == Modules::codeLanguage);
  }
}

// Takes "index;code": "2;VN" marks flag 2 and remembers "VN". An unreadable index stays -1, which
// marks no flag. Without a semicolon the code is empty, and confirm then keeps the current
// language.
void BoxLanguage::ButFlagClick(const std::string& data) {
  const size_t semi = data.find(';');
  int index = -1;
  std::from_chars(data.data(), data.data() + (semi == std::string::npos ? data.size() : semi), index);
  codeConfirm = semi == std::string::npos ? std::string() : data.substr(semi + 1);
  if (vp::GameObject* contain = containFlag.Get()) {
    vp::Transform& parent = contain->transform();
    for (int i = 0; i < parent.childCount(); ++i)
      if (auto* flag = parent.GetChild(i)->gameObject()->GetComponent<ButtonFlag>())
        if (vp::GameObject* sel = flag->selectFlag.Get()) sel->SetActive(i == index);
  }
  SoundController::PlayFX("click");
}

// The order matters: the code is set first, the texts and font are switched to it, and only then
// are the labels told to read them again.
void BoxLanguage::ButConfirmClick() {
  if (!codeConfirm.empty()) Modules::codeLanguage = codeConfirm;
  // Also saves the code; one the build does not ship falls back to the first language.
  Modules::SetListTextFont();
  gameObject()->SetActive(false);
  SoundController::PlayFX("click");
  LabelTextFont::BroadcastLanguageChanged();
}

void BoxLanguage::ButCloseClick() {
  gameObject()->SetActive(false);
  SoundController::PlayFX("click");
}
