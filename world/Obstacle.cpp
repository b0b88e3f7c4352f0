/*
 * Turns contacts into game results for placed level obstacles. The trigger and collision callbacks
 * filter out stale or irrelevant touches, then pass the rest to the ObstacleKind found for
 * obstacleType. That kind receives the obstacle itself, so it can call back into the shared steps
 * here for smashing, killing, slowing, sound and effects. Two flags carry state between contacts:
 * wasEnable_ for kinds that act once, and smashed_ for an obstacle already broken. Rides and the
 * shield skip the callbacks and enter through PlayerThowHandle.
 */
#include "world/Obstacle.h"

#include "core/MissionField.h"
#include "core/Modules.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/RoutineSystem.h"
#include "run/AnimationControl.h"
#include "run/PlayerController.h"
#include "run/RunSignals.h"
#include "world/obstacles/ObstacleKind.h"

void Obstacle::Serialize(vp::Fields& f) {
  f("obstacleType", obstacleType);
  SerializeMission(f, "missionType", missionType);
  f("m_timeDestroy", m_timeDestroy)("soundCash", soundCash)("fxShattered", fxShattered)(
      "timeDestroy", timeDestroy)("cutRate", cutRate)("inTime", inTime);
}

void Obstacle::Awake() {
  if (auto* a = GetComponent<AnimationControl>()) animator_ = a;
  // An empty name marks a number outside the enum, for example from bad level data. Replacing it
  // here means the later ObstacleKind::For lookups and TypeName see only a named type.
  if (vpEnumName(obstacleType).empty()) {
    vp::Log::Error("obstacle \"", gameObject()->name(), "\": unknown obstacleType ",
                   static_cast<int>(obstacleType), "; it acts as plain ground");
    obstacleType = ObstacleType::Forceground;
  }
}

AnimationControl* Obstacle::animator() const {
  return animator_.Get();
}

PlayerController* Obstacle::Player() {
  return PlayerController::Instance;
}

bool Obstacle::Surfing(const PlayerController& p) {
  return p.playerStates == PlayerStates::Surf;
}

bool Obstacle::Smashes(const PlayerController& p) {
  return Surfing(p) || p.usingSkateboard || p.usingFlyingCarpet || p.usingRhino || p.usingBoar ||
         p.usingProtect;
}

// True when a contact must be ignored: the obstacle has had its one effect, it is already smashed,
// or there is no living monkey to act on. Callers past this check can count on Player() being
// non-null at that moment.
bool Obstacle::Guarded() const {
  PlayerController* p = Player();
  return wasEnable_ || smashed_ || !p || p->playerStates == PlayerStates::Dead;
}

// --- engine callbacks ---

void Obstacle::OnTriggerEnter2D(vp::Collider2D& other) {
  if (Guarded()) return;
  const ObstacleKind& kind = ObstacleKind::For(obstacleType);
  const std::string& tag = other.gameObject()->tag();
  if (tag == "Player") kind.Trigger(*this);
  if (wasEnable_) return;
  if (tag == "Protect" && obstacleType == ObstacleType::Bush) HandleBush();
  if (tag == "Wave") kind.Wave(*this);
}

// Only a bush keeps reacting while the monkey stays inside it; it stops once Guarded turns true,
// for instance when wasEnable_ is set.
void Obstacle::OnTriggerStay2D(vp::Collider2D& other) {
  if (obstacleType != ObstacleType::Bush || Guarded()) return;
  if (other.gameObject()->tag() == "Player") HandleBush();
}

void Obstacle::OnCollisionEnter2D(const vp::Collision2D& contact) {
  SolidDispatch(contact);
}

void Obstacle::OnCollisionStay2D(const vp::Collision2D& contact) {
  // The kind decides whether a lasting contact counts again. SolidDispatch repeats the full guard,
  // so this early test only has to rule out spent obstacles and kinds that act on entry alone.
  if (wasEnable_ || !ObstacleKind::For(obstacleType).RepeatOnStay()) return;
  SolidDispatch(contact);
}

void Obstacle::SolidDispatch(const vp::Collision2D& contact) {
  if (Guarded() || !contact.gameObject || contact.gameObject->tag() != "Player") return;
  ObstacleKind::For(obstacleType).Solid(*this, contact);
}

// --- one handler per kind ---

void Obstacle::HandleWoodBox() {
  ObstacleKind::For(ObstacleType::WoodBox).Trigger(*this);
}
void Obstacle::HandleBush() {
  ObstacleKind::For(ObstacleType::Bush).Trigger(*this);
}
void Obstacle::HandleFire() {
  ObstacleKind::For(ObstacleType::Fire).Trigger(*this);
}
void Obstacle::HandleSpiderweb() {
  ObstacleKind::For(ObstacleType::Spiderweb).Trigger(*this);
}
// Unlike its neighbours, this runs the shared Collision step directly and does not go through an
// ObstacleKind.
void Obstacle::HandleSwitch() {
  Collision();
}
void Obstacle::HandleDoor() {
  ObstacleKind::For(ObstacleType::Door).Trigger(*this);
}
void Obstacle::HandTreeMonster() {
  ObstacleKind::For(ObstacleType::TreeMonster).Trigger(*this);
}
void Obstacle::HandTrap() {
  ObstacleKind::For(ObstacleType::Trap).Trigger(*this);
}
void Obstacle::HandleForceground(const vp::Collision2D&) {}
void Obstacle::HandleSprings(const vp::Collision2D& c) {
  ObstacleKind::For(ObstacleType::Springs).Solid(*this, c);
}
void Obstacle::HandleJumpPads(const vp::Collision2D& c) {
  ObstacleKind::For(ObstacleType::JumpPad).Solid(*this, c);
}
void Obstacle::HandleTurtle(const vp::Collision2D& c) {
  ObstacleKind::For(ObstacleType::Turtle).Solid(*this, c);
}
void Obstacle::HandleVines(const vp::Collision2D& c) {
  ObstacleKind::For(ObstacleType::Vines).Solid(*this, c);
}
void Obstacle::HandleRock(const vp::Collision2D& c) {
  ObstacleKind::For(ObstacleType::Rock).Solid(*this, c);
}
void Obstacle::HandleStoneColumn(const vp::Collision2D& c) {
  ObstacleKind::For(ObstacleType::StoneColumn).Solid(*this, c);
}
void Obstacle::HandleCliff(const vp::Collision2D& c) {
  ObstacleKind::For(ObstacleType::Cliff).Solid(*this, c);
}
void Obstacle::HandleRiver(const vp::Collision2D& c) {
  ObstacleKind::For(ObstacleType::River).Solid(*this, c);
}
void Obstacle::HandleBridgeCollapsed(const vp::Collision2D& c) {
  ObstacleKind::For(ObstacleType::BridgeCollapsed).Solid(*this, c);
}
void Obstacle::HandleChestnut(const vp::Collision2D& c) {
  ObstacleKind::For(ObstacleType::Chestnut).Solid(*this, c);
}
void Obstacle::HandleHippo(const vp::Collision2D& c) {
  ObstacleKind::For(ObstacleType::Hippo).Solid(*this, c);
}

// --- shared steps ---

void Obstacle::PlayerThowHandle() {
  PlayerController* p = Player();
  if (!p) return;
  if (Smashes(*p)) {
    Explode();
    return;
  }
  if (ObstacleKind::For(obstacleType).Deadly()) Kill(TypeName());
}

// A river takes a different path from the other kinds: it is never marked smashed and keeps its
// colliders, because the water has to go on working after the splash.
void Obstacle::Explode() {
  ObstacleKind::For(obstacleType).SmashLook(*this);
  Mission(missionType);
  TraceContact("smashed");
  if (obstacleType != ObstacleType::River) {
    // The flag is needed besides the disabled colliders, since contacts queued in the same step
    // can still arrive afterwards.
    smashed_ = true;
    SetCollidersEnabled(false);
    PlaySound();
    return;
  }
  PlaySound();
  // The splash follows the monkey's x but sits at a fixed height of -3.3, not at the obstacle's
  // own position.
  if (PlayerController* p = Player()) SpawnEffect({p->transform().position().x, -3.3f});
  // As triggers the colliders no longer hold the monkey up, so it can sink. They turn solid again
  // after one second; the routine ends with the obstacle, so the captured pointer is not used
  // after that.
  SetCollidersTrigger(true);
  Kill("River");
  DelayAction(1, [this] { SetCollidersTrigger(false); });
}

void Obstacle::CutRate() {
  // A rate of 0 means no slowdown and no trace, yet the sound still plays. The default of -1 does
  // pass this test.
  if (cutRate != 0)
    if (PlayerController* p = Player()) {
      p->CutRate(cutRate, inTime);
      TraceContact("slowed");
    }
  PlaySound();
}

void Obstacle::Collision() {
  PlaySound();
  SpawnEffect(transform().position());
  vp::Engine::Get().Destroy(gameObject(), m_timeDestroy);
  TraceContact("switched");
}

vp::RoutineHandle Obstacle::DelayAction(float seconds, std::function<void()> action) {
  return vp::StartRoutine(this, [seconds, action = std::move(action)]() -> vp::Routine {
    co_await vp::WaitForSeconds(seconds);
    // An empty std::function would throw when called, so a caller may pass none and just get the
    // wait.
    if (action) action();
  });
}

// --- helpers ---

void Obstacle::PlaySound() const {
  if (soundCash.empty()) return;
  vp::Vec2 at = transform().position();
  // The clip is placed at the main camera, so its loudness does not depend on how far away the
  // obstacle is; without a camera it plays at the obstacle. Any soundSetting other than 1 still
  // starts the clip, at volume 0.
  if (vp::Camera* cam = vp::Camera::main()) at = cam->transform().position();
  vp::Audio::PlayClipAtPoint(vp::Audio::LoadClip(soundCash), at, Modules::soundSetting == 1 ? 1.0f : 0.0f);
}

void Obstacle::Mission(MISSION_TYPE type) const {
  if (type == MISSION_TYPE::None) return;
  RunSignals::Get().missionCounted.Emit(type, 1);
}

void Obstacle::SpawnEffect(vp::Vec2 at) const {
  if (fxShattered.empty()) return;
  vp::GameObject* fx = vp::Instantiate(fxShattered, at);
  if (fx && timeDestroy > 0) vp::Engine::Get().Destroy(fx, timeDestroy);
}

// Covers colliders on child objects too, whereas SetCollidersTrigger changes only those on the
// obstacle's own object.
void Obstacle::SetCollidersEnabled(bool on) {
  for (vp::Collider2D* c : gameObject()->GetComponentsInChildren<vp::Collider2D>(true)) c->SetEnabled(on);
}

void Obstacle::SetCollidersTrigger(bool trigger) {
  for (vp::Collider2D* c : gameObject()->GetComponents<vp::Collider2D>()) c->SetIsTrigger(trigger);
}

void Obstacle::PlayAnim(const std::string& name, bool loop, float speed, std::function<void()> onEnd) const {
  if (AnimationControl* a = animator()) a->Play(name, loop, speed, std::move(onEnd));
}

// Hiding hangs on the animation's end callback, so an obstacle without an AnimationControl stays
// visible.
void Obstacle::PlayAndHide(const std::string& name) {
  vp::GameObject* go = gameObject();
  PlayAnim(name, false, 1, [go] { go->SetActive(false); });
}

void Obstacle::Kill(const std::string& type) {
  PlayerController* p = Player();
  if (!p) return;
  p->Dead(type);
  // Dead's own rules (lucky charm, a ride taking the hit) may have saved the monkey.
  TraceContact(p->playerStates == PlayerStates::Dead ? "killed" : "survived");
}

void Obstacle::TraceContact(std::string_view what) const {
  vp::Trace::Event("contact", {{"kind", TypeName()}, {"what", std::string(what)}});
}
