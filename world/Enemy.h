#pragma once
// One component for every enemy of a level; `enemyType` picks its kind (enemies/EnemyKind.h),
// which it hands each step to. An enemy waits until the monkey is in range, then moves on its
// own, and on contact either kills the monkey or, when the monkey smashes (surf, a hard ride or
// the shield), is smashed and credits a mission. Split by job: Enemy.cpp (life, contacts,
// smash), enemies/EnemyGround.cpp (spider, native, mole, rolling stone), enemies/EnemyChasers.cpp
// (wave, gorilla), enemies/EnemyLeapers.cpp (fish, frog).
#include <functional>
#include <string>

#include "core/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"

VP_ENUM_NAMES(EnemyType, "Spider", "Native", "Wave", "Mole", "Gorilla", "RollingStone", "GorillaBack", "Fish",
              "Frog", "Bird")

namespace vp {
class Rigidbody2D;
class AudioSource;
}  // namespace vp
class AnimationControl;
class PlayerController;

class Enemy : public vp::Component {
 public:
  // The scene's wave; the surf gauge and the revival move it.
  static Enemy* Wave;

  EnemyType enemyType = EnemyType::Spider;
  MISSION_TYPE missionType = MISSION_TYPE::None;  // gorillas and rolling stones
  float speedRun = 0;                             // natives, stones: x velocity; spider: drop depth
  float activeDistance = 10;
  float deactiveDistance = -10;
  std::string idleClip;                   // looping sound, resource path
  std::string soundCash;                  // contact sound, resource path
  vp::Handle<AnimationControl> animator;  // default: the one on this object or a child
  vp::Vec2 vectorJump;                    // fish and frog leap impulse
  bool isEnabled = false;
  bool wasEnable = false;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(vp::Collider2D& other) override;
  void OnCollisionEnter2D(const vp::Collision2D& contact) override;
  void OnCollisionStay2D(const vp::Collision2D& contact) override;

  void ResetState();
  // The wave's approach by the surf gauge: 1, 2, 3 creep faster; anything else keeps pace.
  // `t` is the catch-up time; the one-argument form draws it in [2, 3] s.
  void WaveTeleport(int type);
  void WaveTeleport(int type, float t);
  // Smash or kill; also called by the rides' and the shield's contact handler.
  void PlayerThowHandle();
  void Explode();
  void DestroyObj();
  vp::RoutineHandle DelayAction(float seconds, std::function<void()> action);
  vp::RoutineHandle RepeatAction(float delay, float interval, int count, std::function<void()> action);

  // Whether the monkey smashes what it meets now.
  static bool PlayerSmashes(const PlayerController& p);
  std::string TypeText() const;  // "Wave", "Spider"...: the cause passed to Dead

  // Read-outs for tests and the trace.
  float disValue() const { return dis; }
  bool isCheckingValue() const { return isChecking; }
  float speedAddValue() const { return speedAdd; }
  bool isFishActiveValue() const { return isFishActive; }
  bool teleportPending() const;

 private:
  friend struct EnemyKinds;
  // The steps the kinds are made of (enemies/EnemyKind.cpp).
  void BaseUpdate();
  void WakeBase();
  void SpiderMove();
  void UpdateSilk();
  void WakeNative();
  void WakeMole();
  void WakeRollingStone();
  void WaveUpdate();
  void GorillaUpdate();
  void FishUpdate();
  void FrogUpdate();
  void Leap(const char* animation, bool hideSecondChild);

  void HandleTrigger();
  void HandleSolid(const vp::Collision2D& contact);
  void HandleSpider();
  void HandleNative();
  void HandleWave();
  void HandleMole();
  void HandleGorilla();
  void HandleRollingStone(const vp::Collision2D& contact);
  void HandleFish();
  void HandFrog();

  bool PlayerDead() const;
  void PlayAnim(const std::string& name, bool loop, float speed, std::function<void()> onEnd = {});
  float PlayAnimLength(const std::string& name, bool loop, float speed, std::function<void()> onEnd = {});
  void SetBodyType(int type);  // vp::RigidbodyType2D
  void AllCollidersTrigger();
  void SetOwnColliderTrigger(bool trigger);
  void PlayContactSound() const;
  void StartIdleSound();
  vp::GameObject* Child(int i) const;

  float dis = 0;
  vp::Handle<vp::Rigidbody2D> rigid;
  vp::Handle<vp::GameObject> fbx;
  vp::Handle<vp::AudioSource> audioSource;
  bool isFishActive = false;
  float speedAdd = 0;
  vp::RoutineHandle waitTeleport;
  bool isChecking = false;
  vp::RoutineHandle spiderMove_, silk_, gorillaHide_;
};
