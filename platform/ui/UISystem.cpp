/*
 * Turns raw pointer positions into handler calls on game objects. Each event first looks for a
 * target, in the canvases and then among the touch surfaces, and Send passes it to the pointer
 * handlers on that object. One data_ record carries the state of a press from down to up, while
 * the press, drag and hover targets are kept as handles because handlers may destroy objects
 * between events. Only one pointer can be pressed at a time. The sound hook is separate static
 * state, shared by all instances.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TouchSurface.h"
#include "platform/ui/UIFinder.h"

namespace vp {

namespace {
// A static inside a function is built on first use, so the player can be set before any UISystem
// exists.
std::function<void(const std::string&)>& soundPlayer() {
  static std::function<void(const std::string&)> f;
  return f;
}
std::string& lastSoundName() {
  static std::string s;
  return s;
}

// Calls f on the pointer handlers of one object. The targets are collected first, because a
// handler may add or remove components and disturb a direct loop. Before each call the object and
// component are checked again, so a handler that disables or destroys a later one stops its turn.
template <class F>
void Send(GameObject* go, F&& f) {
  if (!go || go->isDestroying()) return;
  Handle<GameObject> keep(go);
  std::vector<Handle<Component>> targets;
  for (auto& c : go->components())
    if (dynamic_cast<PointerHandler*>(c.get())) targets.emplace_back(c.get());
  for (auto& h : targets) {
    Component* c = h.Get();
    if (!c || !keep || !c->isActiveAndEnabled()) continue;
    f(*dynamic_cast<PointerHandler*>(c));
  }
}

bool WantsPointer(const GameObject* go) {
  for (auto& c : go->components())
    if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled() && h->wantsPointer()) return true;
  return false;
}
bool WantsDrag(const GameObject* go) {
  for (auto& c : go->components())
    if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && c->enabled() && h->wantsDrag()) return true;
  return false;
}
// The search starts at the object itself, so a graphic with its own handler wins over its parents.
// Returns null once the root has been passed.
GameObject* Up(GameObject* go, bool (*pred)(const GameObject*)) {
  for (; go; go = go->transform().parent() ? go->transform().parent()->gameObject() : nullptr)
    if (pred(go)) return go;
  return nullptr;
}
}  // namespace

UISystem::UISystem() : alive_(std::make_shared<bool>(true)) {
  // Input scripts' `click` lines find their elements here.
  UIFinder::InstallClickLookup();
  if (!Engine::Exists()) return;
  // The lambda holds a weak copy, so it does not keep the flag alive. The expiry test must come
  // before any use of this, which is dangling once the system is gone.
  std::weak_ptr<bool> alive = alive_;
  listenerId_ = Input::AddPointerListener([this, alive](PointerEventKind k, Vec2 pos, int finger) {
    if (alive.expired()) return;
    switch (k) {
      case PointerEventKind::Down:
        PointerDown(pos, finger);
        break;
      case PointerEventKind::Move:
        PointerMove(pos, finger);
        break;
      case PointerEventKind::Up:
        PointerUp(pos, finger);
        break;
    }
  });
}

// The input system may already be gone (systems are torn down in order), so the listener is
// not removed; it holds only a weak flag and goes quiet.
UISystem::~UISystem() {
  alive_.reset();
}

void UISystem::SetSoundPlayer(std::function<void(const std::string&)> player) {
  soundPlayer() = std::move(player);
}
void UISystem::PlaySound(const std::string& name) {
  // The name is recorded even when no player is set, so a sound request can be observed without
  // audio.
  lastSoundName() = name;
  if (soundPlayer()) soundPlayer()(name);
}
const std::string& UISystem::lastSound() {
  return lastSoundName();
}

Graphic* UISystem::RaycastUI(Vec2 screen) const {
  std::vector<Canvas*> canvases;
  for (Renderer2D* r : Renderer2D::all())
    if (auto* c = dynamic_cast<Canvas*>(r); c && c->isActiveAndEnabled()) canvases.push_back(c);
  // Sorted back to front as drawn, then walked in reverse, both across canvases and within each
  // one. The first graphic that accepts the point is therefore the one the user sees on top.
  std::sort(canvases.begin(), canvases.end(), Renderer2D::DrawsBefore);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    std::vector<Graphic*> gs = (*it)->GraphicsInOrder();
    for (auto g = gs.rbegin(); g != gs.rend(); ++g)
      if ((*g)->raycastTarget && (*g)->Raycast(screen)) return *g;
  }
  return nullptr;
}

TouchSurface* UISystem::RaycastWorld(Vec2 screen) const {
  if (!Engine::Exists()) return nullptr;
  TouchSurface* best = nullptr;
  for (TouchSurface* t : Engine::Get().FindObjectsOfType<TouchSurface>()) {
    if (!t->Hit(screen)) continue;
    // Priority decides first: 5 beats 3 whatever the enabling order. Only equal priorities fall
    // back to the higher enable serial.
    if (!best || t->priority > best->priority ||
        (t->priority == best->priority && t->enableSerial() > best->enableSerial()))
      best = t;
  }
  return best;
}

GameObject* UISystem::HandlerTarget(Vec2 screen, bool& overUI) const {
  if (Graphic* g = RaycastUI(screen)) {
    // overUI stays true even when no handler is found, so a plain panel stops the press from
    // reaching the touch surfaces behind it.
    overUI = true;
    return Up(g->gameObject(), WantsPointer);  // null: the element blocks but nobody listens
  }
  overUI = false;
  TouchSurface* t = RaycastWorld(screen);
  return t ? t->gameObject() : nullptr;
}

void UISystem::SetHover(GameObject* go) {
  GameObject* old = hover_.Get();
  if (old == go) return;
  // The new hover is stored before any handler runs, so a nested call with the same target returns
  // early instead of sending the pair twice.
  hover_ = Handle<GameObject>(go);
  data_.pointerEnter = go;
  if (old) Send(old, [this](PointerHandler& h) { h.OnPointerExit(data_); });
  if (go) Send(go, [this](PointerHandler& h) { h.OnPointerEnter(data_); });
}

// While something is pressed only that pointer counts. Otherwise the mouse (-1) or the first
// finger (0) may start; -2, the idle value of activePointer_, matches neither.
bool UISystem::Accepts(int pointerId) {
  if (down_) return pointerId == activePointer_;
  return pointerId == -1 || pointerId == 0;
}

void UISystem::PointerDown(Vec2 screen, int pointerId) {
  if (down_ || !Accepts(pointerId)) return;
  down_ = true;
  activePointer_ = pointerId;
  // Clears what the last press left behind, including its drag flag, before the new press is
  // filled in.
  data_ = {};
  data_.pointerId = pointerId;
  data_.position = data_.pressPosition = screen;
  if (Camera* cam = Camera::main()) data_.worldPosition = cam->ScreenToWorldPoint(screen);
  bool overUI = false;
  GameObject* target = HandlerTarget(screen, overUI);
  data_.overUI = overUI;
  SetHover(target);
  // The drag target is searched for separately from the press target. A button inside a draggable
  // parent thus gets the press while the parent gets the drag.
  GameObject* dragTarget = nullptr;
  if (overUI) {
    if (Graphic* g = RaycastUI(screen)) dragTarget = Up(g->gameObject(), WantsDrag);
  } else if (target && WantsDrag(target)) {
    dragTarget = target;
  }
  press_ = Handle<GameObject>(target);
  drag_ = Handle<GameObject>(dragTarget);
  data_.pointerPress = target;
  data_.pointerDrag = dragTarget;
  data_.eligibleForClick = target != nullptr;
  Send(target, [this](PointerHandler& h) { h.OnPointerDown(data_); });
}

void UISystem::PointerMove(Vec2 screen, int pointerId) {
  if (!Accepts(pointerId)) return;
  // The delta must be taken before position is overwritten, or it would always be zero.
  data_.delta = screen - data_.position;
  data_.position = screen;
  if (Camera* cam = Camera::main()) data_.worldPosition = cam->ScreenToWorldPoint(screen);
  bool overUI = false;
  GameObject* under = HandlerTarget(screen, overUI);
  SetHover(under);
  if (!down_) return;
  data_.pointerPress = press_.Get();
  data_.pointerDrag = drag_.Get();
  GameObject* drag = drag_.Get();
  if (!drag) return;
  // Measured from the press point, not from the last move, so slow movement adds up. With the
  // default of 10, going from (100, 100) to (106, 108) is exactly 10 and starts a drag, which also
  // rules out a click.
  if (!data_.dragging && Vec2::Distance(screen, data_.pressPosition) >= dragThreshold) {
    data_.dragging = true;
    data_.eligibleForClick = false;
    Send(drag, [this](PointerHandler& h) { h.OnBeginDrag(data_); });
  }
  // Runs in the same move that began the drag. The handle is read again because OnBeginDrag may
  // have destroyed the object.
  if (data_.dragging) Send(drag_.Get(), [this](PointerHandler& h) { h.OnDrag(data_); });
}

void UISystem::PointerUp(Vec2 screen, int pointerId) {
  if (!down_ || pointerId != activePointer_) return;
  // Cleared before any handler is called, so pointerDown() already reads false inside OnPointerUp
  // and OnPointerClick.
  down_ = false;
  data_.delta = screen - data_.position;
  data_.position = screen;
  if (Camera* cam = Camera::main()) data_.worldPosition = cam->ScreenToWorldPoint(screen);
  GameObject* press = press_.Get();
  data_.pointerPress = press;
  data_.pointerDrag = drag_.Get();
  Send(press, [this](PointerHandler& h) { h.OnPointerUp(data_); });
  bool overUI = false;
  // Looked up after OnPointerUp has run, so anything that handler hid or moved affects whether the
  // click still lands on the pressed object.
  GameObject* under = HandlerTarget(screen, overUI);
  if (press && data_.eligibleForClick && under == press)
    Send(press_.Get(), [this](PointerHandler& h) { h.OnPointerClick(data_); });
  if (data_.dragging) Send(drag_.Get(), [this](PointerHandler& h) { h.OnEndDrag(data_); });
  data_.dragging = false;
  press_.Reset();
  drag_.Reset();
  activePointer_ = -2;
  // A lifted finger is no longer anywhere; the mouse still hovers.
  SetHover(pointerId >= 0 ? nullptr : under);
}

}  // namespace vp
