#pragma once
// A placed obstacle of a level: one component for every kind, `obstacleType` picks the
// behaviour (see world/obstacles/). The obstacle decides what a touch means and then calls the
// monkey: a death, a slowdown, a bounce, a vine grab or a splash. Kinds that act once set
// wasEnable and ignore every later contact.
#include <functional>
#include <string>
#include <string_view>

#include "core/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"

VP_ENUM_NAMES(ObstacleType, "Forceground", "Springs", "Vines", "WoodBox", "Bush", "Rock", "StoneColumn",
              "River", "Cliff", "BridgeCollapsed", "Fire", "Spiderweb", "Switch", "Door", "Chestnut", "Hippo",
              "TreeMonster", "Turtle", "Trap", "JumpPad")

namespace vp {
class Collider2D;
struct Collision2D;
}  // namespace vp
class AnimationControl;
class PlayerController;

class Obstacle : public vp::Component {
 public:
  ObstacleType obstacleType = ObstacleType::Forceground;
  MISSION_TYPE missionType = MISSION_TYPE::None;
  float m_timeDestroy = 0;
  std::string soundCash;  // clip resource path ("Sounds/smash"); empty for none
  vp::PrefabRef fxShattered;
  float timeDestroy = 0;
  float cutRate = -1;  // a slowdown; the jump speed for springs, pads and turtles
  float inTime = 3;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void OnTriggerEnter2D(vp::Collider2D& other) override;
  void OnTriggerStay2D(vp::Collider2D& other) override;
  void OnCollisionEnter2D(const vp::Collision2D& contact) override;
  void OnCollisionStay2D(const vp::Collision2D& contact) override;

  // One handler per kind.
  void HandleWoodBox();
  void HandleBush();
  void HandleFire();
  void HandleSpiderweb();
  void HandleSwitch();
  void HandleDoor();
  void HandTreeMonster();
  void HandTrap();
  void HandleForceground(const vp::Collision2D& contact);
  void HandleSprings(const vp::Collision2D& contact);
  void HandleJumpPads(const vp::Collision2D& contact);
  void HandleTurtle(const vp::Collision2D& contact);
  void HandleVines(const vp::Collision2D& contact);
  void HandleRock(const vp::Collision2D& contact);
  void HandleStoneColumn(const vp::Collision2D& contact);
  void HandleCliff(const vp::Collision2D& contact);
  void HandleRiver(const vp::Collision2D& contact);
  void HandleBridgeCollapsed(const vp::Collision2D& contact);
  void HandleChestnut(const vp::Collision2D& contact);
  void HandleHippo(const vp::Collision2D& contact);

  // Shared steps. PlayerThowHandle: smashed when the monkey smashes, otherwise deadly kinds kill.
  void PlayerThowHandle();
  void Explode();
  void CutRate();
  void Collision();
  // Waits `seconds` of game time (frozen while paused); stops with the obstacle.
  vp::RoutineHandle DelayAction(float seconds, std::function<void()> action);

  // --- for the kinds (world/obstacles/) and tests ---
  bool wasEnable() const { return wasEnable_; }
  void SetWasEnable() { wasEnable_ = true; }
  AnimationControl* animator() const;
  // The name the monkey's Dead takes and the trace shows ("River").
  std::string TypeName() const { return std::string(vpEnumName(obstacleType)); }
  static PlayerController* Player();
  // Shield, surf or a smashing ride (skateboard, carpet, rhino, boar).
  static bool Smashes(const PlayerController& p);
  static bool Surfing(const PlayerController& p);
  void PlaySound() const;
  void Mission(MISSION_TYPE type) const;
  // A copy of fxShattered at `at`, removed after timeDestroy when that is > 0.
  void SpawnEffect(vp::Vec2 at) const;
  void SetCollidersEnabled(bool on);
  void SetCollidersTrigger(bool trigger);
  // "animation"-style one-shot or loop on the obstacle's player, when it has one.
  void PlayAnim(const std::string& name, bool loop, float speed, std::function<void()> onEnd = {}) const;
  // Plays `name` once and hides the object when it ends.
  void PlayAndHide(const std::string& name);
  void Kill(const std::string& type);
  void TraceContact(std::string_view what) const;
  // The solid dispatch, also run again on every stay step for the kinds that need it.
  void SolidDispatch(const vp::Collision2D& contact);

 private:
  bool Guarded() const;

  vp::Handle<AnimationControl> animator_;
  bool wasEnable_ = false;
  // Smashed: its colliders are off, so contacts still queued from the same step are stale.
  bool smashed_ = false;
};
