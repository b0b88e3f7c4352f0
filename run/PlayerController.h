#pragma once
// The monkey: its body, its state, running, jumping, dropping, rolling and gliding, the rides
// it sits on, the power-ups it carries and its death. It reports metres or level progress to the
// play page every frame. Split by job: PlayerController.cpp (motion), PlayerControllerRides.cpp
// (rides and surf), PlayerControllerPowerUps.cpp (power-ups, contacts, death, revival and the
// level finish).
#include <functional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/RoutineHandle.h"

namespace vp {
class Rigidbody2D;
class Collider2D;
struct Collision2D;
}  // namespace vp
class AnimationControl;
class PagePlay;

class PlayerController : public vp::Component {
 public:
  static inline vp::InstanceSlot<PlayerController> Instance;  // one at a time (InstanceSlot.h)
  // The in-game music switches to its ride track while a ride lasts (true) and back (false).
  static inline std::function<void(bool ride)> onChangeSound;

  // --- core (scene values) ---
  vp::Handle<vp::Rigidbody2D> rigid;  // default: the body on this object
  vp::Vec2 gravity{0, -20};
  PlayerStates playerStates = PlayerStates::Idle;
  float runSpeed = 0;
  float jumpSpeed = 0;
  float distanceSteps = 500;
  std::vector<float> runSpeeds;
  vp::Handle<AnimationControl> animator;  // default: the one on this object or a child
  vp::Handle<vp::GameObject> coliderLimit;
  vp::Vec2 groundCheck;       // local offset of the foot point
  vp::Vec2 groundCheckToRun;  // local offset of the landing-ray origin
  float groundedRadius = 0;
  vp::LayerMask whatIsGround;
  vp::Handle<vp::Collider2D> bodyCollider;
  float parachuteScale = 0.05f;
  vp::Handle<vp::GameObject> parachute;
  std::string soundJump, soundDown, soundComplete, soundFail;  // clip resource paths
  vp::Handle<PagePlay> pagePlay;                               // default: PagePlay::Instance
  bool isRolling = false;
  int jumpCount = 0;
  bool isCompleted = false;

  // --- rides (in use, graphic, duration, speed bonus) ---
  bool usingSkateboard = false, usingFlyingCarpet = false, usingRhino = false, usingBoar = false,
       usingBird = false, usingPogo = false, usingJetpack = false, usingParachute = false, usingVines = false;
  vp::Handle<vp::GameObject> skateboard, flyingCarpet, Rhino, Boar, Bird, Pogo, jetpackEffect,
      SuftjetpackEffect;
  float skaterboardTime = 60, flyingTime = 5, rhinoTime = 60, boarTime = 60, birdTime = 10, pogoTime = 10,
        jetpackTime = 10, paraTime = 10, appleTime = 0;
  float sAddSpeed = 1, fAddSpeed = 1, rAddSpeed = 1, bAddSpeed = 1, pAddspeed = 1;
  float flyingSensitivity = 2;
  float rhinoRadius = 1;
  bool isWaitingBird = false;
  bool canJumpogo = false;
  float delayJump = 0;
  float speedJackpack = 5;
  bool isWaitingJetpack = false;
  float speedXVines = 0, speedYVines = 0;
  vp::Handle<vp::Rigidbody2D> lastVines;
  // Surf.
  bool canbeSuft = false;
  int sBananaRequire = 5;
  float timeSuft = 1;
  float speedSuft = 5;
  vp::Handle<vp::GameObject> fxSurt;
  std::string soundSuft;
  // Water bounce.
  int jumpWaterCount = 0;
  // Collision credits of the current ride.
  float counterWObstacle = 0, counterWEnemy = 0;
  // A key picked up in this level (opens doors).
  bool haveKey = false;

  // --- power-ups and death ---
  bool usingMagnet = false, usingProtect = false, usingX2Banana = false;
  vp::Handle<vp::GameObject> magnet, protect, EffectSlow;
  float magnetTime = 5, protectTime = 5, x2BananaTime = 10;
  std::vector<std::string> deadClips;
  std::string soundReborn;
  // A runner held against a solid face: less than `crashMinProgress` metres forward (and no
  // climb up the face) within `crashHoldTime` seconds of game time while it is driven forward
  // is a crash, Dead("Crash").
  float crashHoldTime = 1;
  float crashMinProgress = 0.2f;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(vp::Collider2D& other) override;
  void OnTriggerStay2D(vp::Collider2D& other) override;
  void OnCollisionEnter2D(const vp::Collision2D& contact) override;
  void OnCollisionStay2D(const vp::Collision2D& contact) override;

  // Ground tests.
  bool isGrounded() const;
  bool isGroundedToRun() const;
  bool isGroundedToRun2() const;
  // The monkey's own collider or one on a ride it stands on (board, carpet, rhino, boar, pogo):
  // these meet items and the level's areas; the magnet's area and the shield's bubble do not.
  bool IsBodyCollider(const vp::Collider2D& c) const;

  // Core operations.
  void ResetState();
  void Run();
  void Jump();
  void Jump(float v);
  void CheckJumpDown();
  void Roll();
  void Down();
  void Parachute();
  void InputRelease();
  void InputDrag(Direction dragDirection);
  void Draging(vp::Vec2 vector);
  void DragingWithButton(vp::Vec2 vector);
  void FloatingAnimator();
  // Waits `timeDelay` seconds of game time, then runs `action`.
  vp::RoutineHandle DelayAction(float timeDelay, std::function<void()> action);

  // Rides and surf. The pick-ups call CancelAllTranform(true, false) before a ride start.
  void ChangeToSkateboard();
  void ChangeToFlyingCarpet();
  void ChangeToRhino();
  void ChangeToBoar();
  void ChangeToBird();
  void ChangeToPogo();
  void ChangeToJetPack();
  void ChangeToParachute();
  // Swinging on a vine obstacle's own body for 0.5 s; the vine last grabbed cannot be taken again.
  void ChangeToVines(vp::Rigidbody2D* body);
  void CancelVines();
  // The ride's credits of obstacle and enemy hits, by its upgrade level.
  void SetCounterCollision(ItemType type);
  // Spends one credit for a hit of "obstacle" or "enemy"; half credits of both pay together.
  void UpdateCounterCollision(const std::string& type);
  void CancelSkateboard(bool isForced, bool isOverride);
  void CancelFlyingCarpet(bool isForced, bool isOverride);
  void CancelRhino(bool isForced, bool isOverride);
  void CancelBoar(bool isForced, bool isOverride);
  void CancelBird(bool isForced, bool isOverride);
  void CancelPogo(bool isForced, bool isOverride);
  void CancelJetpack(bool isForced, bool isOverride);
  void CancelParachute(bool isForced, bool isOverride);
  void CancelAllTranform(bool isOverride, bool resetBanana);
  void Surf(bool isForced);
  void CancelSuft(vp::Vec2 oldV);
  void UpdateSuftProcess();
  bool CheckWaterJump() const;
  void WaitWaterJump();
  void SetEffectJetpack();

  // Power-ups, slowdown, bananas, death and revival.
  void UsingMagnet();
  void CancelMagnet();
  void UsingX2Banana();
  void UsingProtect(bool isReborn, bool useGraphic, float inTime);
  void CancelProtect();
  void UsingRevival();
  void EatBanana();
  void CutRate(float cut, float inTime);
  void Dead(const std::string& type);
  // Seconds the monkey has now been held without forward progress (0 while it advances).
  float heldAgainstFaceTime() const { return heldClock_; }

  // The level end ("EndGame" trigger): the monkey runs on for 3 s, then the end flow opens.
  void FinishLevel();

  // Read-outs for the page, the input layer and tests.
  float cutRateValue() const { return cutRate; }
  float addRateValue() const { return addRate; }
  float updateSpeedValue() const { return updateSpeed; }
  int startPointValue() const { return startPoint; }
  int lastMetres() const { return lastd; }
  int sBananaCountValue() const { return sBananaCount; }
  float totalLuckyCharmValue() const { return totalLuckyCharm; }
  // The speed tier for an endless position `a` (metres): floor(a / distanceSteps) within the table.
  int SpeedTier(float a) const;
  // The achievement task the metres of this frame count towards (by the ride in use).
  TypeTask RunTask() const;
  // Velocity along x that the per-frame update sets in Run/Jump/Parachute/Down.
  float MoveSpeedX() const { return runSpeed + cutRate + addRate; }

 private:
  void SetState(PlayerStates s);
  void TraceOutsideStateChange();
  void PlayAnim(const std::string& name, bool loop, float speed, std::function<void()> onEnd = {});
  void PlaySound(const std::string& clip) const;
  void SetVelocity(vp::Vec2 v);
  vp::Vec2 velocity() const;
  void SetGravityScale(float s);
  vp::Vec2 GroundCheckPoint() const;
  vp::Vec2 GroundCheckToRunPoint() const;
  bool InTutorial() const;
  void UpdateTutorial();
  void UpdateDistanceAndSpeed();
  void UpdateByState(bool tutorial);
  void UpdateRideVisuals();
  void CheckHeldAgainstFace();
  float ForwardDrive() const;
  void SkateboardGroundAnimation();
  void EndRoll();
  void EndRideCommon(const char* name, bool& inUse, vp::Handle<vp::GameObject>& graphic,
                     vp::RoutineHandle& pending, bool isForced, bool isOverride);
  void ShowBodyCollider(bool show);
  void SetSortingOrder(int order);
  void HandleTrigger(vp::Collider2D& other);
  bool OwnContact(const vp::Collider2D& other) const;
  void FinishAfterDelay();
  void DeathAnimationEnded(const std::string& type);
  void DoRevival();
  void StartRideCommon(bool& inUse, vp::Handle<vp::GameObject>& graphic, vp::RoutineHandle& pending,
                       float duration, ItemType type, float bonus, std::function<void()> timerEnd);
  void RideEndShield();
  void SkateboardTrick();
  void PogoContact(const vp::Collision2D& contact, bool begin);
  void ChangeSound(bool ride);
  void UpdatePogo();

  float updateSpeed = 0;
  int startPoint = 0;
  float lastTime = 0;
  int lastd = -1;
  float cutRate = 0;
  float addRate = 0;
  int sBananaCount = 0;
  vp::Vec2 oldV;
  bool isWaitingWaterJump = false;
  float totalLuckyCharm = 0;
  PlayerStates tracedState_ = PlayerStates::Idle;
  float heldClock_ = 0;
  vp::Vec2 heldAnchor_;

  vp::RoutineHandle rollEnd_, dropReset_, finishRoutine_;
  vp::RoutineHandle skateboardEnd_, carpetEnd_, rhinoEnd_, boarEnd_, birdEnd_, pogoEnd_, jetpackEnd_,
      paraEnd_;
  vp::RoutineHandle birdFlight_, jetpackWait_, vinesEnd_, trickBack_;
  vp::RoutineHandle surfEnd_, surfFxHide_, waterJump_;
  vp::RoutineHandle magnetEnd_, protectEnd_, x2End_, slowEnd_, revival_;
};
