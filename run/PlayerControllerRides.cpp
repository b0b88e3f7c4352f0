// The monkey's rides and the surf dash: their ends, the surf gauge, the water bounce and the
// per-frame ride visuals. The ride starts are in PlayerControllerMounts.cpp.
#include <vector>

#include "core/Modules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/BoneFollower.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "run/AnimationControl.h"
#include "run/ButtonController.h"
#include "run/PlayerController.h"
#include "run/RunSignals.h"
#include "world/Enemy.h"

namespace {
void Show(const vp::Handle<vp::GameObject>& go, bool on) {
  if (vp::GameObject* g = go.Get()) g->SetActive(on);
}

// Does nothing when no engine exists, so the callers need not test for one before the buttons are
// searched.
void SendChangePower() {
  if (!vp::Engine::Exists()) return;
  for (ButtonController* b : vp::Engine::Get().FindObjectsOfType<ButtonController>(true))
    b->gameObject()->SendMessage("ChangePower");
}
}  // namespace

void PlayerController::ShowBodyCollider(bool show) {
  vp::Collider2D* c = bodyCollider.Get();
  if (!c) return;
  // A collider on the monkey's own object is switched by itself, never by hiding the monkey.
  if (c->gameObject() == gameObject())
    c->SetEnabled(show);
  else
    c->gameObject()->SetActive(show);
}

// The shared end of the skateboard, carpet, rhino, boar and pogo. isForced asks for a hop;
// isOverride means something else takes over at once, so it suppresses both the hop and the sound
// change.
void PlayerController::EndRideCommon(const char* name, bool& inUse, vp::Handle<vp::GameObject>& graphic,
                                     vp::RoutineHandle& pending, bool isForced, bool isOverride) {
  inUse = false;
  Show(graphic, false);
  addRate = 0;
  // A ride that ends early would otherwise leave its timer running, to fire during a later ride.
  pending.Stop();
  vp::Trace::Event("ride", {{"name", name}, {"on", false}, {"hop", !isOverride && isForced}});
  if (!isOverride) {
    if (isForced) Jump(jumpSpeed);
    ChangeSound(false);
  }
  // Zero seconds with None tells the listener that the ride is over.
  RunSignals::Get().rideTimer.Emit(0, ItemType::None);
  counterWEnemy = 0;
}

// Each end does nothing when its ride is not in use: the resets below end every ride in turn,
// and a ride that was never started must not hop the monkey or hide another ride's timer.

void PlayerController::CancelSkateboard(bool isForced, bool isOverride) {
  if (!usingSkateboard) return;
  EndRideCommon("Skateboard", usingSkateboard, skateboard, skateboardEnd_, isForced, isOverride);
  // Water stays in the ground mask while the water bounce is unspent. With waterBounce on and a
  // count of 0 it is kept; at a count of 1 it is taken out.
  if (!(Modules::waterBounce && jumpWaterCount == 0)) whatIsGround.Remove(vp::Layers::NameToLayer("Water"));
  ShowBodyCollider(true);
}

void PlayerController::CancelFlyingCarpet(bool /*isForced*/, bool isOverride) {
  if (!usingFlyingCarpet) return;
  // The carpet always lets the monkey hop off unless another ride replaces it.
  EndRideCommon("FlyingCarpet", usingFlyingCarpet, flyingCarpet, carpetEnd_, true, isOverride);
  SetGravityScale(1);
}

void PlayerController::CancelRhino(bool isForced, bool isOverride) {
  if (!usingRhino) return;
  EndRideCommon("Rhino", usingRhino, Rhino, rhinoEnd_, isForced, isOverride);
  ShowBodyCollider(true);
}

void PlayerController::CancelBoar(bool isForced, bool isOverride) {
  if (!usingBoar) return;
  EndRideCommon("Boar", usingBoar, Boar, boarEnd_, isForced, isOverride);
  ShowBodyCollider(true);
}

void PlayerController::CancelPogo(bool isForced, bool isOverride) {
  if (!usingPogo) return;
  EndRideCommon("Pogo", usingPogo, Pogo, pogoEnd_, isForced, isOverride);
  if (AnimationControl* a = animator.Get()) {
    // The follower is switched off before the position is reset, or it could go on moving the
    // animator after its bone.
    if (auto* follower = a->gameObject()->GetComponent<vp::BoneFollower>()) follower->SetEnabled(false);
    a->transform().SetLocalPosition({0, 0});
  }
  ShowBodyCollider(true);
}

void PlayerController::CancelBird(bool /*isForced*/, bool isOverride) {
  if (!usingBird) return;
  if (isWaitingBird && !isOverride) return;  // the pick-up flight cannot be ended by landing
  // Ending the bird or the jetpack makes this layer count as ground again.
  whatIsGround.Add(vp::Layers::NameToLayer("Ground-Force"));
  usingBird = false;
  RunSignals::Get().rideTimer.Emit(0, ItemType::None);
  Show(Bird, false);
  birdEnd_.Stop();
  // An override can end the bird during the pick-up flight, so that routine is stopped as well as
  // the ride's timer.
  birdFlight_.Stop();
  vp::Trace::Event("ride", {{"name", "Bird"}, {"on", false}});
  if (!isOverride) ChangeSound(false);
  counterWEnemy = 0;
  SetGravityScale(1);
  isWaitingBird = false;
}

void PlayerController::CancelJetpack(bool /*isForced*/, bool isOverride) {
  // Unlike the bird, a jetpack still in its waiting phase is not ended even by an override.
  if (!usingJetpack || isWaitingJetpack) return;
  usingJetpack = false;
  whatIsGround.Add(vp::Layers::NameToLayer("Ground-Force"));
  // UpdateRideVisuals may have left the body a trigger and stops managing it once usingJetpack is
  // false, so it is made solid here.
  if (vp::Collider2D* c = bodyCollider.Get()) c->SetIsTrigger(false);
  Show(jetpackEffect, false);
  Show(SuftjetpackEffect, false);
  jetpackEnd_.Stop();
  vp::Trace::Event("ride", {{"name", "Jetpack"}, {"on", false}});
  if (!isOverride) ChangeSound(false);
  RunSignals::Get().rideTimer.Emit(0, ItemType::None);
  InputRelease();
}

void PlayerController::CancelParachute(bool /*isForced*/, bool isOverride) {
  if (!usingParachute) return;
  usingParachute = false;
  paraEnd_.Stop();
  vp::Trace::Event("ride", {{"name", "Parachute"}, {"on", false}});
  if (!isOverride) ChangeSound(false);
  RunSignals::Get().rideTimer.Emit(0, ItemType::None);
}

// Ends the surf first, then the rides below; those not in use return at once. isOverride is passed
// on to each of them but the jetpack, which gets false.
void PlayerController::CancelAllTranform(bool isOverride, bool resetBanana) {
  CancelSuft(oldV);
  CancelFlyingCarpet(false, isOverride);
  CancelRhino(false, isOverride);
  CancelSkateboard(false, isOverride);
  CancelJetpack(false, false);
  CancelParachute(false, isOverride);
  CancelBoar(false, isOverride);
  CancelPogo(false, isOverride);
  // Lets go of whatever body the monkey hangs from, so the joint cannot hold it after the reset.
  if (auto* hinge = GetComponent<vp::HingeJoint2D>()) {
    hinge->SetConnectedBody(nullptr);
    hinge->SetEnabled(false);
  }
  if (resetBanana) sBananaCount = 0;
  // Comes after the reset, so the gauge and the wave are told the new count.
  UpdateSuftProcess();
}

// --- surf ---

void PlayerController::UpdateSuftProcess() {
  if (sBananaCount > sBananaRequire) sBananaCount = sBananaRequire;
  // A requirement of zero counts as a full gauge and avoids the division; the comparison for
  // canbeSuft then agrees, as 0 >= 0.
  float process =
      sBananaRequire > 0 ? static_cast<float>(sBananaCount) / static_cast<float>(sBananaRequire) : 1.0f;
  RunSignals::Get().surfGauge.Emit(process);
  canbeSuft = sBananaCount >= sBananaRequire;
  if (canbeSuft && Modules::modePlayControll() == 1) SendChangePower();
  if (!InTutorial() && Enemy::Wave) {
    // A fuller gauge gives a higher step. With 50 bananas required, 10 give -1, 25 give 1, 40 give
    // 2 and 50 give 3.
    int approach = process >= 1 ? 3 : process >= 0.75f ? 2 : process >= 0.4f ? 1 : -1;
    Enemy::Wave->WaveTeleport(approach);
  }
}

void PlayerController::Surf(bool isForced) {
  if (playerStates == PlayerStates::Dead || usingFlyingCarpet || usingPogo || (!isForced && !canbeSuft))
    return;
  SetState(PlayerStates::Surf);
  jumpCount = 0;
  // The dash spends the whole gauge, even when it was forced with a partly filled one.
  sBananaCount = 0;
  UpdateSuftProcess();
  RunSignals::Get().missionCounted.Emit(MISSION_TYPE::Use_Surf, 1);
  PlayAnim("Surfing", true, 1);
  if (vp::GameObject* fx = fxSurt.Get()) {
    // A hide left over from the previous surf would switch the new effect off.
    surfFxHide_.Stop();
    fx->SetActive(true);
    fx->transform().SetLocalScale({1, 1});
    PlaySound(soundSuft);
  }
  float duration = timeSuft + (usingJetpack ? 0.5f : 0.0f);
  // Saved before the dash overwrites it, because CancelSuft may hand it back at the end.
  oldV = velocity();
  SetVelocity({speedSuft, 0});
  SetGravityScale(0);
  if (Modules::modePlayControll() == 1) SendChangePower();
  surfEnd_.Stop();
  // The surf may have ended some other way by now, hence the state test. A dash that runs its full
  // time is followed by a visible shield of 1.5 seconds; one cut short by a reset is not.
  surfEnd_ = DelayAction(duration, [this] {
    if (playerStates != PlayerStates::Surf) return;
    CancelSuft(oldV);
    UsingProtect(false, false, -1);
  });
}

void PlayerController::CancelSuft(vp::Vec2 v) {
  // Only a surf in progress is ended; the resets call this whatever the state.
  if (playerStates != PlayerStates::Surf) return;
  surfEnd_.Stop();
  SetGravityScale(1);
  if (isGrounded()) {
    Run();
  } else {
    // In the air, only a fall is given back: a saved {8, -6} is restored, while {8, 4} is ignored
    // and the current velocity stays.
    if (v.y < 0) SetVelocity(v);
    SetState(PlayerStates::Jump);
  }
  if (fxSurt) {
    surfFxHide_.Stop();
    surfFxHide_ = DelayAction(0.3f, [this] { Show(fxSurt, false); });
  }
}

// --- water bounce ---

bool PlayerController::CheckWaterJump() const {
  // True for the unspent first bounce and for as long as WaitWaterJump's second is running.
  return (Modules::waterBounce && jumpWaterCount == 0) || isWaitingWaterJump;
}

// Opens a one-second window in which water bounces are allowed. The count rises when it closes, so
// a further call inside the window restarts the second and the whole window costs one count.
void PlayerController::WaitWaterJump() {
  isWaitingWaterJump = true;
  waterJump_.Stop();
  waterJump_ = DelayAction(1, [this] {
    isWaitingWaterJump = false;
    jumpWaterCount += 1;
  });
}

// --- per-frame ride visuals ---

void PlayerController::SetEffectJetpack() {
  if (vp::GameObject* fx = jetpackEffect.Get())
    if (auto* s = fx->GetComponentInChildren<vp::SkeletonAnimation>(true)) {
      // Held every frame: the blast starts again only once it has burnt out, so the flame
      // flickers while held and dies down after the release.
      const vp::TrackEntry* track = s->state() ? s->state()->current() : nullptr;
      // With no state, track or animation there is nothing playing, so the clip is started in
      // those cases too.
      if (!track || !track->animation || track->animation->name != "work" || track->isComplete())
        s->SetAnimation("work", false);
    }
}

void PlayerController::SkateboardGroundAnimation() {
  if (!skateboard) return;
  auto* board = skateboard->GetComponentInChildren<AnimationControl>(true);
  if (!board) return;
  // The ray tests only layers in whatIsGround, so water is found just while it counts as ground.
  // No hit within 0.5 plays the ground clip.
  vp::RaycastHit2D hit = vp::Physics2D::Raycast(GroundCheckPoint(), {0, -1}, 0.5f, whatIsGround);
  bool water = hit && hit.collider->CompareTag("Water");
  board->Play(water ? "water" : "ground", true, 1);
}

void PlayerController::UpdateRideVisuals() {
  if (usingJetpack) {
    // Set on every call with the jetpack on, since ending a surf puts gravity back to 1.
    SetGravityScale(0.5f);
    bool surfing = playerStates == PlayerStates::Surf;
    Show(SuftjetpackEffect, surfing);
    Show(jetpackEffect, !surfing);
    if (!surfing) PlayAnim("jetpack", true, 1);
    float y = transform().position().y;
    bool grounded = isGrounded();
    if (vp::Collider2D* c = bodyCollider.Get()) {
      // Below height 3 and off the ground the body is a trigger. At y 2 in the air it passes
      // through things; at y 2 on the ground, or at y 5, it is solid.
      bool trigger = y < 3 && !grounded;
      if (c->isTrigger() != trigger) c->SetIsTrigger(trigger);
    }
    // Landing below height 0 ends the jetpack.
    if (y < 0 && grounded) CancelJetpack(false, false);
  } else {
    if (usingBird)
      PlayAnim("monkey_riding_bird", true, 1);
    else if (usingSkateboard)
      PlayAnim("windsurfing", true, 1);
    else if (usingRhino || usingBoar)
      PlayAnim("monkey_riding", true, 1);
    // Covers a carpet that is visible but not being ridden: the monkey keeps normal gravity.
    if (flyingCarpet && flyingCarpet->activeSelf() && !usingFlyingCarpet) SetGravityScale(1);
  }
  if (fxSurt) Show(fxSurt, playerStates == PlayerStates::Surf);
}
