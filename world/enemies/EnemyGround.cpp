// Kinds that wake by distance and stay put or walk: spider, native, mole, rolling stone.
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "run/GroundController.h"
#include "run/PlayerController.h"
#include "world/Enemy.h"

// --- spider: an endless drop and climb on its silk ---

void Enemy::SpiderMove() {
  vp::GameObject* body = fbx.Get();
  if (!body) return;
  float y = body->transform().localPosition().y;
  float target = y > -speedRun ? -speedRun : 0;
  float t = vp::Random::Range(0.75f, 1.25f);
  vp::DOLocalMoveY(body->transform(), target, t).SetDelay(0.5f).SetEase(vp::Ease::InOutSine);
  silk_.Stop();
  silk_ = RepeatAction(0.5f, 0.01f, static_cast<int>(std::floor(t / 0.01f)), [this] { UpdateSilk(); });
  spiderMove_ = DelayAction(t + 1, [this] { SpiderMove(); });
}

void Enemy::UpdateSilk() {
  vp::GameObject* body = fbx.Get();
  vp::GameObject* silk = Child(1);
  if (!body || !silk) return;
  auto* sprite = silk->GetComponent<vp::SpriteRenderer>();
  if (!sprite) return;
  sprite->size = {sprite->drawSize().x, -body->transform().localPosition().y};
}

// --- native: walks at the monkey and swings its club ---

void Enemy::WakeNative() {
  SetOwnColliderTrigger(false);
  SetBodyType(static_cast<int>(vp::RigidbodyType2D::Dynamic));
  PlayAnim("di chuyen", true, 1);
}

void Enemy::HandleNative() {
  if (wasEnable || (!isChecking && !isEnabled)) return;
  PlayAnim("tan cong", true, 1, [this] {
    isEnabled = false;
    isChecking = false;
    SetBodyType(static_cast<int>(vp::RigidbodyType2D::Static));
    SetOwnColliderTrigger(true);
  });
  PlayerThowHandle();
}

// --- mole: pops out of its hole, its hit box rising with the jump ---

void Enemy::WakeMole() {
  if (vp::GameObject* hit = Child(1)) hit->transform().SetLocalPosition({0, 0});
  PlayAnim("appear", false, 1.5f, [this] {
    float length = PlayAnimLength("jump", false, 2, [this] { PlayAnim("upper", true, 1); });
    if (vp::GameObject* hit = Child(1))
      vp::DOLocalMoveY(hit->transform(), 1.5f, std::max(0.0f, length - 0.25f))
          .SetDelay(0.25f)
          .SetEase(vp::Ease::OutExpo);
  });
}

void Enemy::HandleSpider() {
  PlayerThowHandle();
}

void Enemy::HandleMole() {
  if (!PlayerDead()) PlayerThowHandle();
}

// --- rolling stone: rolls at the monkey; only a head-on hit or its trigger counts ---

void Enemy::WakeRollingStone() {
  SetOwnColliderTrigger(false);
  SetBodyType(static_cast<int>(vp::RigidbodyType2D::Dynamic));
}

void Enemy::HandleRollingStone(const vp::Collision2D& contact) {
  if (!isChecking && !isEnabled) return;
  if (GroundController::DetectSide(contact) != Direction::LEFT) return;
  PlayAnim("explode", false, 1, [this] {
    isEnabled = false;
    isChecking = false;
    if (vp::Rigidbody2D* rb = GetComponent<vp::Rigidbody2D>()) {
      if (rb->bodyType() != vp::RigidbodyType2D::Static) rb->SetVelocity({0, 0});
      rb->SetBodyType(vp::RigidbodyType2D::Kinematic);
    }
    SetOwnColliderTrigger(true);
  });
  PlayerThowHandle();
}
