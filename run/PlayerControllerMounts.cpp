// The monkey's ride starts: the common start with its timer, the mounts (skateboard, carpet,
// rhino, boar, pogo, parachute), the bird's pick-up flight, the jetpack's climb, the vines, the
// collision credits, the pogo's bounces and the skateboard trick.
#include <algorithm>
#include <string>

#include "core/Achievements.h"
#include "core/Modules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/BoneFollower.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/TransformTweens.h"
#include "run/AnimationControl.h"
#include "run/PlayerController.h"
#include "run/RunSignals.h"

namespace {
// An empty handle or a destroyed object is skipped, so a ride whose graphic was never set in the
// scene still starts.
void Show(const vp::Handle<vp::GameObject>& go, bool on) {
  if (vp::GameObject* g = go.Get()) g->SetActive(on);
}

// Names for the trace events of the rides that go through StartRideCommon. Bird, jetpack,
// parachute and vines write their names into their own events, so a new ride that uses the common
// start needs a case here or it is traced as "?".
const char* RideName(ItemType t) {
  switch (t) {
    case ItemType::Skateboard:
      return "Skateboard";
    case ItemType::FlyingCarpet:
      return "FlyingCarpet";
    case ItemType::Rhino:
      return "Rhino";
    case ItemType::Boar:
      return "Boar";
    case ItemType::Pogo:
      return "Pogo";
    default:
      return "?";
  }
}

// Returns null both for an empty handle and for an object without children, so a non-null result
// also proves that the handle itself is set. PogoContact relies on that when it reads Pogo's
// position.
vp::GameObject* FirstChild(const vp::Handle<vp::GameObject>& go) {
  vp::GameObject* g = go.Get();
  if (!g || g->transform().children().empty()) return nullptr;
  return g->transform().children().front()->gameObject();
}
}  // namespace

void PlayerController::ChangeSound(bool ride) {
  // Calling an empty std::function throws, so the hook is tested first; rides work with no
  // listener attached.
  if (onChangeSound) onChangeSound(ride);
}

// Last step of the ride timers, run after the ride's own cancel. The vines' timer does not use it.
void PlayerController::RideEndShield() {
  UsingProtect(false, false, -1);
}

// Takes the ride's flag, graphic and timer handle by reference, so one body serves five rides. The
// timer runs on game time: when it fires, timerEnd cancels the ride first and the shield follows.
void PlayerController::StartRideCommon(bool& inUse, vp::Handle<vp::GameObject>& graphic,
                                       vp::RoutineHandle& pending, float duration, ItemType type, float bonus,
                                       std::function<void()> timerEnd) {
  inUse = true;
  Show(graphic, true);
  ChangeSound(true);
  RunSignals::Get().rideTimer.Emit(duration, type);
  // Collecting the same ride again must restart its time. Without the stop, the earlier timer
  // would still fire and end the renewed ride early.
  pending.Stop();
  pending = DelayAction(duration, [this, timerEnd = std::move(timerEnd)] {
    timerEnd();
    RideEndShield();
  });
  // The bonus replaces the previous addRate and does not add to it. MoveSpeedX sums it with
  // runSpeed and cutRate: a run speed of 8, no cut and a bonus of 1 give 9.
  addRate = bonus;
  vp::Trace::Event("ride", {{"name", RideName(type)}, {"on", true}, {"seconds", duration}});
}

void PlayerController::ChangeToSkateboard() {
  StartRideCommon(usingSkateboard, skateboard, skateboardEnd_, skaterboardTime, ItemType::Skateboard,
                  sAddSpeed, [this] { CancelSkateboard(false, false); });
  whatIsGround.Add(vp::Layers::NameToLayer("Water"));  // the board runs on water
  Achievements::CheckTaskCollectSkateboard(1);
  ShowBodyCollider(false);
  PlayAnim("windsurfing", true, 1);
  SetCounterCollision(ItemType::Skateboard);
}

void PlayerController::ChangeToFlyingCarpet() {
  // The surf's own end still runs; only its speed gives way to the carpet's.
  if (playerStates == PlayerStates::Surf) SetVelocity(oldV);
  StartRideCommon(usingFlyingCarpet, flyingCarpet, carpetEnd_, flyingTime, ItemType::FlyingCarpet, fAddSpeed,
                  [this] { CancelFlyingCarpet(false, false); });
  Achievements::CheckTaskCollectFlying(1);
  PlayAnim("flying_carpet", true, 1);
  SetCounterCollision(ItemType::FlyingCarpet);
}

void PlayerController::ChangeToRhino() {
  StartRideCommon(usingRhino, Rhino, rhinoEnd_, rhinoTime, ItemType::Rhino, rAddSpeed,
                  [this] { CancelRhino(true, false); });
  Achievements::CheckTaskCollectRhino(1);
  PlayAnim("monkey_riding", true, 1);
  ShowBodyCollider(false);
  SetCounterCollision(ItemType::Rhino);
}

// Mirrors the rhino, down to sharing its animation and its upgrade level for the credits, but
// counts towards no achievement here.
void PlayerController::ChangeToBoar() {
  StartRideCommon(usingBoar, Boar, boarEnd_, boarTime, ItemType::Boar, bAddSpeed,
                  [this] { CancelBoar(true, false); });
  PlayAnim("monkey_riding", true, 1);
  ShowBodyCollider(false);
  SetCounterCollision(ItemType::Boar);
}

void PlayerController::ChangeToPogo() {
  StartRideCommon(usingPogo, Pogo, pogoEnd_, pogoTime, ItemType::Pogo, pAddspeed,
                  [this] { CancelPogo(true, false); });
  if (AnimationControl* a = animator.Get())
    if (auto* follower = a->gameObject()->GetComponent<vp::BoneFollower>()) follower->SetEnabled(true);
  PlayAnim("pogo stick", true, 1);
  // Both are cleared so that nothing left from an earlier pogo ride counts: the first bounce needs
  // more than 0.1 s of fresh time gathered by UpdatePogo.
  delayJump = 0;
  canJumpogo = false;
  counterWEnemy = 0;
}

void PlayerController::ChangeToParachute() {
  // No graphic and no speed bonus: the glide of the core is the ride.
  usingParachute = true;
  ChangeSound(true);
  RunSignals::Get().rideTimer.Emit(paraTime, ItemType::Parachute);
  paraEnd_.Stop();
  // A time of zero or less sets no timer, so the glide then lasts until something else cancels it.
  if (paraTime > 0)
    paraEnd_ = DelayAction(paraTime, [this] {
      CancelParachute(false, false);
      RideEndShield();
    });
  vp::Trace::Event("ride", {{"name", "Parachute"}, {"on", true}, {"seconds", paraTime}});
}

// --- bird ---

void PlayerController::ChangeToBird() {
  // The ride has two stages. usingBird is set at once, while isWaitingBird marks the one-second
  // pick-up flight; the ride's own time starts only after that, so a birdTime of 10 ends about 11
  // s after the pick-up.
  isWaitingBird = true;
  usingBird = true;
  PlayAnim("monkey_riding_bird", true, 1);
  Show(Bird, true);
  ChangeSound(true);
  vp::Trace::Event("ride", {{"name", "Bird"}, {"on", true}, {"seconds", birdTime}});
  birdFlight_.Stop();
  birdFlight_ = DelayAction(1, [this] {
    isWaitingBird = false;
    // The ride may have been cancelled during the flight. The waiting flag is cleared before this
    // test so it cannot stay set, and no end timer is started for a ride that is gone.
    if (!usingBird) return;
    whatIsGround.Remove(vp::Layers::NameToLayer("Ground-Force"));
    RunSignals::Get().rideTimer.Emit(birdTime, ItemType::Bird);
    Achievements::CheckTaskCollectStupidBird(1);
    counterWEnemy = 0;
    birdEnd_.Stop();
    birdEnd_ = DelayAction(birdTime, [this] {
      CancelBird(false, false);
      RideEndShield();
    });
  });
}

// --- jetpack ---

void PlayerController::ChangeToJetPack() {
  isWaitingJetpack = true;
  usingJetpack = true;
  ChangeSound(true);
  RunSignals::Get().rideTimer.Emit(jetpackTime, ItemType::Jetpack);
  whatIsGround.Remove(vp::Layers::NameToLayer("Ground-Force"));
  Show(jetpackEffect, true);
  // The upward kick is given only below height 0; a monkey already higher starts without it. As an
  // impulse it is divided by the body's mass, so a mass of 1 gains 15 units of upward speed.
  if (transform().position().y < 0)
    if (vp::Rigidbody2D* rb = rigid.Get()) rb->AddForce({velocity().x, 15}, vp::ForceMode2D::Impulse);
  vp::Trace::Event("ride", {{"name", "Jetpack"}, {"on", true}, {"seconds", jetpackTime}});
  jetpackWait_.Stop();
  jetpackWait_ = vp::StartRoutine(this, [this]() -> vp::Routine {
    // This short wait runs on real time, so a changed time scale does not stretch it, whereas the
    // ride's end timer below runs on game time.
    co_await vp::WaitForSecondsRealtime(0.1f);
    isWaitingJetpack = false;
    // A jetpack cancelled within the wait must not get its animation or an end timer.
    if (!usingJetpack) co_return;
    PlayAnim("jetpack", true, 1);
    jetpackEnd_.Stop();
    jetpackEnd_ = DelayAction(jetpackTime, [this] {
      CancelJetpack(false, false);
      RideEndShield();
    });
  });
}

// --- vines ---

void PlayerController::ChangeToVines(vp::Rigidbody2D* body) {
  // Grabs are refused while dead, surfing, on the skateboard or with the jetpack. The lastVines
  // test also stops the vine just released from catching the monkey again, since CancelVines
  // leaves lastVines set.
  if (!body || playerStates == PlayerStates::Dead || playerStates == PlayerStates::Surf || usingSkateboard ||
      usingJetpack || lastVines.Get() == body)
    return;
  lastVines = body;
  // Only a dynamic body reacts to forces and joints, so the vine has to become one before it can
  // swing with the monkey on the hinge.
  body->SetBodyType(vp::RigidbodyType2D::Dynamic);
  auto* hinge = GetComponent<vp::HingeJoint2D>();
  // The hinge is added on the first grab and afterwards only switched on and off, so later grabs
  // reuse the same component.
  if (!hinge) hinge = gameObject()->AddComponent<vp::HingeJoint2D>();
  hinge->SetConnectedBody(body);
  hinge->SetEnabled(true);
  usingVines = true;
  addRate = speedXVines;
  RunSignals::Get().missionCounted.Emit(MISSION_TYPE::Teeter, 1);
  PlayAnim("swing", true, 1);
  vp::Trace::Event("ride", {{"name", "Vines"}, {"on", true}, {"seconds", 0.5}});
  vinesEnd_.Stop();
  vinesEnd_ = DelayAction(0.5f, [this] {
    // A monkey that died on the vine is left alone, because CancelVines would start the jump
    // animation and might launch it.
    if (playerStates != PlayerStates::Dead) CancelVines();
  });
}

void PlayerController::CancelVines() {
  if (auto* hinge = GetComponent<vp::HingeJoint2D>()) {
    hinge->SetEnabled(false);
    hinge->SetConnectedBody(nullptr);
  }
  // Stopping the timer here covers an early release, which would otherwise be followed by a second
  // cancel in the middle of the next move.
  vinesEnd_.Stop();
  PlayAnim("jump", true, 1);
  addRate = 0;
  if (usingVines) vp::Trace::Event("ride", {{"name", "Vines"}, {"on", false}});
  usingVines = false;
  // Only a falling monkey gets the extra jump; one released on the upswing keeps the speed the
  // swing gave it.
  if (velocity().y < 0) Jump(speedYVines);
}

// --- collision credits ---

void PlayerController::SetCounterCollision(ItemType type) {
  counterWEnemy = 0;
  int level = 0;
  bool heavy = false;
  switch (type) {
    case ItemType::Skateboard:
      level = Modules::levelSkateboard();
      break;
    case ItemType::FlyingCarpet:
      level = Modules::levelCarpet();
      break;
    case ItemType::Rhino:
    case ItemType::Boar:
      level = Modules::levelRhino();
      heavy = true;
      break;
    default:
      return;
  }
  if (level >= 5) {
    counterWObstacle = heavy ? -1.0f : 0.5f;
    counterWEnemy = heavy ? 2.0f : 0.5f;
  } else if (level >= 2) {
    counterWObstacle = heavy ? -1.0f : 1.0f;
    counterWEnemy = heavy ? 1.0f : 0.0f;
  }
}

void PlayerController::UpdateCounterCollision(const std::string& type) {
  float* spent = nullptr;
  float* other = nullptr;
  if (type == "obstacle") {
    spent = &counterWObstacle;
    other = &counterWEnemy;
  } else if (type == "enemy") {
    spent = &counterWEnemy;
    other = &counterWObstacle;
  } else {
    return;
  }
  if (*spent >= 1) {
    *spent -= 1;
  } else {
    *spent = 0;
    *other = std::max(*other - 1, 0.0f);
  }
}

// --- pogo bounces ---

void PlayerController::OnCollisionEnter2D(const vp::Collision2D& contact) {
  PogoContact(contact, true);
}

void PlayerController::OnCollisionStay2D(const vp::Collision2D& contact) {
  PogoContact(contact, false);
}

// Enter and stay both come here. The bounce may fire from either, so a landing that arrives too
// early is made up by a later stay contact; the puff and canJumpogo belong to the first touch
// only.
void PlayerController::PogoContact(const vp::Collision2D& contact, bool begin) {
  if (!usingPogo || !contact.gameObject) return;
  int layer = contact.gameObject->layer();
  if (layer != vp::Layers::NameToLayer("Ground") && layer != vp::Layers::NameToLayer("Ground-Force")) return;
  if (begin) {
    canJumpogo = true;
    // The landing puff: a copy of the pogo's first child left where the pogo touched down.
    if (vp::GameObject* puff = FirstChild(Pogo)) {
      if (vp::GameObject* copy = vp::Instantiate(puff, Pogo->transform().position())) {
        copy->SetActive(true);
        // The copy is independent of the pogo, so it needs its own removal after one second or a
        // puff would remain for each landing.
        vp::Engine::Get().Destroy(copy, 1);
      }
    }
  }
  // UpdatePogo adds each frame's time to delayJump, so contacts that linger just after a launch
  // cannot launch again. With frames of 0.03 s the fourth frame, at 0.12 s, is the first to allow
  // it.
  if (delayJump > 0.1f) {
    delayJump = 0;
    // Clearing the fall speed first makes each bounce equally strong whatever the drop. The
    // forward speed lost here is set again by the next UpdatePogo.
    SetVelocity({0, 0});
    if (vp::Rigidbody2D* rb = rigid.Get()) rb->AddForce({0, 10}, vp::ForceMode2D::Impulse);
  }
}

void PlayerController::UpdatePogo() {
  delayJump += vp::Time::deltaTime();
  // The vertical speed is passed through unchanged; overwriting it would cancel the bounce
  // impulse.
  SetVelocity({MoveSpeedX() + pAddspeed, velocity().y});
  PlayAnim("pogo stick", true, 1);
  if (vp::GameObject* pogo = Pogo.Get())
    if (auto* s = pogo->GetComponentInChildren<vp::SkeletonAnimation>(true)) {
      // Asked every frame, started only on a change: a restart each frame would hold the pogo
      // on its first pose.
      const char* want = isGrounded() ? "nhay" : "tren khong";
      const vp::TrackEntry* track = s->state() ? s->state()->current() : nullptr;
      // An empty track or one without an animation counts as a change, which also starts the very
      // first pose.
      if (!track || !track->animation || track->animation->name != want) s->SetAnimation(want, false);
    }
}

// --- skateboard trick ---

void PlayerController::SkateboardTrick() {
  vp::GameObject* board = skateboard.Get();
  if (!board) return;
  auto* boardAnim = board->GetComponentInChildren<AnimationControl>(true);
  if (!boardAnim) return;
  // Either trick has an even chance, and the length returned by Play times the return to the
  // normal pose.
  float length = boardAnim->Play(vp::Random::value() <= 0.5f ? "xoay1" : "xoay2", false, 1);
  // Written as a negation so that a NaN length is rejected along with zero and negative ones; no
  // deck move is started without a valid time to undo it.
  if (!(length > 0)) return;
  vp::GameObject* deck = FirstChild(skateboard);
  if (deck) vp::DOLocalMoveY(deck->transform(), -0.3f, 0.5f);
  // A trick begun during another one drops the earlier return, so the deck comes back up only
  // after the latest trick.
  trickBack_.Stop();
  trickBack_ = DelayAction(length, [this] {
    if (vp::GameObject* d = FirstChild(skateboard)) vp::DOLocalMoveY(d->transform(), 0, 0.5f);
    // The deck is raised before this test on purpose of order: even if the ride ended mid-trick,
    // the board is back at height 0 for its next use. Only the choice of air or ground animation
    // needs the ride to be still on.
    if (!usingSkateboard) return;
    if (!isGrounded()) {
      if (auto* a = skateboard->GetComponentInChildren<AnimationControl>(true)) a->Play("jump", true, 1);
    } else {
      SkateboardGroundAnimation();
    }
  });
}
