/*
 * Keeps a tree of placements and derives world values from local ones on demand. Setters store a
 * local value and mark the whole subtree dirty; a world read then recomputes a dirty node after
 * asking its parent, so a chain is refreshed from the top down. World setters convert into the
 * parent's space and go through the local setters.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace vp {

// Counter-clockwise: (1, 0) turned by 90 degrees becomes (0, 1), up to rounding.
static Vec2 Rotate(Vec2 v, float deg) {
  float r = deg * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Transform* Transform::GetChild(int i) const {
  return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

int Transform::GetSiblingIndex() const {
  // Roots have no parent list to search, so the owner supplies their index.
  if (!parent_) return owner_->rootIndex();
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  // Clamped after the erase: with three children two remain, so any index of 2 or more means last.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  // The <= lets an empty path or a trailing slash search for a child with an empty name. The first
  // matching sibling wins at each level, with no backtracking.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->owner_->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur);
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // The world placement must be read before the parent changes, because these getters go through
  // parent_.
  Vec2 wp = position();
  float wr = rotation();
  Vec2 ws = lossyScale();
  // The owner sees its old parent still set, so that an object set free joins its scene's roots.
  owner_->OnParentChanging(parent);
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    if (parent_) {
      localPosition_ = parent_->InverseTransformPoint(wp);
      localRotation_ = wr - parent_->rotation();
      Vec2 ps = parent_->lossyScale();
      // A zero parent scale cannot be divided out, so the world scale is stored as it is.
      localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y};
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
  }
  MarkDirty();
  owner_->OnParentChanged();
}

void Transform::SetLocalPosition(Vec2 p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkDirty();
}
void Transform::SetLocalScale(Vec2 s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::MarkDirty() {
  // Bumped even if already dirty, so a cache comparing versions notices each change.
  ++version_;
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

const Transform::World& Transform::world() const {
  if (dirty_) {
    if (parent_) {
      const World& pw = parent_->world();
      world_.scale = Vec2::Scale(pw.scale, localScale_);
      world_.rot = pw.rot + localRotation_;
      // With the parent at (10, 0), turned 90 degrees and scaled by 2, local (1, 0) scales to (2,
      // 0), turns to (0, 2) and lands at (10, 2).
      world_.pos = pw.pos + Rotate(Vec2::Scale(pw.scale, localPosition_), pw.rot);
    } else {
      world_ = {localPosition_, localRotation_, localScale_};
    }
    dirty_ = false;
  }
  return world_;
}

Vec2 Transform::position() const {
  return world().pos;
}
float Transform::rotation() const {
  return world().rot;
}
Vec2 Transform::lossyScale() const {
  return world().scale;
}

void Transform::SetPosition(Vec2 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(float degrees) {
  SetLocalRotation(parent_ ? degrees - parent_->rotation() : degrees);
}

Vec2 Transform::TransformPoint(Vec2 local) const {
  const World& w = world();
  return w.pos + Rotate(Vec2::Scale(w.scale, local), w.rot);
}

Vec2 Transform::InverseTransformPoint(Vec2 p) const {
  const World& w = world();
  // Undoes TransformPoint in reverse order: offset, rotation, then scale. In the example from
  // world(), (10, 2) gives (0, 2), (2, 0) and finally (1, 0).
  Vec2 v = Rotate(p - w.pos, -w.rot);
  return {w.scale.x != 0 ? v.x / w.scale.x : v.x, w.scale.y != 0 ? v.y / w.scale.y : v.y};
}

}  // namespace vp
