/*
 * Carries an enemy from waiting, through waking and moving, to contact and removal, and leaves
 * what differs between kinds to the object that EnemyKind::For returns. Update measures the
 * distance to the monkey and hands the frame to the kind, which works on this enemy through the
 * steps it is built from. isChecking marks an enemy still waiting and isEnabled one that has
 * woken, and ResetState sets both again at each OnEnable. Contacts pass the shared guards first,
 * then go to the kind; wasEnable closes an enemy to further contacts.
 */
#include "world/Enemy.h"

#include "core/MissionField.h"
#include "core/Modules.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/RoutineSystem.h"
#include "run/AnimationControl.h"
#include "run/PlayerController.h"
#include "run/RunSignals.h"
#include "world/enemies/EnemyKind.h"

Enemy* Enemy::Wave = nullptr;

// ResetState clears isEnabled at every OnEnable, so a loaded true does not last. It leaves
// wasEnable alone: an enemy loaded with that set ignores contacts.
void Enemy::Serialize(vp::Fields& f) {
  f("enemyType", enemyType);
  SerializeMission(f, "missionType", missionType);
  f("speedRun", speedRun)("activeDistance", activeDistance)("deactiveDistance", deactiveDistance)(
      "idleClip", idleClip)("soundCash", soundCash)("animator", animator)("vectorJump", vectorJump)(
      "isEnabled", isEnabled)("wasEnable", wasEnable);
}

std::string Enemy::TypeText() const {
  return std::string(vpEnumName(enemyType));
}

void Enemy::Awake() {
  if (enemyType == EnemyType::Wave) Wave = this;
  if (!animator) {
    if (auto* a = gameObject()->GetComponentInChildren<AnimationControl>(true)) animator = a;
  }
}

void Enemy::OnDestroy() {
  // Cleared only if it still points here, so destroying an older wave does not drop the one that
  // registered after it.
  if (Wave == this) Wave = nullptr;
}

vp::GameObject* Enemy::Child(int i) const {
  const auto& kids = transform().children();
  return i < static_cast<int>(kids.size()) ? kids[static_cast<size_t>(i)]->gameObject() : nullptr;
}

void Enemy::OnEnable() {
  if (!idleClip.empty()) {
    vp::AudioSource* src = audioSource.Get();
    // The source is added on the first enable and kept in the handle, so enabling again does not
    // stack a second one.
    if (!src) {
      src = gameObject()->AddComponent<vp::AudioSource>();
      audioSource = src;
    }
    src->clip = vp::Audio::LoadClip(idleClip);
    src->spatial = true;
    src->loop = true;
    src->minDistance = 1;
    src->playOnAwake = false;
    src->volume = static_cast<float>(Modules::soundSetting);
    if (src->clip) src->Play();
  }
  // Spider and Mole get no rigid here, so the velocity write in BaseUpdate passes them by. For the
  // spider that matters, as its speedRun is a drop depth and not a speed.
  switch (enemyType) {
    case EnemyType::Native:
    case EnemyType::RollingStone:
    case EnemyType::Fish:
    case EnemyType::Frog:
      rigid = GetComponent<vp::Rigidbody2D>();
      break;
    case EnemyType::Wave:
      rigid = GetComponent<vp::Rigidbody2D>();
      fbx = Child(0);
      break;
    case EnemyType::Spider:
      fbx = Child(0);
      break;
    case EnemyType::Gorilla:
      rigid = GetComponent<vp::Rigidbody2D>();
      fbx = Child(0);
      if (fbx) fbx->SetActive(false);
      break;
    default:
      break;
  }
  ResetState();
}

// A kinematic body is not pulled by gravity, so a waiting enemy keeps its place. A kind that does
// not wait ends up with both flags false, and BaseUpdate then does nothing for it until isEnabled
// is set elsewhere.
void Enemy::ResetState() {
  isEnabled = false;
  SetBodyType(static_cast<int>(vp::RigidbodyType2D::Kinematic));
  isChecking = EnemyKind::For(enemyType).WaitsForTheMonkey();
}

void Enemy::Update() {
  PlayerController* p = PlayerController::Instance;
  if (!p) return;
  // Signed: negative while the monkey is still to the left. A monkey at 42 and an enemy at 50 give
  // -8.
  dis = p->transform().position().x - transform().position().x;
  EnemyKind::For(enemyType).Update(*this);
}

// With activeDistance 10, an enemy at x 50 wakes once the monkey is between 40 and 60. The waking
// frame returns early, so the first velocity is written on the next update.
void Enemy::BaseUpdate() {
  if (isChecking && !isEnabled) {
    if (std::abs(dis) <= activeDistance) {
      WakeBase();
      isEnabled = true;
      isChecking = false;
      StartIdleSound();
    }
    return;
  }
  if (!isEnabled) return;
  // Only x is driven; y is passed back as it was, so falls and leaps go on. Static bodies are
  // skipped, which is how an enemy stopped by PlayerThowHandle stays put.
  if (vp::Rigidbody2D* rb = rigid.Get(); rb && rb->bodyType() != vp::RigidbodyType2D::Static)
    rb->SetVelocity({speedRun, rb->velocity().y});
  // Compares the signed distance: with deactiveDistance 15, an enemy at 50 is removed once the
  // monkey is past 65.
  if (dis > deactiveDistance) DestroyObj();
}

void Enemy::WakeBase() {
  EnemyKind::For(enemyType).Wake(*this);
}

// --- contacts ---

bool Enemy::PlayerDead() const {
  // A missing player counts as dead, so the contact handlers turn away before they need one.
  PlayerController* p = PlayerController::Instance;
  return !p || p->playerStates == PlayerStates::Dead;
}

// One match is enough. In any state outside this list PlayerThowHandle kills the monkey instead.
bool Enemy::PlayerSmashes(const PlayerController& p) {
  return p.playerStates == PlayerStates::Surf || p.usingSkateboard || p.usingRhino || p.usingBoar ||
         p.usingFlyingCarpet || p.usingProtect;
}

void Enemy::OnTriggerEnter2D(vp::Collider2D& other) {
  if (PlayerDead() || wasEnable || other.tag() != "Player") return;
  HandleTrigger();
}

void Enemy::OnCollisionEnter2D(const vp::Collision2D& contact) {
  if (PlayerDead() || wasEnable || !contact.gameObject || contact.gameObject->tag() != "Player") return;
  HandleSolid(contact);
}

void Enemy::OnCollisionStay2D(const vp::Collision2D& contact) {
  // Offers a lasting contact again, so one that began while the kind let it pass can still take
  // effect later. The guards in the enter handler end this once wasEnable is set or the monkey is
  // dead.
  OnCollisionEnter2D(contact);
}

void Enemy::HandleTrigger() {
  EnemyKind::For(enemyType).Trigger(*this);
}

void Enemy::HandleSolid(const vp::Collision2D& contact) {
  EnemyKind::For(enemyType).Solid(*this, contact);
}

// Does not test wasEnable itself; that is up to the caller. The flag is set before anything else
// happens, so further callbacks from the same contact are turned away.
void Enemy::PlayerThowHandle() {
  PlayerController* p = PlayerController::Instance;
  if (!p) return;
  // The wave stays dangerous for the whole level.
  if (enemyType != EnemyType::Wave) wasEnable = true;
  bool smashed = PlayerSmashes(*p);
  vp::Trace::Event("contact", {{"kind", TypeText()}, {"what", smashed ? "smashed" : "killed"}});
  if (smashed)
    Explode();
  else
    p->Dead(TypeText());
  // Static stops the run, and trigger colliders no longer block the monkey's way. Wave and fish
  // keep their bodies as they are.
  if (enemyType != EnemyType::Wave && enemyType != EnemyType::Fish) {
    SetBodyType(static_cast<int>(vp::RigidbodyType2D::Static));
    AllCollidersTrigger();
  }
  PlayContactSound();
}

// The kind's smash step runs in any case; the mission signal goes out only when the kind names a
// mission for this enemy.
void Enemy::Explode() {
  const EnemyKind& kind = EnemyKind::For(enemyType);
  kind.Smashed(*this);
  MISSION_TYPE m = kind.Mission(*this);
  if (m != MISSION_TYPE::None) RunSignals::Get().missionCounted.Emit(m, 1);
}

void Enemy::DestroyObj() {
  vp::Engine::Get().Destroy(gameObject());
}

// --- helpers ---

vp::RoutineHandle Enemy::DelayAction(float seconds, std::function<void()> action) {
  return vp::Invoke(this, seconds, std::move(action));
}

vp::RoutineHandle Enemy::RepeatAction(float delay, float interval, int count, std::function<void()> action) {
  if (count <= 0) return {};
  return vp::StartRoutine(this, [delay, interval, count, action = std::move(action)]() -> vp::Routine {
    co_await vp::WaitForSeconds(delay);
    for (int i = 0; i < count; ++i) {
      if (i > 0) co_await vp::WaitForSeconds(interval);
      action();
    }
  });
}

bool Enemy::teleportPending() const {
  return waitTeleport.IsRunning();
}

void Enemy::PlayAnim(const std::string& name, bool loop, float speed, std::function<void()> onEnd) {
  PlayAnimLength(name, loop, speed, std::move(onEnd));
}

// Without an animator onEnd is put off through a routine instead of being called from inside this
// method, and the returned length is 0.
float Enemy::PlayAnimLength(const std::string& name, bool loop, float speed, std::function<void()> onEnd) {
  if (AnimationControl* a = animator.Get()) return a->Play(name, loop, speed, std::move(onEnd));
  // Without an animator the steps that wait on an animation still go on.
  if (onEnd) DelayAction(0, std::move(onEnd));
  return 0;
}

void Enemy::SetBodyType(int type) {
  // Looks the body up afresh instead of using rigid, so it also works for kinds whose body
  // OnEnable does not cache.
  if (vp::Rigidbody2D* rb = GetComponent<vp::Rigidbody2D>())
    rb->SetBodyType(static_cast<vp::RigidbodyType2D>(type));
}

void Enemy::AllCollidersTrigger() {
  for (vp::Collider2D* c : gameObject()->GetComponentsInChildren<vp::Collider2D>(true)) c->SetIsTrigger(true);
}

void Enemy::SetOwnColliderTrigger(bool trigger) {
  if (vp::Collider2D* c = GetComponent<vp::Collider2D>()) c->SetIsTrigger(trigger);
}

void Enemy::PlayContactSound() const {
  if (soundCash.empty()) return;
  vp::AudioClipPtr clip = vp::Audio::LoadClip(soundCash);
  if (!clip) return;
  vp::Vec2 at = transform().position();
  // Played where the camera is, so the enemy's distance does not weaken it; the enemy's own
  // position serves when there is no main camera.
  if (vp::Camera* cam = vp::Camera::main()) at = cam->transform().position();
  vp::Audio::PlayClipAtPoint(clip, at, static_cast<float>(Modules::soundSetting));
}

void Enemy::StartIdleSound() {
  if (vp::AudioSource* src = audioSource.Get(); src && src->clip) src->Play();
}
