#pragma once
// The contact handler of what the monkey carries while a ride or a power-up lasts: the
// skateboard, the flying carpet, the rhino, the boar, the magnet's area and the shield's bubble.
// Rides smash what they meet while their collision credits last and are knocked off when they
// run out, hit a wall or land in water; the magnet's area pulls collectibles; the bubble
// smashes. Keeps no state of its own and acts only while its object is shown.
#include "core/Enums.h"
#include "platform/core/Component.h"

namespace vp {
class Collider2D;
struct Collision2D;
}  // namespace vp
class Obstacle;
class Enemy;
class PlayerController;

class Sparepart : public vp::Component {
 public:
  // Skateboard, FlyingCarpet, Rhino, Boar, Magnet or Protect; anything else is inert.
  ItemType itemType = ItemType::None;

  void Serialize(vp::Fields& f) override;
  void OnCollisionEnter2D(const vp::Collision2D& contact) override;
  void OnCollisionStay2D(const vp::Collision2D& contact) override;
  void OnTriggerEnter2D(vp::Collider2D& other) override;

  // Rock, StoneColumn, Cliff, Fire: what a board or carpet breaks on.
  static bool IsWall(const Obstacle* o);
  // Springs, Vines, BridgeCollapsed, Turtle, JumpPad: never smashed by the rhino, boar or shield.
  static bool IsBouncy(const Obstacle* o);
  // An enemy that has not met the monkey yet.
  static bool IsActive(const Enemy* e);
  static bool IsRollingStone(const Enemy* e);

 private:
  void Solid(const vp::Collision2D& contact);
  void SkateboardSolid(PlayerController& p, const vp::Collision2D& contact);
  void SkateboardTrigger(PlayerController& p, vp::Collider2D& other);
  void CarpetTrigger(PlayerController& p, vp::Collider2D& other);
  void HeavyTrigger(PlayerController& p, vp::Collider2D& other);
  void HeavySolid(PlayerController& p, const vp::Collision2D& contact);
  void MagnetTrigger(vp::Collider2D& other);
  void ShieldTrigger(vp::Collider2D& other);
  // CancelRhino or CancelBoar, by this object's ride.
  void CancelHeavy(PlayerController& p, bool isForced);
};

// Registers Sparepart by the type name scene and prefab data use.
void RegisterSparepartComponents();
