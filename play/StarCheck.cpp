/*
 * Shows one mission's progress as either a counter or a lit star, never both, decided afresh from
 * the two numbers on each call.
 */
#include "play/StarCheck.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void StarCheck::Serialize(vp::Fields& f) {
  f("star", star)("textProcess", textProcess)("icon", icon);
}

void StarCheck::CallCheck(int numCurent, int numTotal) {
  if (textProcess) textProcess->text = std::to_string(numCurent) + "/" + std::to_string(numTotal);
  if (numCurent < numTotal) {
    // A slot can go dark again, for example when a new count starts below its total.
    lit_ = false;
    if (star) star->SetActive(false);
    if (textProcess) textProcess->gameObject()->SetActive(true);
    return;
  }
  lit_ = true;
  if (star) {
    star->SetActive(true);
    // The animation sits on the star's first child and is played after the star is active; a star
    // without that child or animator simply appears.
    if (star->transform().childCount() > 0)
      if (auto* anim = star->transform().GetChild(0)->gameObject()->GetComponent<vp::ClipAnimator>())
        anim->Play("StarPlay");
  }
  if (textProcess) textProcess->gameObject()->SetActive(false);
}
