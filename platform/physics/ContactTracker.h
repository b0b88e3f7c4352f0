#pragma once
// Engine-internal: Box2D's contact listener and filter for the physics system. It records the
// touching collider pairs while Box2D steps (the world is locked then) and calls the contact
// hooks of both sides after the step. A pair is keyed by its two colliders and its kind
// (trigger or solid), so switching a collider to a trigger ends the solid pair and begins a
// trigger pair. Contacts that a platform effector lets through are not part of any pair.
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collision2D.h"

namespace vp {

class Collider2D;
class PhysicsSystem;

class ContactTracker : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactTracker(PhysicsSystem& system) : system_(system) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  // Enter / stay / exit hooks for this step.
  void Dispatch();
  // The collider leaves the world: its pairs end and their exits are called now.
  void ColliderRemoved(Collider2D* c);
  bool dispatching() const { return dispatching_; }
  bool IsTouching(const Collider2D* a, const Collider2D* b) const;
  size_t touchingPairs() const;

  static Collider2D* ColliderOf(const b2Fixture* f) {  // GetUserData is not const in 2.4
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
  }

 private:
  struct Key {
    uint64_t a = 0, b = 0;
    bool trigger = false;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      uint64_t h = k.a * 0x9E3779B97F4A7C15ull ^ (k.b + 0x7F4A7C15ull + (k.a << 6) + (k.a >> 2));
      return static_cast<size_t>(h ^ (k.trigger ? 0x5bd1e995u : 0u));
    }
  };
  struct Pair {
    Key key;
    Handle<Collider2D> ha, hb;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool active = false;    // enter delivered
    bool entering = false;  // began since the last dispatch
    bool dead = false;
    bool sideEntered[2] = {false, false};  // exits go only to a side that had its enter
    Vec2 enterVelocity;                    // b's velocity minus a's when the pair began
    std::vector<b2Contact*> contacts;
  };
  enum class Kind { Enter, Stay, Exit };

  static Key MakeKey(const Collider2D* a, const Collider2D* b, bool trigger, bool& swapped);
  Pair* Find(const Collider2D* a, const Collider2D* b, bool trigger);
  const Pair* Find(const Collider2D* a, const Collider2D* b, bool trigger) const;
  void Drop(b2Contact* contact, Collider2D* a, Collider2D* b, bool trigger);
  bool PassesThrough(b2Contact* contact, const Collider2D* platform, const Collider2D* other,
                     bool starting) const;
  void Deliver(size_t pairIndex, Kind kind, Collision2D& scratch);
  void Fill(const Pair& p, bool forA, Kind kind, Collision2D& out) const;
  void Compact();

  PhysicsSystem& system_;
  std::vector<Pair> pairs_;
  std::unordered_map<Key, size_t, KeyHash> index_;
  std::unordered_set<b2Contact*> passThrough_;
  Collision2D scratch_;
  bool dispatching_ = false;
  int depth_ = 0;  // hooks being called; pairs are compacted only at 0
  bool anyDead_ = false;
};

}  // namespace vp
