#pragma once
// The 2D physics world of the engine (reach it with Engine::Get().System<PhysicsSystem>()).
// Every fixed step it pushes moved transforms, layers and changed shapes into Box2D, steps the
// world with the constant fixed step, writes moving bodies back into their transforms and then
// calls the contact hooks of both sides: enter once, stay on every later step while touching,
// exit once (also when a collider is disabled or destroyed). Changes asked for while the world
// steps or while the contact hooks run (body type, trigger flag, enable/disable, shapes) are
// applied right after the hooks of that step.
// The hooks of a collider go to every component of its object and, when its body sits on
// another object (a child collider), of the body's object too; contacts a platform effector
// lets through call no hooks.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/physics/CollisionMatrix.h"

class b2World;
class b2Body;

namespace vp {

class Rigidbody2D;
class Collider2D;
class Transform;
class GameObject;
class HingeJoint2D;
class PlatformEffector2D;
class ContactTracker;

class PhysicsSystem : public EngineSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;
  int Order() const override { return -100; }  // other fixed-step systems see this step's result
  void FixedStep(float dt) override;

  Vec2 gravity() const;
  void SetGravity(Vec2 g);
  CollisionMatrix& collisionMatrix() { return matrix_; }
  // Re-applies the matrix to every collider (after changing it directly).
  void RefreshFilters();
  void IgnoreLayerCollision(int a, int b, bool ignore);

  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;
  int velocityIterations = 8;
  int positionIterations = 3;

  // True while Box2D steps and while the contact hooks of a step run.
  bool locked() const;
  // Runs `op` now, or after the contact hooks when locked.
  void Defer(std::function<void()> op);
  // Pushes moved transforms, layers and pending shape changes into Box2D now.
  void SyncTransforms();

  b2World& world() { return *world_; }
  size_t bodyCount() const { return bodies_.size(); }
  size_t colliderCount() const { return colliders_.size(); }
  size_t touchingPairCount() const;
  ContactTracker& contacts() { return *contacts_; }

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  friend class HingeJoint2D;
  friend class ContactTracker;
  friend class PlatformEffector2D;
  class JointListener;

  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);
  void AddCollider(Collider2D* c);
  void RemoveCollider(Collider2D* c);
  void AttachCollider(Collider2D* c);
  void DestroyFixtures(Collider2D* c);
  void ApplyLayer(Collider2D* c);
  void BuildFixtures(Collider2D* c);
  void RebuildCollider(Collider2D* c);
  void ReattachSubtree(Rigidbody2D* rb);
  Rigidbody2D* FindBodyFor(const Collider2D* c) const;
  void AddJoint(HingeJoint2D* j);
  void RemoveJoint(HingeJoint2D* j);
  void AddEffector(PlatformEffector2D* e);
  void RemoveEffector(PlatformEffector2D* e);
  void WakeTouching(Collider2D* c);
  void RunDeferred();
  void SyncBeforeStep(float dt);
  void SyncAfterStep();
  b2Body* groundBody();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<JointListener> jointListener_;
  CollisionMatrix matrix_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  // What the step polls for every collider, side by side with colliders_ (same index) so the
  // check of hundreds of resting colliders stays in a few cache lines.
  struct Tracked {
    const Transform* transform;
    const GameObject* object;
    unsigned version;
    int layer;
  };
  std::vector<Tracked> tracked_;
  std::vector<HingeJoint2D*> joints_;
  std::vector<PlatformEffector2D*> effectors_;
  std::vector<std::function<void()>> deferred_;
  b2Body* ground_ = nullptr;
  bool stepping_ = false;
  bool runningDeferred_ = false;
};

}  // namespace vp
