#pragma once
// Placement of a game object: local position, rotation (degrees, counter-clockwise) and scale
// relative to its parent, children kept in order. World values are cached and re-derived
// lazily after any change up the chain.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace vp {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // Finds a descendant by a "/"-separated path of names.
  Transform* Find(const std::string& path) const;

  // Re-parents; with worldPositionStays the world placement is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  Vec2 localPosition() const { return localPosition_; }
  float localRotation() const { return localRotation_; }
  Vec2 localScale() const { return localScale_; }
  void SetLocalPosition(Vec2 p);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 s);

  Vec2 position() const;
  float rotation() const;
  Vec2 lossyScale() const;
  void SetPosition(Vec2 p);
  void SetRotation(float degrees);
  void Translate(Vec2 delta) { SetPosition(position() + delta); }

  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  // Bumped on every change of this transform or any ancestor (lets caches know when to refresh).
  unsigned version() const { return version_; }

 private:
  friend class GameObject;
  friend class Engine;
  struct World {
    Vec2 pos;
    float rot = 0;
    Vec2 scale{1, 1};
  };
  const World& world() const;
  void MarkDirty();
  void DetachFromParent();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec2 localPosition_;
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  mutable World world_;
  mutable bool dirty_ = true;
  mutable unsigned version_ = 0;
};

}  // namespace vp
