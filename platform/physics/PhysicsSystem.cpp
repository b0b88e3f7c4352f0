/*
 * Keeps a Box2D world and the engine's components in agreement, in both directions. Components
 * register here, and bodies and fixtures are made from their fields. A fixed step runs queued
 * operations, pushes transforms into Box2D, solves, writes results back, calls the contact hooks
 * and empties the queue again. Transform versions tell whether something moved since the last
 * sync, so a resting object costs only a comparison. Defer holds back operations that must not
 * touch the world while it steps or while hooks run.
 */
#include "platform/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PlatformEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeContext.h"

namespace vp {
namespace {
b2Vec2 B2(Vec2 v) {
  return {v.x, v.y};
}

// Turns v counter-clockwise by deg: (1, 0) by 90 gives (0, 1). With a body's negated angle it
// brings a world offset into that body's frame.
Vec2 Rotate(Vec2 v, float deg) {
  float r = deg * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool Near(Vec2 a, Vec2 b) {
  return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f;
}

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}
}  // namespace

// Box2D drops joints with their bodies; the hinge component must forget its pointer then.
class PhysicsSystem::JointListener : public b2DestructionListener {
 public:
  // Called for joints that go down with a body; an explicit DestroyJoint does not come here, which
  // is why RemoveJoint clears the same pointers itself.
  void SayGoodbye(b2Joint* joint) override {
    if (auto* h = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) {
      h->joint_ = nullptr;
      h->jointBodyA_ = h->jointBodyB_ = nullptr;
    }
  }
  void SayGoodbye(b2Fixture*) override {}
};

// The world starts with gravity (0, -9.81), which a valid "gravity" entry in Config/Layers
// replaces. If the file is missing or does not parse, that default stays.
PhysicsSystem::PhysicsSystem()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      contacts_(std::make_unique<ContactTracker>(*this)),
      jointListener_(std::make_unique<JointListener>()) {
  world_->SetContactListener(contacts_.get());
  world_->SetContactFilter(contacts_.get());
  world_->SetDestructionListener(jointListener_.get());
  if (Resources::Exists("Config/Layers"))
    if (auto text = Resources::LoadText("Config/Layers"))
      if (auto j = ParseJson(*text, "Config/Layers")) {
        matrix_.Load(*j, "Config/Layers");
        if (j->contains("gravity")) {
          const Json& g = (*j)["gravity"];
          if (g.is_array() && g.size() == 2 && g[0].is_number() && g[1].is_number())
            world_->SetGravity({g[0].get<float>(), g[1].get<float>()});
          else
            Log::Error("Config/Layers: \"gravity\" must be [x, y]");
        }
      }
}

PhysicsSystem::~PhysicsSystem() {
  // Components normally leave first; make sure none keeps a pointer into the world.
  for (Collider2D* c : colliders_) {
    c->fixtures_.clear();
    c->ownBody_ = c->body_ = nullptr;
    c->rb_ = nullptr;
    c->registered_ = false;
    c->system_ = nullptr;
  }
  for (Rigidbody2D* rb : bodies_) {
    rb->body_ = nullptr;
    rb->colliders_.clear();
    rb->system_ = nullptr;
  }
  effectors_.clear();
  for (HingeJoint2D* j : joints_) {
    j->joint_ = nullptr;
    j->registered_ = false;
    j->system_ = nullptr;
  }
  world_->SetDestructionListener(nullptr);
  // world_ is the first member and would otherwise be destroyed last, after the listeners it
  // points to; resetting it here ends it while they are still alive.
  world_.reset();
}

Vec2 PhysicsSystem::gravity() const {
  b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

// A sleeping body does not react to gravity, so dynamic ones are woken to feel the new value.
void PhysicsSystem::SetGravity(Vec2 g) {
  world_->SetGravity(B2(g));
  for (Rigidbody2D* rb : bodies_)
    if (rb->body_ && rb->body_->GetType() == b2_dynamicBody) rb->body_->SetAwake(true);
}

bool PhysicsSystem::locked() const {
  return stepping_ || contacts_->dispatching();
}

size_t PhysicsSystem::touchingPairCount() const {
  return contacts_->touchingPairs();
}

void PhysicsSystem::Defer(std::function<void()> op) {
  if (locked())
    deferred_.push_back(std::move(op));
  else
    op();
}

// Works on a swapped-out batch, because an operation may defer more and grow deferred_ during the
// loop. The cap of 16 batches keeps operations that queue each other from hanging the step; the
// rest waits for the next call.
void PhysicsSystem::RunDeferred() {
  for (int round = 0; round < 16 && !deferred_.empty(); ++round) {
    std::vector<std::function<void()>> ops;
    ops.swap(deferred_);
    for (auto& op : ops) op();
  }
}

void PhysicsSystem::RefreshFilters() {
  for (Collider2D* c : colliders_) ApplyLayer(c);
}

// The matrix changes at once, but existing contacts are filtered again only when the world is not
// locked.
void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
  matrix_.Set(a, b, !ignore);
  Defer([this] { RefreshFilters(); });
}

b2Body* PhysicsSystem::groundBody() {
  if (!ground_) {
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
  }
  return ground_;
}

// --- bodies ---

void PhysicsSystem::AddBody(Rigidbody2D* rb) {
  if (rb->body_) return;
  Transform& t = rb->transform();
  b2BodyDef def;
  def.type = ToB2(rb->bodyType_);
  def.position = B2(t.position());
  def.angle = t.rotation() * kDeg2Rad;
  def.linearVelocity = B2(rb->velocity_);
  def.angularVelocity = rb->angularVelocity_ * kDeg2Rad;
  def.linearDamping = rb->drag_;
  def.angularDamping = rb->angularDrag_;
  def.gravityScale = rb->gravityScale_;
  def.fixedRotation = rb->freezeRotation_;
  def.bullet = rb->bullet_;
  def.enabled = rb->simulated_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
  rb->body_ = world_->CreateBody(&def);
  rb->system_ = this;
  rb->index_ = bodies_.size();
  bodies_.push_back(rb);
  rb->syncedVersion_ = t.version();
  // Needs body_ to be set already, as FindBodyFor accepts only rigidbodies that have one.
  ReattachSubtree(rb);
  rb->ApplyMass();
}

void PhysicsSystem::RemoveBody(Rigidbody2D* rb) {
  if (!rb->body_) return;
  b2Body* body = rb->body_;
  rb->velocity_ = {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
  rb->angularVelocity_ = body->GetAngularVelocity() * kRad2Deg;
  std::vector<Collider2D*> former = rb->colliders_;
  for (Collider2D* c : former) {
    DestroyFixtures(c);
    c->rb_ = nullptr;
  }
  rb->colliders_.clear();
  world_->DestroyBody(body);  // its joints go with it (the listener tells the hinges)
  rb->body_ = nullptr;
  // Swap-remove: the last body takes the freed slot and its index_ is corrected. Removing A from
  // A, B, C leaves C, B with C at index 0.
  bodies_[rb->index_] = bodies_.back();
  bodies_[rb->index_]->index_ = rb->index_;
  bodies_.pop_back();
  // Colliders that stay in the world move to the next body up, or become static.
  for (Collider2D* c : former)
    if (c->registered_ && c->gameObject()->activeInHierarchy()) AttachCollider(c);
}

// Takes over colliders that were static or on a body further up; those below a nearer body keep
// it, because FindBodyFor returns that one.
void PhysicsSystem::ReattachSubtree(Rigidbody2D* rb) {
  for (Collider2D* c : rb->gameObject()->GetComponentsInChildren<Collider2D>(true))
    if (c->registered_ && c->rb_ != rb && FindBodyFor(c) == rb) AttachCollider(c);
}

// Climbs from the collider's own object towards the root. A rigidbody without a Box2D body is
// passed over, so the next one up gets the collider.
Rigidbody2D* PhysicsSystem::FindBodyFor(const Collider2D* c) const {
  for (GameObject* g = c->gameObject(); g;
       g = g->transform().parent() ? g->transform().parent()->gameObject() : nullptr)
    for (auto& comp : g->components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()))
        if (rb->body_) return rb;
  return nullptr;
}

// --- colliders ---

void PhysicsSystem::AddCollider(Collider2D* c) {
  if (c->registered_) return;
  c->system_ = this;
  c->registered_ = true;
  c->index_ = colliders_.size();
  colliders_.push_back(c);
  // Must come before AttachCollider, which writes the version and layer into tracked_[index_].
  tracked_.push_back({&c->transform(), c->gameObject(), ~0u, c->layer_});
  AttachCollider(c);
}

void PhysicsSystem::RemoveCollider(Collider2D* c) {
  if (!c->registered_) return;
  // The neighbours are found through the contacts, so waking comes before the fixtures go.
  WakeTouching(c);
  DestroyFixtures(c);
  if (Rigidbody2D* rb = c->rb_) {
    std::erase(rb->colliders_, c);
    rb->ApplyMass();
    c->rb_ = nullptr;
  }
  colliders_[c->index_] = colliders_.back();
  colliders_[c->index_]->index_ = c->index_;
  colliders_.pop_back();
  // tracked_ has to make the same swap as colliders_, as both share index_.
  tracked_[c->index_] = tracked_.back();
  tracked_.pop_back();
  c->registered_ = false;
  contacts_->ColliderRemoved(c);  // exits last: the hooks may touch the world again
}

// Moves the collider to the nearest body, or to a static one of its own if there is none. Fixtures
// are rebuilt even when the body stays the same.
void PhysicsSystem::AttachCollider(Collider2D* c) {
  Rigidbody2D* rb = FindBodyFor(c);
  Rigidbody2D* old = c->rb_;
  DestroyFixtures(c);
  if (old != rb) {
    if (old) {
      std::erase(old->colliders_, c);
      old->ApplyMass();
    }
    c->rb_ = rb;
    if (rb) rb->colliders_.push_back(c);
  }
  BuildFixtures(c);
  if (rb) rb->ApplyMass();
}

void PhysicsSystem::DestroyFixtures(Collider2D* c) {
  if (c->body_)
    for (b2Fixture* f : c->fixtures_) c->body_->DestroyFixture(f);
  c->fixtures_.clear();
  if (c->ownBody_) world_->DestroyBody(c->ownBody_);
  c->ownBody_ = nullptr;
  c->body_ = nullptr;
}

// Shapes are made in the frame of the body that carries them. With the body at (2, 0) turned 90
// degrees and a child at (2, 1), the offset (0, 1) turned by -90 gives relPos (1, 0). On the
// body's own object, or with a body of its own, the relative pose stays zero.
void PhysicsSystem::BuildFixtures(Collider2D* c) {
  Transform& t = c->transform();
  Vec2 pos = t.position();
  float rot = t.rotation();
  Vec2 relPos;
  float relRot = 0;
  if (Rigidbody2D* rb = c->rb_) {
    c->body_ = rb->body_;
    if (rb->gameObject() != c->gameObject()) {
      Transform& bt = rb->transform();
      relPos = Rotate(pos - bt.position(), -bt.rotation());
      relRot = rot - bt.rotation();
    }
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = B2(pos);
    def.angle = rot * kDeg2Rad;
    c->ownBody_ = c->body_ = world_->CreateBody(&def);
  }
  ShapeContext ctx(t.lossyScale(), relRot, relPos);
  c->BuildShapes(ctx);
  for (auto& shape : ctx.shapes()) {
    b2FixtureDef fd;
    fd.shape = shape.get();
    fd.density = c->density_;
    fd.friction = c->friction_;
    fd.restitution = c->bounciness_;
    fd.isSensor = c->isTrigger_;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    c->fixtures_.push_back(c->body_->CreateFixture(&fd));
  }
  c->builtScale_ = t.lossyScale();
  c->builtRotation_ = relRot;
  c->builtPosition_ = relPos;
  c->layer_ = c->gameObject()->layer();
  tracked_[c->index_].version = t.version();
  tracked_[c->index_].layer = c->layer_;
  c->dirty_ = false;
  c->effector_ = nullptr;
  if (c->usedByEffector_)
    if (auto* e = c->gameObject()->GetComponent<PlatformEffector2D>(); e && e->isActiveAndEnabled())
      c->effector_ = e;
}

// Refilter makes Box2D ask the contact filter again about pairs this collider is already in;
// without it they would carry on under the old layer.
void PhysicsSystem::ApplyLayer(Collider2D* c) {
  c->layer_ = c->gameObject()->layer();
  if (c->registered_) tracked_[c->index_].layer = c->layer_;
  for (b2Fixture* f : c->fixtures_) f->Refilter();
  WakeTouching(c);
}

void PhysicsSystem::RebuildCollider(Collider2D* c) {
  if (!c->registered_) return;
  WakeTouching(c);
  DestroyFixtures(c);
  BuildFixtures(c);
  if (c->rb_) c->rb_->ApplyMass();
}

// --- joints ---

void PhysicsSystem::AddJoint(HingeJoint2D* j) {
  if (j->registered_) return;
  j->registered_ = true;
  j->system_ = this;
  joints_.push_back(j);
  j->Rebuild();
}

void PhysicsSystem::RemoveJoint(HingeJoint2D* j) {
  if (!j->registered_) return;
  if (j->joint_) world_->DestroyJoint(j->joint_);
  j->joint_ = nullptr;
  j->jointBodyA_ = j->jointBodyB_ = nullptr;
  j->registered_ = false;
  std::erase(joints_, j);
}

// --- effectors ---

void PhysicsSystem::AddEffector(PlatformEffector2D* e) {
  if (std::find(effectors_.begin(), effectors_.end(), e) == effectors_.end()) effectors_.push_back(e);
  e->seenMask_ = e->colliderMask;
  e->seenOneWay_ = e->useOneWay;
  e->seenUseMask_ = e->useColliderMask;
}

void PhysicsSystem::RemoveEffector(PlatformEffector2D* e) {
  std::erase(effectors_, e);
  // OnDisable has already cleared the effector_ pointers, so the affected colliders cannot be told
  // apart and each registered one on the object has its neighbours woken.
  for (Collider2D* c : e->gameObject()->GetComponents<Collider2D>())
    if (c->registered_) WakeTouching(c);
}

// Box2D does not wake bodies when their contacts go away; a body resting on something that
// turns into a trigger, changes layer or disappears must fall.
void PhysicsSystem::WakeTouching(Collider2D* c) {
  if (!c->body_) return;
  c->body_->SetAwake(true);
  for (b2ContactEdge* e = c->body_->GetContactList(); e; e = e->next) {
    b2Contact* k = e->contact;
    if (ContactTracker::ColliderOf(k->GetFixtureA()) == c ||
        ContactTracker::ColliderOf(k->GetFixtureB()) == c)
      e->other->SetAwake(true);
  }
}

// --- step ---

void PhysicsSystem::SyncTransforms() {
  if (locked()) return;
  for (Rigidbody2D* rb : bodies_) {
    Transform& t = rb->transform();
    unsigned v = t.version();
    if (v == rb->syncedVersion_) continue;
    rb->syncedVersion_ = v;
    b2Body* b = rb->body_;
    b->SetTransform(B2(t.position()), t.rotation() * kDeg2Rad);
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
  }
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Tracked& k = tracked_[i];
    int layer = k.object->layer();
    unsigned v = k.transform->version();
    if (layer == k.layer && v == k.version) continue;
    Collider2D* c = colliders_[i];
    if (layer != k.layer) ApplyLayer(c);
    if (v == tracked_[i].version) continue;
    tracked_[i].version = v;
    const Transform& t = *tracked_[i].transform;
    if (FindBodyFor(c) != c->rb_) {  // re-parented onto or off a body
      WakeTouching(c);
      AttachCollider(c);
      continue;
    }
    // Scale is baked into the shapes, so a new scale needs new fixtures; a static collider that
    // merely moved only has its own body moved.
    if (c->dirty_ || !Near(t.lossyScale(), c->builtScale_)) {
      RebuildCollider(c);
    } else if (c->ownBody_) {
      c->ownBody_->SetTransform(B2(t.position()), t.rotation() * kDeg2Rad);
    } else if (c->rb_ && c->rb_->gameObject() != c->gameObject()) {
      // A child that moved along with its body has the same relative pose and keeps its fixtures.
      // A collider on the body's own object needs nothing, as the body was moved above.
      Transform& bt = c->rb_->transform();
      Vec2 relPos = Rotate(t.position() - bt.position(), -bt.rotation());
      float relRot = t.rotation() - bt.rotation();
      if (!Near(relPos, c->builtPosition_) || std::fabs(relRot - c->builtRotation_) > 1e-4f)
        RebuildCollider(c);
    }
  }
  for (PlatformEffector2D* e : effectors_) {
    if (e->seenMask_ == e->colliderMask && e->seenOneWay_ == e->useOneWay &&
        e->seenUseMask_ == e->useColliderMask)
      continue;
    e->seenMask_ = e->colliderMask;
    e->seenOneWay_ = e->useOneWay;
    e->seenUseMask_ = e->useColliderMask;
    for (Collider2D* c : e->gameObject()->GetComponents<Collider2D>())
      if (c->effector_ == e) WakeTouching(c);
  }
  // A rigidbody that was disabled and enabled has a new b2Body, so the hinge is rebuilt when
  // either end differs from the one it was joined to.
  for (HingeJoint2D* j : joints_) {
    if (!j->isActiveAndEnabled()) continue;
    auto* own = j->GetComponent<Rigidbody2D>();
    b2Body* a = own ? own->body_ : nullptr;
    Rigidbody2D* other = j->connectedBody_.Get();
    b2Body* b = other ? other->body_ : ground_;
    if (!j->joint_ || j->jointBodyA_ != b || j->jointBodyB_ != a) j->Rebuild();
  }
}

// Turns MovePosition and MoveRotation targets into the velocity that covers the distance in one
// step: 1 unit away with dt 0.02 gives 50 units per second. The former velocity is saved for
// SyncAfterStep to restore. A dt of zero gives zero velocity instead of a division by zero.
void PhysicsSystem::SyncBeforeStep(float dt) {
  SyncTransforms();
  float inv = dt > 0 ? 1.0f / dt : 0;
  for (Rigidbody2D* rb : bodies_) {
    if (!rb->hasMove_ && !rb->hasMoveRotation_) continue;
    b2Body* b = rb->body_;
    rb->savedVelocity_ = {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    rb->savedAngular_ = b->GetAngularVelocity();
    if (rb->hasMove_) b->SetLinearVelocity(inv * (B2(rb->moveTarget_) - b->GetPosition()));
    if (rb->hasMoveRotation_) b->SetAngularVelocity(inv * (rb->moveRotation_ * kDeg2Rad - b->GetAngle()));
    rb->moveRestore_ = true;
    rb->hasMove_ = rb->hasMoveRotation_ = false;
    b->SetAwake(true);
  }
}

void PhysicsSystem::SyncAfterStep() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    // Comes before the checks below, so that a body they skip still has its flag cleared and its
    // velocity restored.
    if (rb->moveRestore_) {
      rb->moveRestore_ = false;
      b->SetLinearVelocity(B2(rb->savedVelocity_));
      b->SetAngularVelocity(rb->savedAngular_);
    }
    if (b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
    Transform& t = rb->transform();
    const b2Vec2& p = b->GetPosition();
    Vec2 np{p.x, p.y};
    if (np != t.position()) t.SetPosition(np);
    if (!rb->freezeRotation_) {
      float deg = b->GetAngle() * kRad2Deg;
      if (std::fabs(deg - t.rotation()) > 1e-5f) t.SetRotation(deg);
    }
    // Storing the version marks the write as the system's own; otherwise the next SyncTransforms
    // would take it for a move by hand and push it back into Box2D.
    unsigned v = t.version();
    if (v == rb->syncedVersion_) continue;
    rb->syncedVersion_ = v;
    // These colliders moved with the body and need no check. A dirty one keeps its old version,
    // since recording the new one could make the next sync skip its pending rebuild.
    for (Collider2D* c : rb->colliders_)
      if (!c->dirty_) tracked_[c->index_].version = c->transform().version();
  }
}

// Hooks run after the write-back, so they see this step's positions, and the last RunDeferred
// comes once neither the solver nor the dispatch holds the lock.
void PhysicsSystem::FixedStep(float dt) {
  RunDeferred();
  SyncBeforeStep(dt);
  stepping_ = true;
  world_->Step(dt, velocityIterations, positionIterations);
  stepping_ = false;
  SyncAfterStep();
  contacts_->Dispatch();
  RunDeferred();
}

}  // namespace vp
