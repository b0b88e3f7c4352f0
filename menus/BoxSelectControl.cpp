/*
 * Keeps two scheme panels and their buttons in step with the stored control mode. On "CallStart"
 * the stored mode is selected again, which also clicks and saves, and only then are the buttons
 * wired. Both select methods redraw through Show and then store the mode, while a language message
 * only redraws.
 */
#include "menus/BoxSelectControl.h"

#include "core/Modules.h"
#include "menus/LabelTextFont.h"
#include "menus/SoundController.h"
#include "menus/UIButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {
// Index 2 exists only with at least three children, so a panel with fewer is left alone.
void Cover(vp::GameObject* mode, bool on) {
  if (mode && mode->transform().childCount() > 2) mode->transform().GetChild(2)->gameObject()->SetActive(on);
}
// Sprite and caption are set independently, so a button lacking an image or a text still gets the
// other.
void Face(UIButton* b, const std::string& sprite, int entry, const char* fallback) {
  if (!b) return;
  if (auto* img = b->GetComponent<vp::Image>()) img->sprite = vp::SpriteRef(sprite);
  if (auto* t = b->gameObject()->GetComponentInChildren<vp::Text>(true))
    LabelTextFont::Apply(t, entry, "", fallback);
}
}  // namespace

void BoxSelectControl::Serialize(vp::Fields& f) {
  f("Mode_1", Mode_1)("Mode_2", Mode_2)("btnSellect_1", btnSellect_1)("btnSellect_2", btnSellect_2)(
      "btnExit", btnExit)("sprOn", sprOn)("sprOff", sprOff)("selectedEntry", selectedEntry)("selectEntry",
                                                                                            selectEntry);
}

void BoxSelectControl::Awake() {
  Listen("CallStart", [this](const vp::MessageArg&) { CallStart(); });
  // Goes to Show rather than a select method, so a language change neither clicks nor saves.
  Listen(LabelTextFont::kMessage, [this](const vp::MessageArg&) { Show(Modules::modePlayControll()); });
}

void BoxSelectControl::CallStart() {
  // Any stored value other than 1 is taken as scheme 2 and written back as 2.
  if (Modules::modePlayControll() == 1)
    SelectMode_1();
  else
    SelectMode_2();
  if (UIButton* b = btnSellect_1.Get()) b->SetUpEvent([this] { SelectMode_1(); });
  if (UIButton* b = btnSellect_2.Get()) b->SetUpEvent([this] { SelectMode_2(); });
  if (UIButton* b = btnExit.Get()) b->SetUpEvent([this] { CloseBox(); });
}

void BoxSelectControl::Show(int mode) {
  // Show(1) uncovers Mode_1 and covers Mode_2; the first button gets sprOff with "Selected", the
  // second sprOn with "Select".
  Cover(Mode_1.Get(), mode != 1);
  Cover(Mode_2.Get(), mode == 1);
  Face(btnSellect_1.Get(), mode == 1 ? sprOff : sprOn, mode == 1 ? selectedEntry : selectEntry,
       mode == 1 ? "Selected" : "Select");
  Face(btnSellect_2.Get(), mode == 1 ? sprOn : sprOff, mode == 1 ? selectEntry : selectedEntry,
       mode == 1 ? "Select" : "Selected");
}

void BoxSelectControl::SelectMode_1() {
  SoundController::PlayFX("click");
  Show(1);
  Modules::SetModePlayControll(1);
  vp::PrefStore::Get().Save();  // a kill must not lose the choice
}

void BoxSelectControl::SelectMode_2() {
  SoundController::PlayFX("click");
  Show(2);
  Modules::SetModePlayControll(2);
  vp::PrefStore::Get().Save();  // a kill must not lose the choice
}

void BoxSelectControl::CloseBox() {
  gameObject()->SetActive(false);
  SoundController::PlayFX("click");
}
