#pragma once
// Deadly things: fire, doors, snapping traps and tree monsters. Each may let the shield or the
// surf pass, plays its attack and then kills (or is smashed by a smashing monkey).
#include <string>

#include "world/obstacles/ObstacleKind.h"

class ObstacleHazard : public ObstacleKind {
 public:
  struct Config {
    bool shieldPasses = false;
    bool surfPasses = false;
    bool sound = true;
    std::string attack;  // played once before the contact is settled
    float attackSpeed = 1;
    bool killsOutright = false;  // Dead at once, no smash test (fire, door)
    bool solidToo = false;       // the solid body reacts as the trigger does
    std::string deathLook;       // played by Explode, then the object hides
  };
  static Config FireConfig();
  static Config DoorConfig();
  static Config TrapConfig();
  static Config TreeMonsterConfig();

  explicit ObstacleHazard(Config c) : config_(std::move(c)) {}
  void Trigger(Obstacle& o) const override;
  void Solid(Obstacle& o, const vp::Collision2D& contact) const override;
  void SmashLook(Obstacle& o) const override;
  bool Deadly() const override { return true; }

 private:
  Config config_;
};
