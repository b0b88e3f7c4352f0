#pragma once
// Things the monkey bounces off or lands on: springs (mushrooms), jump pads, turtles and the
// hippo. Springs and pads bounce once the monkey is on top; a turtle bounces on every landing;
// the hippo only plays and counts.
#include <string>

#include "world/obstacles/ObstacleKind.h"

class ObstacleBounce : public ObstacleKind {
 public:
  struct Config {
    std::string animation;
    float speed = 1;
    MISSION_TYPE mission = MISSION_TYPE::None;
    bool heightTest = false;  // only from above, then never again
    bool jumps = true;
    float downFactor = 1;  // jump multiplier while the monkey is in Down
  };
  static Config SpringsConfig();
  static Config JumpPadConfig();
  static Config TurtleConfig();
  static Config HippoConfig();

  explicit ObstacleBounce(Config c) : config_(std::move(c)) {}
  void Solid(Obstacle& o, const vp::Collision2D& contact) const override;
  bool RepeatOnStay() const override { return config_.heightTest || config_.jumps; }

 private:
  Config config_;
};
