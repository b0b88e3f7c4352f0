// The heads-up display the play page drives: bananas, metres, progress bar, ride timer, surf
// gauge and the power-up buttons. Parts are found by child position inside their containers.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/Modules.h"
#include "core/SaveLoad.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Routine.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/RoutineWaits.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/PagePlay.h"
#include "play/StarCheck.h"
#include "run/ButtonUseItem.h"
#include "run/PlayerController.h"

namespace {

// Walks down by child index: {1, 2} means the third child of the second child. A null object or an
// index out of range gives null, which lets the helpers below skip missing parts. An empty path
// returns the object itself.
vp::GameObject* Child(vp::GameObject* go, std::initializer_list<int> path) {
  for (int i : path) {
    if (!go || i < 0 || i >= go->transform().childCount()) return nullptr;
    go = go->transform().GetChild(i)->gameObject();
  }
  return go;
}

template <class T>
T* ChildComponent(vp::GameObject* go, std::initializer_list<int> path) {
  vp::GameObject* c = Child(go, path);
  return c ? c->GetComponent<T>() : nullptr;
}

void SetText(vp::GameObject* go, std::initializer_list<int> path, const std::string& text) {
  if (auto* t = ChildComponent<vp::Text>(go, path)) t->text = text;
}

void SetFill(vp::Image* img, float amount) {
  if (img) img->fillAmount = amount;
}

// UI parts are placed by anchored position and others by local position. SetLocalX makes the same
// choice, so a value read here can be written back unchanged.
float LocalX(vp::GameObject* go) {
  if (auto* rt = go->GetComponent<vp::RectTransform>()) return rt->anchoredPosition.x;
  return go->transform().localPosition().x;
}

void SetLocalX(vp::GameObject* go, float x) {
  if (auto* rt = go->GetComponent<vp::RectTransform>()) {
    rt->anchoredPosition.x = x;
    return;
  }
  vp::Vec2 p = go->transform().localPosition();
  go->transform().SetLocalPosition({x, p.y});
}

void Show(vp::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

TypeItemBuy ItemTypeOf(const vp::GameObject& btn, TypeItemBuy fallback) {
  if (auto* u = btn.GetComponent<ButtonUseItem>()) return u->itemType;
  return fallback;
}

// The button's own link comes first; without it, a child named btnAdd is used, and null means
// there is no sign to show.
vp::GameObject* AddSignOf(const vp::GameObject& btn) {
  if (auto* u = btn.GetComponent<ButtonUseItem>())
    if (u->btnAdd) return u->btnAdd.Get();
  vp::Transform* t = btn.transform().Find("btnAdd");
  return t ? t->gameObject() : nullptr;
}

}  // namespace

// Index 0 is the moving icon, 1 holds the fill image, 2 and 3 mark the start and end of the track.
vp::GameObject* PagePlay::ProgressPart(int index) const {
  return Child(containProcess.Get(), {1, index});
}

// Puts the icon on the start mark and measures the track. If a part is missing monkeyIcon_ stays
// empty, and UpdateProcess then moves just the fill.
void PagePlay::SetupProgressBar() {
  vp::GameObject* icon = ProgressPart(0);
  vp::GameObject* start = ProgressPart(2);
  vp::GameObject* end = ProgressPart(3);
  if (!icon || !start || !end) return;
  monkeyIcon_ = vp::Handle<vp::GameObject>(icon);
  SetLocalX(icon, LocalX(start));
  distance = LocalX(end) - LocalX(start);
}

void PagePlay::UpdateCoin(int coinAdd) {
  numCoin += coinAdd;
  SetText(containCoin.Get(), {1}, "x" + std::to_string(numCoin));
}

// Despite its name, metAdd is the total so far and replaces the old figure.
void PagePlay::UpdateMetter(int metAdd) {
  numMetter = metAdd;
  SetText(containMetter.Get(), {0}, vp::FormatMetres(metAdd));
}

int PagePlay::RunMetres() {
  if (Modules::runEndless) return Instance ? Instance->numMetter : 0;
  if (!PlayerController::Instance) return 0;
  // Negative positions count as 0 and fractions are dropped: -2.5 gives 0 and 57.8 gives 57.
  return static_cast<int>(std::floor(std::max(0.0f, PlayerController::Instance->transform().position().x)));
}

// proAdd is a percentage. With the start mark at -200 and a distance of 400, 25 fills a quarter of
// the bar and puts the icon at -100. Above 100 the icon stays on the end mark.
void PagePlay::UpdateProcess(float proAdd) {
  if (IsTutorialScene()) return;
  numProcess = proAdd / 100;
  SetFill(ChildComponent<vp::Image>(ProgressPart(1), {0}), numProcess);
  if (vp::GameObject* icon = monkeyIcon_.Get())
    if (vp::GameObject* start = ProgressPart(2))
      SetLocalX(icon, LocalX(start) + std::min(proAdd, 100.0f) * distance / 100);
}

void PagePlay::UpdateTimer(float totalTime, ItemType itemType) {
  // The previous countdown stops first, otherwise two routines would write the same fill and the
  // older one would shrink the timer early.
  timerRoutine_.Stop();
  vp::GameObject* box = containTimer.Get();
  if (!box) return;
  auto scaleTo = [box](float s) {
    // Ends a tween still running on the box, so a shrink from the last ride does not fight the
    // growth for the new one.
    vp::Tweens::Kill(&box->transform());
    vp::DOScale(box->transform(), s, 0.5f).SetEase(vp::Ease::InOutSine);
  };
  if (totalTime > 0) scaleTo(1);
  // Stays -1 for other item types, which keeps the current picture; the other values index
  // transformSprites.
  int icon = -1;
  switch (itemType) {
    case ItemType::Rhino:
      icon = 0;
      break;
    case ItemType::Boar:
      icon = 1;
      break;
    case ItemType::Skateboard:
      icon = 2;
      break;
    case ItemType::FlyingCarpet:
      icon = 3;
      break;
    case ItemType::Jetpack:
      icon = 4;
      break;
    case ItemType::Parachute:
      icon = 5;
      break;
    case ItemType::Pogo:
      icon = 6;
      break;
    default:
      break;
  }
  if (icon >= 0 && icon < static_cast<int>(transformSprites.size()))
    if (auto* img = ChildComponent<vp::Image>(box, {0, 1}))
      img->sprite = vp::SpriteRef(transformSprites[static_cast<size_t>(icon)]);
  Show(Child(box, {0, 2}), false);
  vp::Image* fill = ChildComponent<vp::Image>(box, {0, 0});
  // Counts down in steps of 0.1: a 5-second ride fills 1, 0.98, 0.96 and so on, then shrinks the
  // box. A time of zero or less skips the loop, so the division is not reached and the timer just
  // closes.
  timerRoutine_ = vp::StartRoutine(this, [fill, scaleTo, totalTime]() -> vp::Routine {
    float remaining = totalTime;
    SetFill(fill, 1);
    while (remaining > 0) {
      SetFill(fill, remaining / totalTime);
      remaining -= 0.1f;
      co_await vp::WaitForSeconds(0.1f);
    }
    scaleTo(0);
  });
}

void PagePlay::UpdateSuft(float process) {
  if (!useTouch) {
    int k = IsTutorialScene() ? 1 : 2;
    SetFill(ChildComponent<vp::Image>(Joystick.Get(), {0, 1, 0, k}), process);
  } else {
    SetFill(ChildComponent<vp::Image>(TouchPower.Get(), {0, 1}), process);
    // Buttons are found by type name, so this code needs no header for them. The message goes out
    // after the gauge has its new fill.
    for (auto* go : vp::Engine::Get().FindObjectsOfType<vp::Component>())
      if (go->typeName() == "ButtonController") go->gameObject()->SendMessage("ChangePower");
  }
  SetFill(ChildComponent<vp::Image>(containSuft.Get(), {1}), process);
  // These two parts swap when the gauge is full: the first shows below 1, the second from 1
  // upward.
  Show(Child(containSuft.Get(), {3, 0}), process < 1);
  Show(Child(containSuft.Get(), {3, 1}), process >= 1);
}

void PagePlay::UpdateItem() {
  // A button without its ButtonUseItem counts by its place (Magnet, X2Banana, Protect, Reborn).
  for (size_t i = 0; i < useItems.size(); ++i) {
    vp::GameObject* btn = useItems[i].Get();
    if (!btn) continue;
    // Places past the fourth are held at 3, so a fifth button without its component counts as
    // Reborn.
    TypeItemBuy type = ItemTypeOf(*btn, static_cast<TypeItemBuy>(std::min<size_t>(i, 3)));
    int count = 0;
    switch (type) {
      case TypeItemBuy::Magnet:
        count = Modules::totalMagnet();
        break;
      case TypeItemBuy::X2Banana:
        count = Modules::total2XBanana();
        break;
      case TypeItemBuy::Protect:
        count = Modules::totalProtect();
        break;
      case TypeItemBuy::Reborn:
        count = Modules::totalReborn();
        break;
    }
    // The add sign appears just when none are left, next to a count of x0.
    Show(AddSignOf(*btn), count == 0);
    SetText(btn, {1}, "x" + vp::FormatThousands(count));
  }
  // The totals are saved on each refresh, so calling UpdateItem after changing one both redraws
  // the buttons and stores the new count.
  SaveLoad::SaveTotalMagnet();
  SaveLoad::SaveTotal2XBanana();
  SaveLoad::SaveTotalProtect();
  SaveLoad::SaveTotalReborn();
}
