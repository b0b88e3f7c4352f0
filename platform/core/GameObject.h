/*
 * Holds a game object's components and finds them by type. The object owns its components through
 * components_, and lookups walk that list with dynamic_cast, passing over entries whose
 * destruction is pending. The scene tree is kept in the transforms: searches go down through
 * transform_.children() and up through parent(), and each Transform leads back to its object
 * through gameObject(). Engine and Transform are friends because they work on private state here,
 * such as the parent-change hooks.
 */
#pragma once
// A named object of a scene: transform, tag, layer, active flag and components.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace vp {

class Scene;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // This is the object's own switch, while activeInHierarchy is the effective state; a new object
  // starts with the first true and the second false.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isDestroying() const { return destroyPending_; }

  Scene* scene() const { return scene_; }
  int rootIndex() const;

  // Builds the component and hands ownership to Attach. The returned pointer is borrowed and is
  // valid only while this object still holds the component.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    // Taken before the move, since c is null afterwards.
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // Takes a component made elsewhere (the registry); returns it.
  Component* Attach(std::unique_ptr<Component> c);

  // Returns the first match in list order, where a class derived from T also counts, or nullptr
  // when there is none.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyPending_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyPending_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  // The raw list, which unlike GetComponent still includes components waiting to be destroyed.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls every listener of `message` on this object's components; false when nobody listened.
  bool SendMessage(const std::string& message, const MessageArg& arg = {});
  // SendMessage on this object and all its descendants.
  void BroadcastMessage(const std::string& message, const MessageArg& arg = {});

  // Where this object was made from (scene or prefab data), so it can be instantiated again.
  const std::shared_ptr<const void>& sourceData() const { return source_; }
  void SetSourceData(std::shared_ptr<const void> data) { source_ = std::move(data); }

 private:
  friend class Engine;
  friend class Transform;
  void OnParentChanging(Transform* newParent);
  void OnParentChanged();
  void RefreshActive();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // true once placed into a scene while active
  bool destroyPending_ = false;
  Scene* scene_ = nullptr;
  std::size_t slot_ = 0;  // place in the engine's object list
  // Members are destroyed in reverse order, so components left in components_ go before transform_
  // does.
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  // The void pointer hides the type, so a reader must know what was stored; shared_ptr still runs
  // the right deleter.
  std::shared_ptr<const void> source_;
};

// Defined here because it needs the complete GameObject. A component without an owner finds
// nothing.
template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  // The active test covers only this object's own components; the walk goes on into the children
  // either way.
  if (includeInactive || activeInHierarchy_)
    if (T* t = GetComponent<T>()) return t;
  for (Transform* c : transform_.children())
    if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  // Depth first: an object's own matches come before those of its children.
  std::vector<T*> out;
  if (includeInactive || activeInHierarchy_)
    for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* c : transform_.children())
    for (T* t : c->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  // Starts at this object itself, ignores the active flags and stops after the root, whose
  // transform has no parent.
  for (const GameObject* g = this; g;
       g = g->transform_.parent() ? g->transform_.parent()->gameObject() : nullptr)
    if (T* t = g->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace vp
