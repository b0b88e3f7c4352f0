#pragma once
// Queries and settings of the 2D physics world of the current engine. Queries see the world as
// of the last physics step plus any change made since through the physics components (a
// transform moved by hand reaches the physics at the next step, or at SyncTransforms()).
// Trigger colliders are hit by queries unless queriesHitTriggers is turned off; a ray or a
// point that starts inside a collider hits it at distance 0 (queriesStartInColliders).
#include <limits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit2D.h"

namespace vp {

class Collider2D;

class Physics2D {
 public:
  static constexpr unsigned AllLayers = LayerMask::Everything;
  static constexpr unsigned DefaultRaycastLayers = LayerMask::DefaultRaycastLayers;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static Vec2 gravity();
  static void SetGravity(Vec2 g);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  static bool queriesStartInColliders();
  static void SetQueriesStartInColliders(bool hit);

  static Collider2D* OverlapCircle(Vec2 point, float radius, unsigned layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius,
                                                   unsigned layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapPoint(Vec2 point, unsigned layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapBox(Vec2 centre, Vec2 size, float angleDegrees,
                                unsigned layerMask = DefaultRaycastLayers);

  // The closest hit along the ray (direction need not be unit length).
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Infinity,
                              unsigned layerMask = DefaultRaycastLayers);
  // One hit per collider, nearest first.
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = Infinity,
                                              unsigned layerMask = DefaultRaycastLayers);
  static RaycastHit2D Linecast(Vec2 start, Vec2 end, unsigned layerMask = DefaultRaycastLayers);

  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  static unsigned GetLayerCollisionMask(int layer);

  // Pushes transforms moved by hand into the physics world now.
  static void SyncTransforms();
};

}  // namespace vp
