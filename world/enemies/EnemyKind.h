#pragma once
// What one kind of enemy does: its frame update, its wake-up, its contacts, its smash, the
// mission a smash credits, and how it threatens the monkey (read by the autopilot). Kinds are
// stateless: everything they change lives on the Enemy they are handed. EnemyKind::For picks the
// kind of a type.
#include "core/Enums.h"

namespace vp {
struct Collision2D;
}
class Enemy;

// How an enemy threatens the monkey.
enum class EnemyDanger {
  None,       // harmless
  Hanging,    // drops from above and climbs back (spider)
  Burrowing,  // rises out of the ground (mole)
  Charging,   // runs at the monkey at a set speed (native, rolling stone)
  Leaping,    // jumps in an arc when the monkey comes near (fish, frog)
  Chasing,    // runs after the monkey a little faster than it (gorilla)
  Wave,       // the level's wave, its pace set by the surf gauge
};

class EnemyKind {
 public:
  virtual ~EnemyKind() = default;
  virtual void Update(Enemy&) const {}
  // The monkey came in range of a kind that waits for it.
  virtual void Wake(Enemy&) const {}
  virtual bool WaitsForTheMonkey() const { return false; }
  // The monkey entered the trigger area / touched the solid collider.
  virtual void Trigger(Enemy&) const {}
  virtual void Solid(Enemy&, const vp::Collision2D&) const {}
  // The look of a smash.
  virtual void Smashed(Enemy&) const {}
  virtual MISSION_TYPE Mission(const Enemy&) const { return MISSION_TYPE::None; }
  virtual EnemyDanger Danger() const { return EnemyDanger::None; }
  // Whether a heavy ride (rhino, boar) makes it harmless as well as the surf and the shield.
  virtual bool HeavyRidesSmash() const { return false; }

  static const EnemyKind& For(EnemyType type);
};
