#include "world/Enemy.h"

#include <array>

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

Enemy* Enemy::Wave = nullptr;

// What each kind does, indexed by EnemyType: its frame update, its trigger contact (null:
// ignored), whether solid contacts count, whether it waits for the monkey, and the mission a
// smash credits (or the placed enemy's missionType).
struct EnemyTable {
  struct EnemyKind {
    void (Enemy::*update)();
    void (Enemy::*trigger)();
    bool solid;
    bool waits;
    MISSION_TYPE mission;
    bool useMissionField;
  };
  static const EnemyKind& Of(EnemyType t) {
    static const std::array<EnemyKind, 10> kinds{{
        {&Enemy::BaseUpdate, &Enemy::HandleSpider, true, true, MISSION_TYPE::Kill_Spider, false},
        {&Enemy::BaseUpdate, nullptr, true, true, MISSION_TYPE::Kill_Native, false},
        {&Enemy::WaveUpdate, &Enemy::HandleWave, true, true, MISSION_TYPE::None, false},
        {&Enemy::BaseUpdate, &Enemy::HandleMole, true, true, MISSION_TYPE::Kill_Mole, false},
        {&Enemy::GorillaUpdate, nullptr, true, true, MISSION_TYPE::None, true},
        {&Enemy::BaseUpdate, &Enemy::PlayerThowHandle, true, true, MISSION_TYPE::None, true},
        {nullptr, nullptr, false, false, MISSION_TYPE::None, false},
        {&Enemy::FishUpdate, &Enemy::HandleFish, false, false, MISSION_TYPE::Kill_Fish, false},
        {&Enemy::FrogUpdate, &Enemy::HandFrog, false, false, MISSION_TYPE::Kill_Frog, false},
        {nullptr, nullptr, false, false, MISSION_TYPE::None, false},
    }};
    auto i = static_cast<size_t>(t);
    return kinds[i < kinds.size() ? i : 9];
  }
};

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
  if (Wave == this) Wave = nullptr;
}

vp::GameObject* Enemy::Child(int i) const {
  const auto& kids = transform().children();
  return i < static_cast<int>(kids.size()) ? kids[static_cast<size_t>(i)]->gameObject() : nullptr;
}

void Enemy::OnEnable() {
  if (!idleClip.empty()) {
    vp::AudioSource* src = audioSource.Get();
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

void Enemy::ResetState() {
  isEnabled = false;
  SetBodyType(static_cast<int>(vp::RigidbodyType2D::Kinematic));
  isChecking = EnemyTable::Of(enemyType).waits;
}

void Enemy::Update() {
  PlayerController* p = PlayerController::Instance;
  if (!p) return;
  dis = p->transform().position().x - transform().position().x;
  if (auto fn = EnemyTable::Of(enemyType).update) (this->*fn)();
}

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
  if (vp::Rigidbody2D* rb = rigid.Get(); rb && rb->bodyType() != vp::RigidbodyType2D::Static)
    rb->SetVelocity({speedRun, rb->velocity().y});
  if (dis > deactiveDistance) DestroyObj();
}

void Enemy::WakeBase() {
  switch (enemyType) {
    case EnemyType::Spider:
      SpiderMove();
      break;
    case EnemyType::Native:
      WakeNative();
      break;
    case EnemyType::Mole:
      WakeMole();
      break;
    case EnemyType::RollingStone:
      WakeRollingStone();
      break;
    default:
      break;
  }
}

// --- contacts ---

bool Enemy::PlayerDead() const {
  PlayerController* p = PlayerController::Instance;
  return !p || p->playerStates == PlayerStates::Dead;
}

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
  OnCollisionEnter2D(contact);
}

void Enemy::HandleTrigger() {
  if (auto fn = EnemyTable::Of(enemyType).trigger) (this->*fn)();
}

void Enemy::HandleSolid(const vp::Collision2D& contact) {
  if (!EnemyTable::Of(enemyType).solid) return;
  switch (enemyType) {
    case EnemyType::Native:
      HandleNative();
      break;
    case EnemyType::Gorilla:
      HandleGorilla();
      break;
    case EnemyType::RollingStone:
      HandleRollingStone(contact);
      break;
    default:
      HandleTrigger();  // spider, wave and mole treat both kinds alike
      break;
  }
}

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
  if (enemyType != EnemyType::Wave && enemyType != EnemyType::Fish) {
    SetBodyType(static_cast<int>(vp::RigidbodyType2D::Static));
    AllCollidersTrigger();
  }
  PlayContactSound();
}

void Enemy::Explode() {
  switch (enemyType) {
    case EnemyType::Native:
      SetBodyType(static_cast<int>(vp::RigidbodyType2D::Static));
      PlayAnim("chet", false, 1);
      break;
    case EnemyType::Mole:
      if (vp::GameObject* hit = Child(1)) hit->SetActive(false);
      PlayAnim("down", false, 1, [this] { PlayAnim("prepare", true, 1); });
      break;
    case EnemyType::RollingStone:
      SetBodyType(static_cast<int>(vp::RigidbodyType2D::Static));
      PlayAnim("explode", false, 1);
      break;
    default:
      break;
  }
  const EnemyTable::EnemyKind& kind = EnemyTable::Of(enemyType);
  MISSION_TYPE m = kind.useMissionField ? missionType : kind.mission;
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

float Enemy::PlayAnimLength(const std::string& name, bool loop, float speed, std::function<void()> onEnd) {
  if (AnimationControl* a = animator.Get()) return a->Play(name, loop, speed, std::move(onEnd));
  // Without an animator the steps that wait on an animation still go on.
  if (onEnd) DelayAction(0, std::move(onEnd));
  return 0;
}

void Enemy::SetBodyType(int type) {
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
  if (vp::Camera* cam = vp::Camera::main()) at = cam->transform().position();
  vp::Audio::PlayClipAtPoint(clip, at, static_cast<float>(Modules::soundSetting));
}

void Enemy::StartIdleSound() {
  if (vp::AudioSource* src = audioSource.Get(); src && src->clip) src->Play();
}
