/*
 * Turns whatever the tutorial overlay shows into at most one answer per call of Step. Asked boils
 * the open panels, hands and walkthrough flags down to a single kind; Step times how long that
 * kind has stood and then either presses a UI button itself or hands a gesture back to the caller.
 * The timing lives in seen_ and seenKind_ between calls, so `now` has to come from one clock that
 * keeps running forward.
 */
#include "bot/BotTutorial.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/ui/Button.h"
#include "play/MiniShopItem.h"
#include "play/PagePlay.h"
#include "run/ButtonUseItem.h"
#include "tutorial/TutFail.h"

namespace {

// A panel counts as open only when its parents are active too, and an empty handle counts as
// closed, so callers need no null check of their own.
bool Open(const vp::Handle<vp::GameObject>& h) {
  return h && h->activeInHierarchy();
}

bool Press(const vp::Handle<vp::GameObject>& h) {
  if (!Open(h)) return false;
  auto* b = h->GetComponent<vp::Button>();
  if (!b) return false;
  b->Press();
  return true;
}

bool PressItemButton(TypeItemBuy type) {
  for (ButtonUseItem* u : vp::Engine::Get().FindObjectsOfType<ButtonUseItem>())
    if (u->itemType == type && u->isActiveAndEnabled())
      if (auto* b = u->GetComponent<vp::Button>()) {
        b->Press();
        return true;
      }
  return false;
}

// What the overlay asks for now; the walkthroughs by their flags and the shop's state.
enum Kind {
  // Step writes these values to the trace as plain numbers, so reordering them changes what a
  // recorded trace means.
  kNothing = -1,
  kSlides,
  kFinish,
  kFailed,
  kJump,
  kDown,
  kSurf,
  kShop,
  kProtect,
  kMagnet,
  kX2,
  kWait
};

// The order is the priority: the end screens win over slides and hands that may still be active,
// and a hand wins over a walkthrough flag. The open shop comes before the item kinds, so the buy
// button is pressed before the item's own button.
Kind Asked(const PagePlay& page) {
  if (Open(page.PopupFinishTutorial)) return kFinish;
  if (Open(page.UITutFail)) return kFailed;
  if (Open(page.PanelTutorial)) return kSlides;
  if (!Open(page.UITutInfo)) return kNothing;
  if (Open(page.Hand_Down)) return kDown;
  if (Open(page.Hand_Power)) return kSurf;
  if (Open(page.Hand_Jump)) return kJump;
  if (page.Tut_Protect || page.Tut_Magnet || page.Tut_x2Banana) {
    if (Open(page.Minishop)) return kShop;
    if (page.Tut_Protect) return kProtect;
    if (page.Tut_Magnet) return kMagnet;
    return kX2;
  }
  return kWait;
}

}  // namespace

bool BotTutorial::Finished(const PagePlay& page) {
  return Open(page.PopupFinishTutorial);
}

BotTutorial::Decision BotTutorial::Step(double now) {
  Decision d;
  PagePlay* page = PagePlay::Instance;
  if (!page || !page->TutorialSence) return d;
  d.tutorial = true;
  Kind k = Asked(*page);
  // Forgetting the kind here makes the same instruction count as new when it comes back, with its
  // full reaction time.
  if (k == kNothing) {
    seen_ = -1;
    seenKind_ = -1;
    return d;
  }
  if (k != seenKind_) {
    seenKind_ = k;
    seen_ = now;
  }
  // With a reaction of 0.5, a kind first seen at 10.0 is answered on the first call from 10.5 on,
  // and again from about 11.0 if it still shows. During the wait d.tutorial is already true with
  // no act.
  if (k == kFinish || k == kWait || now - seen_ < reaction) return d;
  // Answered: the next instruction (even of the same kind) waits its own reaction time.
  seen_ = now;
  switch (k) {
    case kSlides:
      // Skip is pressed only when the next button is hidden or has no Button component.
      if (!Press(page->btnNextImg)) Press(page->btnSkipTutorial);
      break;
    case kFailed:
      // No second life, as at the revive offer: on to the chapter screen.
      if (auto* box = page->UITutFail->GetComponent<TutFail>()) Press(box->btnNext);
      break;
    case kJump:
      d.act = Act::Tap;
      break;
    case kDown:
      d.act = Act::SwipeDown;
      break;
    case kSurf:
      d.act = Act::SwipeRight;
      break;
    case kShop:
      if (auto* shop = page->Minishop ? page->Minishop->GetComponent<MiniShopItem>() : nullptr)
        Press(shop->btnBuy);
      break;
    case kProtect:
      PressItemButton(TypeItemBuy::Protect);
      break;
    case kMagnet:
      PressItemButton(TypeItemBuy::Magnet);
      break;
    case kX2:
      PressItemButton(TypeItemBuy::X2Banana);
      break;
    default:
      break;
  }
  vp::Trace::Event("bot", {{"tutorial", static_cast<int>(k)}, {"act", static_cast<int>(d.act)}});
  return d;
}
