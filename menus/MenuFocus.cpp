/*
 * Lets keyboard and gamepad move a highlight between buttons and press them. Each update turns
 * input into Navigate, Confirm or Back, and Place then draws the result. The last active panel in
 * the layer list owns the input, or this object when none is open. Usable buttons are gathered
 * anew for each action, so a focus whose button was hidden or disabled, or whose layer is no
 * longer on top, is noticed and chosen again.
 */
#include "menus/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

// A rect at x 100 with width 60 has its centre at 130. A button without a RectTransform counts as
// lying at the origin.
vp::Vec2 Centre(const vp::Button* b) {
  if (auto* rt = b->GetComponent<vp::RectTransform>()) {
    vp::Rect r = rt->canvasRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  return {};
}

// The walk starts at the object itself, so a root counts as under itself.
bool Under(const vp::GameObject* go, const vp::GameObject* root) {
  for (const vp::Transform* t = &go->transform(); t; t = t->parent())
    if (t->gameObject() == root) return true;
  return false;
}

// The order is fixed by the indices used in Update: 0 to 3 move, 4 confirms and 5 goes back.
constexpr vp::PadButton kPads[6] = {vp::PadButton::DpadUp,   vp::PadButton::DpadDown,
                                    vp::PadButton::DpadLeft, vp::PadButton::DpadRight,
                                    vp::PadButton::A,        vp::PadButton::B};

}  // namespace

void MenuFocus::Serialize(vp::Fields& f) {
  f("layers", layers)("back", back)("first", first)("highlight", highlight)("padding", padding);
}

void MenuFocus::Start() {
  if (vp::RectTransform* h = highlight.Get()) h->gameObject()->SetActive(false);
}

// Turns a held state into a single press: a pad held for three frames reports true on the first
// only. Call it once per pad and frame, as a second call would already see the pad as held.
bool MenuFocus::PadDown(int i) {
  const bool held = vp::Input::system().PadHeld(kPads[i]);
  const bool down = held && !padHeld_[i];
  padHeld_[i] = held;
  return down;
}

void MenuFocus::Update() {
  bool pads[6];
  // All pads are sampled before the tests below, because their "or" stops at a pressed key and
  // would skip the pad's update.
  for (int i = 0; i < 6; ++i) pads[i] = PadDown(i);
  if (vp::Input::GetMouseButtonDown(0)) {
    // Only the highlight goes; the focused button is kept for the next key press.
    visible_ = false;
  }
  using vp::Input;
  using vp::Key;
  if (Input::GetKeyDown(Key::Up) || pads[0]) Navigate(Move::Up);
  if (Input::GetKeyDown(Key::Down) || pads[1]) Navigate(Move::Down);
  if (Input::GetKeyDown(Key::Left) || pads[2]) Navigate(Move::Left);
  if (Input::GetKeyDown(Key::Right) || pads[3]) Navigate(Move::Right);
  if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter) || pads[4]) Confirm();
  if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Backspace) || pads[5]) Back();
  // Comes last so that the highlight follows a focus moved, or a panel closed, in this same frame.
  Place();
}

int MenuFocus::TopLayer() const {
  // Searched from the end, so of several open panels the later entry wins. The result -1 stands
  // for the base screen.
  for (int i = static_cast<int>(layers.size()) - 1; i >= 0; --i) {
    vp::GameObject* p = layers[static_cast<size_t>(i)].panel.Get();
    if (p && p->activeInHierarchy()) return i;
  }
  return -1;
}

vp::GameObject* MenuFocus::LayerRoot() const {
  const int top = TopLayer();
  return top < 0 ? gameObject() : layers[static_cast<size_t>(top)].panel.Get();
}

std::vector<vp::Button*> MenuFocus::Candidates() const {
  std::vector<vp::Button*> out;
  vp::GameObject* root = LayerRoot();
  if (!root) return out;
  const int top = TopLayer();
  for (vp::Button* b : root->GetComponentsInChildren<vp::Button>()) {
    if (!b->interactable || !b->isActiveAndEnabled()) continue;
    // On the base layer, the buttons of closed-over layers do not count (they are inactive
    // anyway); buttons of open layers below the top one are covered.
    bool covered = false;
    if (top < 0)
      for (const FocusLayer& l : layers)
        if (l.panel && Under(b->gameObject(), l.panel.Get())) covered = true;
    if (!covered) out.push_back(b);
  }
  return out;
}

vp::Button* MenuFocus::focused() const {
  return focused_.Get();
}

void MenuFocus::Focus(vp::Button* b) {
  // The layer is stored with the button, so Navigate can tell when a panel has opened or closed
  // since.
  focused_ = b;
  layerOfFocus_ = TopLayer();
}

void MenuFocus::Navigate(Move m) {
  std::vector<vp::Button*> c = Candidates();
  if (c.empty()) return;
  vp::Button* cur = focused_.Get();
  // A focus is stale when its button is gone, the top layer has changed or the button can no
  // longer be used.
  const bool stale = !cur || layerOfFocus_ != TopLayer() || std::find(c.begin(), c.end(), cur) == c.end();
  if (stale || !visible_) {
    // The first key shows the focus where the layer wants it, without moving it yet.
    const int top = TopLayer();
    vp::GameObject* want = top < 0 ? first.Get() : layers[static_cast<size_t>(top)].first.Get();
    vp::Button* pick = want ? want->GetComponent<vp::Button>() : nullptr;
    // The layer's own first button is preferred. If it is unusable, a stale focus falls to the
    // first candidate, while a merely hidden one reappears on its old button.
    if (!pick || std::find(c.begin(), c.end(), pick) == c.end()) pick = stale ? c.front() : cur;
    Focus(pick);
    visible_ = true;
    return;
  }
  const vp::Vec2 from = Centre(cur);
  vp::Vec2 dir{0, 0};
  switch (m) {
    case Move::Up:
      // Canvas y grows upwards, so up is positive.
      dir = {0, 1};
      break;
    case Move::Down:
      dir = {0, -1};
      break;
    case Move::Left:
      dir = {-1, 0};
      break;
    case Move::Right:
      dir = {1, 0};
      break;
  }
  vp::Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (vp::Button* b : c) {
    if (b == cur) continue;
    const vp::Vec2 to = Centre(b);
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float along = dx * dir.x + dy * dir.y;
    // Skips buttons behind or level with the current one. The margin of 1 keeps tiny offsets
    // within a row from counting as above or below.
    if (along <= 1) continue;
    // The distance to the side of the travel direction, weighted below. A button 100 ahead and 60
    // aside scores 250 and loses to one 200 straight ahead, which scores 200.
    const float across = std::fabs(dx * dir.y - dy * dir.x);
    // Straight ahead wins over nearer but far to the side.
    const float score = along + across * 2.5f;
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  if (!best) {
    // Off the edge: wrap to the farthest button the other way in the same row or column.
    float far = -1;
    for (vp::Button* b : c) {
      if (b == cur) continue;
      const vp::Vec2 to = Centre(b);
      const float dx = to.x - from.x, dy = to.y - from.y;
      const float back = -(dx * dir.x + dy * dir.y);
      const float across = std::fabs(dx * dir.y - dy * dir.x);
      // Pressing right at x 500 with row mates at 100 and 300 gives 400 and 200, so the focus
      // wraps to 100. The limit of 80 keeps the wrap within the row or column.
      if (back > 1 && across < 80 && back > far) {
        far = back;
        best = b;
      }
    }
  }
  if (best) Focus(best);
}

void MenuFocus::Confirm() {
  vp::Button* b = focused_.Get();
  std::vector<vp::Button*> c = Candidates();
  // In each of these cases Navigate only shows or resets the focus, so the direction passed does
  // not matter. Nothing is pressed until the next confirm.
  if (!b || !visible_ || std::find(c.begin(), c.end(), b) == c.end()) {
    // Enter before any arrow: the layer's first button.
    Navigate(Move::Down);
    return;
  }
  b->Press();
}

void MenuFocus::Back() {
  const int top = TopLayer();
  vp::GameObject* go = top < 0 ? back.Get() : layers[static_cast<size_t>(top)].back.Get();
  // A hidden or unset back button makes the key do nothing on this layer.
  if (!go || !go->activeInHierarchy()) return;
  if (vp::Button* b = go->GetComponent<vp::Button>()) b->Press();
}

void MenuFocus::Place() {
  vp::RectTransform* h = highlight.Get();
  if (!h) return;
  vp::Button* b = focused_.Get();
  std::vector<vp::Button*> c;
  // Gathering candidates walks the object tree, so it is skipped when no highlight could be shown.
  if (b && visible_) c = Candidates();
  const bool show = b && visible_ && std::find(c.begin(), c.end(), b) != c.end();
  if (h->gameObject()->activeSelf() != show) h->gameObject()->SetActive(show);
  if (!show) return;
  auto* rt = b->GetComponent<vp::RectTransform>();
  if (!rt) return;
  const vp::Rect r = rt->canvasRect();
  // Anchoring to the parent's lower left corner with a central pivot lets the canvas centre serve
  // as the position. A 60 by 40 rect at (100, 200) with padding 8 gives position (130, 220) and
  // size 76 by 56.
  h->anchorMin = {0, 0};
  h->anchorMax = {0, 0};
  h->pivot = {0.5f, 0.5f};
  h->anchoredPosition = {r.x + r.w / 2, r.y + r.h / 2};
  h->sizeDelta = {r.w + 2 * padding, r.h + 2 * padding};
  // Drawn over everything of the canvas.
  vp::Transform* parent = h->transform().parent();
  // Reordered only when it is not the last child already, which spares the change on most frames.
  if (parent && parent->GetChild(parent->childCount() - 1) != &h->transform())
    h->transform().SetSiblingIndex(parent->childCount() - 1);
}
