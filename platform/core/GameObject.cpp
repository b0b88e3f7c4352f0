/*
 * Keeps an object's active state, its scene and the scene's root list in step with the transform
 * tree, and hands messages to components. A change of parent arrives in two steps:
 * OnParentChanging while transform_ still has the old parent, then OnParentChanged once it has the
 * new one, which ends in RefreshActive.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace vp {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

int GameObject::rootIndex() const {
  // A child is not in roots_, so for it the search below gives roots_.size().
  if (!scene_) return 0;
  auto& r = scene_->roots_;
  return static_cast<int>(std::find(r.begin(), r.end(), this) - r.begin());
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Set before OnComponentAttached, so that whatever it runs can already reach the object.
  raw->owner_ = this;
  components_.push_back(std::move(c));
  if (Engine::Exists()) Engine::Get().OnComponentAttached(raw);
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  Transform* p = transform_.parent();
  // A child follows its parent's activeInHierarchy_, so parents must be refreshed before children;
  // a root only needs a scene.
  bool now = activeSelf_ && !destroyPending_ && (p ? p->gameObject()->activeInHierarchy_ : scene_ != nullptr);
  if (now != activeInHierarchy_) {
    // Stored before the hooks run, so they see the new state and a nested refresh does not repeat
    // the change.
    activeInHierarchy_ = now;
    if (Engine::Exists()) {
      Engine& e = Engine::Get();
      // Components are walked by index: hooks may add components to this object.
      for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now)
          e.ActivateComponent(c);
        else
          e.DeactivateComponent(c);
      }
    }
  }
  // Children copied: a hook may re-parent.
  std::vector<Transform*> kids = transform_.children();
  for (Transform* k : kids) k->gameObject()->RefreshActive();
}

void GameObject::OnParentChanging(Transform* newParent) {
  // Leaving the root list of our scene when we get a parent.
  if (!transform_.parent() && newParent && scene_) {
    auto& r = scene_->roots_;
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
  }
  if (!newParent && transform_.parent() && scene_) scene_->roots_.push_back(this);
}

void GameObject::OnParentChanged() {
  Transform* p = transform_.parent();
  if (p && p->gameObject()->scene_ != scene_) {
    // Children always live in their parent's scene.
    std::vector<GameObject*> stack{this};
    Scene* s = p->gameObject()->scene_;
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      g->scene_ = s;
      for (Transform* k : g->transform_.children()) stack.push_back(k->gameObject());
    }
  }
  RefreshActive();
}

bool GameObject::SendMessage(const std::string& message, const MessageArg& arg) {
  bool any = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyPending_) continue;
    // The |= does not short-circuit: later components still get the message after one has
    // listened.
    any |= c->Receive(message, arg);
  }
  return any;
}

void GameObject::BroadcastMessage(const std::string& message, const MessageArg& arg) {
  SendMessage(message, arg);
  // Copied because a listener may change the child list.
  std::vector<Transform*> kids = transform_.children();
  for (Transform* k : kids) k->gameObject()->BroadcastMessage(message, arg);
}

}  // namespace vp
