/*
 * Turns Box2D's contact callbacks into enter, stay and exit hooks on components. BeginContact,
 * EndContact and PreSolve only edit the contact lists in pairs_, and index_ maps a key to a
 * position there. Dispatch later compares each pair's list with its active flag and passes the
 * outcome to Deliver, which calls both sides. Hooks can remove colliders in mid-walk, so ended
 * pairs are first marked dead and Compact erases them when no loop or hook still relies on a
 * position.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PlatformEffector2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace vp {
namespace {
uint64_t Packed(const Collider2D* c) {
  // Index and generation both go in, so a reused index with a new generation gives a different
  // key: index 3, generation 2 becomes 0x300000002.
  ObjectId id = c->id();
  return static_cast<uint64_t>(id.index) << 32 | id.generation;
}

Vec2 ToVec(b2Vec2 v) {
  return {v.x, v.y};
}

// Calls f on every component of the object (disabled ones too, as contact hooks go), stopping
// if a hook destroys the object. One bad hook is logged and does not stop the others.
template <class F>
void Send(const Handle<GameObject>& h, F&& f) {
  GameObject* go = h.Get();
  if (!go || go->isDestroying()) return;
  // The count is taken once, so components a hook appends are not called for this event; the check
  // in the loop covers a list that shrank.
  size_t n = go->components().size();
  for (size_t i = 0; i < n; ++i) {
    go = h.Get();
    if (!go || i >= go->components().size()) return;
    Component* c = go->components()[i].get();
    Engine::Guarded(c, "a contact hook", [&] { f(*c); });
  }
}

// A collider's hooks go to its own object and to the object of the body it is attached to.
template <class F>
void SendToSide(Collider2D* self, F&& f) {
  Handle<GameObject> own(self->gameObject());
  Rigidbody2D* rb = self->attachedRigidbody();
  // Left empty when the body sits on the collider's own object, which would otherwise get each
  // hook twice.
  Handle<GameObject> body(rb && rb->gameObject() != self->gameObject() ? rb->gameObject() : nullptr);
  Send(own, f);
  if (body) Send(body, f);
}
}  // namespace

ContactTracker::Key ContactTracker::MakeKey(const Collider2D* a, const Collider2D* b, bool trigger,
                                            bool& swapped) {
  uint64_t pa = Packed(a), pb = Packed(b);
  // The smaller packed id goes first, so (a, b) and (b, a) share one key; swapped tells the caller
  // that its a became the key's b.
  swapped = pb < pa;
  return swapped ? Key{pb, pa, trigger} : Key{pa, pb, trigger};
}

ContactTracker::Pair* ContactTracker::Find(const Collider2D* a, const Collider2D* b, bool trigger) {
  bool swapped;
  auto it = index_.find(MakeKey(a, b, trigger, swapped));
  return it == index_.end() ? nullptr : &pairs_[it->second];
}

const ContactTracker::Pair* ContactTracker::Find(const Collider2D* a, const Collider2D* b,
                                                 bool trigger) const {
  bool swapped;
  auto it = index_.find(MakeKey(a, b, trigger, swapped));
  return it == index_.end() ? nullptr : &pairs_[it->second];
}

bool ContactTracker::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  const Collider2D* a = ColliderOf(fa);
  const Collider2D* b = ColliderOf(fb);
  // Fixtures without a collider behind them collide with everything.
  if (!a || !b) return true;
  return system_.collisionMatrix().Collides(a->layer_, b->layer_);
}

// Needs platform->effector_ to be set. True means the contact must not be solid. After the start
// only the mask is tested, so a body that landed on a one-way platform is not let through for
// moving up later.
bool ContactTracker::PassesThrough(b2Contact* contact, const Collider2D* platform, const Collider2D* other,
                                   bool starting) const {
  const PlatformEffector2D* e = platform->effector_;
  if (e->useColliderMask && !e->colliderMask.Contains(other->layer_)) return true;
  if (!starting || !e->useOneWay) return false;
  // The one-way test is made once, when the contact starts.
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  b2Vec2 n = wm.normal;  // from fixture A to fixture B
  // From here n points from the platform to the other collider, whichever fixture Box2D put first.
  if (ColliderOf(contact->GetFixtureB()) == platform) n = -n;
  float angle = (platform->gameObject()->transform().rotation() + e->rotationalOffset) * kDeg2Rad;
  b2Vec2 up(-std::sin(angle), std::cos(angle));
  float arc = std::clamp(e->surfaceArc, 0.0f, 360.0f);
  // Passes unless the normal lies within half the arc of up. With an arc of 180 the limit is cos
  // 90 = 0 plus the tolerance, so a side hit (dot 0) passes and a landing (dot 1) goes on to the
  // velocity test. An arc of 360 skips this check.
  if (arc < 360.0f && b2Dot(n, up) <= std::cos(arc * 0.5f * kDeg2Rad) + 1e-4f) return true;
  b2Vec2 rel = other->body_->GetLinearVelocity() - platform->body_->GetLinearVelocity();
  return b2Dot(rel, up) > 0.05f;  // still moving up through it
}

void ContactTracker::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b) return;
  bool trigger = fa->IsSensor() || fb->IsSensor();
  if (!trigger && (a->effector_ || b->effector_)) {
    // When both colliders have an effector, a's decides.
    bool platformIsA = a->effector_ != nullptr;
    if (PassesThrough(contact, platformIsA ? a : b, platformIsA ? b : a, true)) {
      passThrough_.insert(contact);
      return;
    }
  }
  bool swapped;
  Key key = MakeKey(a, b, trigger, swapped);
  auto it = index_.find(key);
  if (it == index_.end()) {
    it = index_.emplace(key, pairs_.size()).first;
    pairs_.emplace_back();
    Pair& p = pairs_.back();
    p.key = key;
  }
  Pair& p = pairs_[it->second];
  // A dead pair keeps its index_ entry until Compact, so a new contact can find it; it is reset
  // and begins afresh.
  if (p.dead) {
    p = Pair{};
    p.key = key;
  }
  if (!p.a) {
    Collider2D* first = swapped ? b : a;
    Collider2D* second = swapped ? a : b;
    p.a = first;
    p.b = second;
    p.ha = Handle<Collider2D>(first);
    p.hb = Handle<Collider2D>(second);
  }
  // Further contacts of the same two colliders, such as a capsule's box and circle, join the pair
  // without a second enter. A pair that lost its contacts but regains one before Dispatch stays
  // active and gets a stay.
  if (p.contacts.empty() && !p.active) {
    p.entering = true;
    b2Vec2 va = p.a->body_->GetLinearVelocity(), vb = p.b->body_->GetLinearVelocity();
    p.enterVelocity = ToVec(vb - va);
  }
  p.contacts.push_back(contact);
}

void ContactTracker::Drop(b2Contact* contact, Collider2D* a, Collider2D* b, bool trigger) {
  if (Pair* p = Find(a, b, trigger)) std::erase(p->contacts, contact);
}

void ContactTracker::EndContact(b2Contact* contact) {
  // Forgets the pointer as the contact ends, since Box2D may reuse its memory for another contact.
  if (!passThrough_.empty() && passThrough_.erase(contact)) return;
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b) return;
  // The key is rebuilt from the current sensor flags, so they must be the same as when the contact
  // began, or the wrong pair is searched.
  Drop(contact, a, b, fa->IsSensor() || fb->IsSensor());
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  if (!passThrough_.empty() && passThrough_.count(contact)) {
    // Box2D enables a contact again at every update, so this has to be repeated each step.
    contact->SetEnabled(false);
    return;
  }
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b || (!a->effector_ && !b->effector_)) return;
  bool platformIsA = a->effector_ != nullptr;
  if (!PassesThrough(contact, platformIsA ? a : b, platformIsA ? b : a, false)) return;
  // The mask now lets this body through, even if it stands on the platform.
  contact->SetEnabled(false);
  passThrough_.insert(contact);
  // With its last contact gone, an active pair gets its exit at the next Dispatch.
  Drop(contact, a, b, false);
}

void ContactTracker::Fill(const Pair& p, bool forA, Kind kind, Collision2D& out) const {
  Collider2D* self = forA ? p.a : p.b;
  Collider2D* other = forA ? p.b : p.a;
  out.collider = other;
  out.otherCollider = self;
  out.rigidbody = other->attachedRigidbody();
  out.gameObject = other->gameObject();
  out.contacts.clear();
  if (kind == Kind::Enter) {
    // Taken when the contact began, because the solver may have changed the velocities since. It
    // is b minus a, which is already other minus self for side a.
    out.relativeVelocity = forA ? p.enterVelocity : -p.enterVelocity;
  } else {
    b2Vec2 vs = self->body_ ? self->body_->GetLinearVelocity() : b2Vec2_zero;
    b2Vec2 vo = other->body_ ? other->body_->GetLinearVelocity() : b2Vec2_zero;
    out.relativeVelocity = ToVec(vo - vs);
  }
  if (kind == Kind::Exit) return;
  for (b2Contact* c : p.contacts) {
    const b2Manifold* m = c->GetManifold();
    if (m->pointCount == 0) continue;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // Box2D's normal points from fixture A to B; ours points from the other side to self.
    b2Vec2 n = ColliderOf(c->GetFixtureA()) == self ? -wm.normal : wm.normal;
    for (int i = 0; i < m->pointCount; ++i)
      out.contacts.push_back({ToVec(wm.points[i]), ToVec(n), wm.separations[i]});
  }
}

void ContactTracker::Deliver(size_t i, Kind kind, Collision2D& scratch) {
  bool trigger = pairs_[i].key.trigger;
  bool filled = false;
  for (int side = 0; side < 2; ++side) {
    const Pair& p = pairs_[i];
    Collider2D* self = side == 0 ? p.ha.Get() : p.hb.Get();
    Collider2D* other = side == 0 ? p.hb.Get() : p.ha.Get();
    if (!self || !other) return;
    // Marked before the hook runs, so if the hook removes a collider, the nested exit still
    // reaches this side.
    if (kind == Kind::Enter)
      pairs_[i].sideEntered[side] = true;
    else if (!p.sideEntered[side])
      continue;
    ++depth_;
    if (trigger) {
      // An earlier component's hook may destroy the other collider, so it is looked up again for
      // each call.
      Handle<Collider2D> ho(other);
      SendToSide(self, [&](Component& c) {
        Collider2D* o = ho.Get();
        if (!o) return;
        switch (kind) {
          case Kind::Enter:
            c.OnTriggerEnter2D(*o);
            break;
          case Kind::Stay:
            c.OnTriggerStay2D(*o);
            break;
          case Kind::Exit:
            c.OnTriggerExit2D(*o);
            break;
        }
      });
    } else {
      if (!filled) {
        Fill(p, side == 0, kind, scratch);
        filled = true;
      } else {
        // The same contact seen from the other side: swap the roles and turn the normals.
        scratch.collider = other;
        scratch.otherCollider = self;
        scratch.rigidbody = other->attachedRigidbody();
        scratch.gameObject = other->gameObject();
        scratch.relativeVelocity = -scratch.relativeVelocity;
        for (auto& cp : scratch.contacts) cp.normal = -cp.normal;
      }
      SendToSide(self, [&](Component& c) {
        switch (kind) {
          case Kind::Enter:
            c.OnCollisionEnter2D(scratch);
            break;
          case Kind::Stay:
            c.OnCollisionStay2D(scratch);
            break;
          case Kind::Exit:
            c.OnCollisionExit2D(scratch);
            break;
        }
      });
    }
    --depth_;
  }
}

void ContactTracker::Dispatch() {
  dispatching_ = true;
  for (size_t i = 0; i < pairs_.size(); ++i) {
    if (pairs_[i].dead) continue;
    if (!pairs_[i].ha || !pairs_[i].hb) {
      pairs_[i].dead = anyDead_ = true;
      continue;
    }
    bool touching = !pairs_[i].contacts.empty();
    if (!pairs_[i].active) {
      // A contact that began and ended within one step leaves an empty list with entering set: the
      // pair gets its enter here and its exit below, in the same pass.
      if (touching || pairs_[i].entering) {
        pairs_[i].active = true;
        pairs_[i].entering = false;
        Deliver(i, Kind::Enter, scratch_);
      }
    } else if (touching) {
      Deliver(i, Kind::Stay, scratch_);
    }
    // Fetched again after the hooks; if one of them removed a collider, the pair is already dead
    // and its exit was sent.
    Pair& p = pairs_[i];
    p.entering = false;
    if (!p.dead && p.contacts.empty()) {
      bool wasActive = p.active;
      // Set before the exit hooks, so a removal inside them skips this pair and sends no second
      // exit.
      p.dead = anyDead_ = true;
      if (wasActive) Deliver(i, Kind::Exit, scratch_);
    }
  }
  dispatching_ = false;
  Compact();
}

void ContactTracker::ColliderRemoved(Collider2D* c) {
  // Not scratch_, since this can run inside a hook that is still reading it.
  Collision2D local;
  for (size_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    if (p.dead || (p.a != c && p.b != c)) continue;
    bool wasActive = p.active;
    p.dead = anyDead_ = true;
    p.contacts.clear();
    if (wasActive) Deliver(i, Kind::Exit, local);
  }
  Compact();
}

void ContactTracker::Compact() {
  // Dispatch, Deliver and ColliderRemoved hold positions in pairs_ across hooks, so erasing waits
  // for the outermost of them.
  if (!anyDead_ || dispatching_ || depth_ > 0) return;
  anyDead_ = false;
  std::erase_if(pairs_, [](const Pair& p) { return p.dead; });
  // Erasing shifts positions: if pair 1 of 0, 1, 2 goes, pair 2 becomes 1, so the whole index is
  // rebuilt.
  index_.clear();
  for (size_t i = 0; i < pairs_.size(); ++i) index_.emplace(pairs_[i].key, i);
}

bool ContactTracker::IsTouching(const Collider2D* a, const Collider2D* b) const {
  // Trigger and solid pairs have separate keys, so both are tried. The answer follows the recorded
  // contacts and can be true before the enter hook has run.
  for (bool trigger : {false, true})
    if (const Pair* p = Find(a, b, trigger); p && !p->dead && !p->contacts.empty()) return true;
  return false;
}

size_t ContactTracker::touchingPairs() const {
  size_t n = 0;
  for (auto& p : pairs_)
    if (!p.dead && !p.contacts.empty()) ++n;
  return n;
}

}  // namespace vp
