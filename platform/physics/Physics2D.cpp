/*
 * Answers overlap and ray queries on the Box2D world with colliders instead of fixtures, and
 * passes settings and layer rules on to the PhysicsSystem. Overlap queries let Box2D pick fixtures
 * by bounding box and then test the exact shape; the ray functions all end in Cast. Accept applies
 * the layer mask and the trigger setting in each query. The system is looked up through Engine on
 * each call, so it must exist before any of these functions is used.
 */
#include "platform/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsSystem.h"

namespace vp {
namespace {
// Caps infinite or huge distances so that the end point of the ray stays a usable number.
constexpr float kMaxRay = 100000.0f;

PhysicsSystem& Sys() {
  return *Engine::Get().System<PhysicsSystem>();
}

// Fixtures without a collider are never reported. A mask of 5 (binary 101) accepts layers 0 and 2.
bool Accept(const Collider2D* c, unsigned mask, bool triggers) {
  if (!c) return false;
  int layer = c->gameObject()->layer();
  return (mask >> layer & 1u) && (triggers || !c->isTrigger());
}

template <class F>
class QueryFn : public b2QueryCallback {
 public:
  explicit QueryFn(F f) : f_(std::move(f)) {}
  // Returning true continues the search and false ends it, so the callbacks below return true for
  // fixtures they reject.
  bool ReportFixture(b2Fixture* fixture) override { return f_(fixture); }

 private:
  F f_;
};

template <class F>
void Query(const b2AABB& box, F f) {
  QueryFn<F> cb(std::move(f));
  Sys().world().QueryAABB(&cb, box);
}

// Colliders overlapping a shape at xf, each once, in the order Box2D finds them.
std::vector<Collider2D*> Overlapping(const b2Shape& shape, const b2Transform& xf, unsigned mask,
                                     bool firstOnly) {
  PhysicsSystem& sys = Sys();
  bool triggers = sys.queriesHitTriggers;
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  std::vector<Collider2D*> out;
  Query(box, [&](b2Fixture* f) {
    Collider2D* c = ContactTracker::ColliderOf(f);
    if (!Accept(c, mask, triggers)) return true;
    // A collider with several fixtures is reported by Box2D once for each, but listed here once.
    if (std::find(out.begin(), out.end(), c) != out.end()) return true;
    bool hit = false;
    // QueryAABB compares only bounding boxes, so the real shapes still need a test, one child at a
    // time.
    for (int32 i = 0; i < f->GetShape()->GetChildCount() && !hit; ++i)
      hit = b2TestOverlap(&shape, 0, f->GetShape(), i, xf, f->GetBody()->GetTransform());
    if (hit) out.push_back(c);
    return !(hit && firstOnly);
  });
  return out;
}

std::vector<RaycastHit2D> Cast(Vec2 origin, Vec2 direction, float distance, unsigned mask, bool all) {
  std::vector<RaycastHit2D> hits;
  float len = direction.Length();
  // Written as a negated test so that a NaN distance is turned away along with zero and negative
  // ones.
  if (len < 1e-9f || !(distance > 0)) return hits;
  Vec2 dir = direction / len;
  float dist = std::min(distance, kMaxRay);
  PhysicsSystem& sys = Sys();
  bool triggers = sys.queriesHitTriggers;
  b2Vec2 p1(origin.x, origin.y);
  // A ray starting inside a collider hits it right there.
  if (sys.queriesStartInColliders) {
    // Box2D's ray cast does not report a circle or polygon that the ray starts inside, so those
    // are found with a point test in a tiny box.
    b2AABB box;
    box.lowerBound = p1 - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p1 + b2Vec2(1e-4f, 1e-4f);
    Query(box, [&](b2Fixture* f) {
      Collider2D* c = ContactTracker::ColliderOf(f);
      if (!Accept(c, mask, triggers) || !f->TestPoint(p1)) return true;
      for (auto& h : hits)
        if (h.collider == c) return true;
      RaycastHit2D h;
      h.collider = c;
      h.rigidbody = c->attachedRigidbody();
      h.point = origin;
      // No surface was crossed, so the normal simply faces back along the ray.
      h.normal = -dir;
      hits.push_back(h);
      // One hit is enough unless all are wanted.
      return all;
    });
    if (!all && !hits.empty()) return hits;
  }
  struct Cb : b2RayCastCallback {
    unsigned mask;
    bool triggers, all;
    float dist;
    Vec2 origin;
    std::vector<RaycastHit2D>* hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2D* c = ContactTracker::ColliderOf(f);
      // To Box2D, -1 means ignore this fixture, 1 means go on with the full ray, and a fraction
      // cuts the ray off at that point.
      if (!Accept(c, mask, triggers)) return -1;
      RaycastHit2D h;
      h.collider = c;
      h.rigidbody = c->attachedRigidbody();
      h.point = {point.x, point.y};
      h.normal = {normal.x, normal.y};
      h.fraction = fraction;
      // The fraction is of the capped length: 0.25 on a ray of length 8 is a distance of 2.
      h.distance = fraction * dist;
      if (!all) {
        if (hits->empty())
          hits->push_back(h);
        else
          hits->front() = h;
        // Cutting the ray here means that later reports are no farther away, so replacing the
        // front entry leaves the nearest hit.
        return fraction;
      }
      for (auto& o : *hits)
        if (o.collider == c) {
          // Several fixtures of one collider give one hit, the nearest.
          if (h.fraction < o.fraction) o = h;
          return 1;
        }
      hits->push_back(h);
      return 1;
    }
  } cb;
  cb.mask = mask;
  cb.triggers = triggers;
  cb.all = all;
  cb.dist = dist;
  cb.origin = origin;
  cb.hits = &hits;
  sys.world().RayCast(&cb, p1, b2Vec2(origin.x + dir.x * dist, origin.y + dir.y * dist));
  // Box2D reports fixtures in no order of distance. The stable sort keeps ties in the order they
  // were found.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
  return hits;
}
}  // namespace

Vec2 Physics2D::gravity() {
  return Sys().gravity();
}
void Physics2D::SetGravity(Vec2 g) {
  Sys().SetGravity(g);
}
bool Physics2D::queriesHitTriggers() {
  return Sys().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool hit) {
  Sys().queriesHitTriggers = hit;
}
bool Physics2D::queriesStartInColliders() {
  return Sys().queriesStartInColliders;
}
void Physics2D::SetQueriesStartInColliders(bool hit) {
  Sys().queriesStartInColliders = hit;
}

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, unsigned layerMask) {
  b2CircleShape circle;
  // A negative radius counts as 0.
  circle.m_radius = std::max(radius, 0.0f);
  b2Transform xf(b2Vec2(point.x, point.y), b2Rot(0));
  auto found = Overlapping(circle, xf, layerMask, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, unsigned layerMask) {
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.0f);
  b2Transform xf(b2Vec2(point.x, point.y), b2Rot(0));
  return Overlapping(circle, xf, layerMask, false);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, unsigned layerMask) {
  PhysicsSystem& sys = Sys();
  bool triggers = sys.queriesHitTriggers;
  b2Vec2 p(point.x, point.y);
  b2AABB box;
  // The small box only gathers candidates; TestPoint decides with the exact point.
  box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
  Collider2D* found = nullptr;
  Query(box, [&](b2Fixture* f) {
    Collider2D* c = ContactTracker::ColliderOf(f);
    if (Accept(c, layerMask, triggers) && f->TestPoint(p)) found = c;
    return found == nullptr;
  });
  return found;
}

Collider2D* Physics2D::OverlapBox(Vec2 centre, Vec2 size, float angleDegrees, unsigned layerMask) {
  if (size.x <= 0 || size.y <= 0) return nullptr;
  b2PolygonShape box;
  // SetAsBox takes half sizes, so a 4 by 2 box passes 2 and 1.
  box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
  b2Transform xf(b2Vec2(centre.x, centre.y), b2Rot(angleDegrees * kDeg2Rad));
  auto found = Overlapping(box, xf, layerMask, true);
  return found.empty() ? nullptr : found.front();
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
  auto hits = Cast(origin, direction, distance, layerMask, false);
  // A miss gives a default RaycastHit2D.
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                unsigned layerMask) {
  return Cast(origin, direction, distance, layerMask, true);
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, unsigned layerMask) {
  Vec2 d = end - start;
  // The unnormalized difference is fine, since Cast normalizes it: (0, 0) to (3, 4) casts a
  // distance of 5. Equal points have no direction and give no hit.
  return Raycast(start, d, d.Length(), layerMask);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  Sys().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
  // A layer outside 0 to 31 reads as ignored, because Collides is false for it.
  return !Sys().collisionMatrix().Collides(layer1, layer2);
}

unsigned Physics2D::GetLayerCollisionMask(int layer) {
  return Sys().collisionMatrix().Mask(layer);
}

void Physics2D::SyncTransforms() {
  Sys().SyncTransforms();
}

}  // namespace vp
