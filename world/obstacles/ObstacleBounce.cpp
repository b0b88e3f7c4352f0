/*
 * Answers a landing with sound, animation, an optional jump and mission progress, the Config
 * deciding which steps run.
 */
#include "world/obstacles/ObstacleBounce.h"

#include "run/PlayerController.h"
#include "world/Obstacle.h"

ObstacleBounce::Config ObstacleBounce::SpringsConfig() {
  return {"animation", 1, MISSION_TYPE::JumpOn_Mushroom, true, true, 1.3f};
}
ObstacleBounce::Config ObstacleBounce::JumpPadConfig() {
  return {"jump", 1, MISSION_TYPE::JumpOn_Pad, true, true, 1.3f};
}
ObstacleBounce::Config ObstacleBounce::TurtleConfig() {
  return {"nhay", 1, MISSION_TYPE::JumpOn_Turle, false, true, 1.1f};
}
ObstacleBounce::Config ObstacleBounce::HippoConfig() {
  return {"binhayvao", 1.5f, MISSION_TYPE::JumpOn_Hippo, false, false, 1};
}

void ObstacleBounce::Solid(Obstacle& o, const vp::Collision2D&) const {
  PlayerController* p = Obstacle::Player();
  if (!p) return;
  if (config_.heightTest) {
    // Riders sit higher on the board or the rhino's back.
    float margin = p->usingRhino || p->usingSkateboard ? 1.0f : 0.5f;
    // With a margin of 0.5, an obstacle at y 2 reacts only to a monkey above 2.5; at exactly 2.5
    // it returns.
    if (!(o.transform().position().y < p->transform().position().y - margin)) return;
  }
  o.PlaySound();
  o.PlayAnim(config_.animation, false, config_.speed);
  if (config_.jumps) {
    // A cutRate of 10 with a factor of 1.3 jumps at 13 from Down, otherwise at 10.
    float v = p->playerStates == PlayerStates::Down ? o.cutRate * config_.downFactor : o.cutRate;
    p->Jump(v);
    o.TraceContact("bounced");
  }
  // Set only after the height test passes, so a side touch is tested again on the next step.
  if (config_.heightTest) o.SetWasEnable();
  o.Mission(config_.mission);
}
