// Kinds that chase the monkey: the wave behind it all level, the gorilla from behind its level piece.
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "run/PlayerController.h"
#include "world/Enemy.h"

// Needs PlayerController::Instance to be set. The wave waits while isChecking is true, then chases
// once isEnabled is true; the end of the run overrides both.
void Enemy::WaveUpdate() {
  PlayerController* p = PlayerController::Instance;
  vp::Rigidbody2D* rb = rigid.Get();
  // A restart every frame would only click; keep the roar going while the monkey is near.
  if (std::abs(dis) <= activeDistance)
    if (vp::AudioSource* src = audioSource.Get(); src && src->clip && !src->isPlaying()) src->Play();
  if (dis <= deactiveDistance) speedAdd = 0;
  if (p->isCompleted || p->playerStates == PlayerStates::Dead) {
    if (rb) rb->SetVelocity({-1, 0});
    return;
  }
  if (isChecking && !isEnabled) {
    if (rb) rb->SetVelocity({0, 0});
    // The chase starts only when the player has left Idle and dis has reached activeDistance;
    // until then the wave is held still.
    if (p->playerStates != PlayerStates::Idle && dis >= activeDistance) {
      isEnabled = true;
      isChecking = false;
    }
    return;
  }
  if (!isEnabled) return;
  // Matching runSpeed keeps the gap constant, so speedAdd alone decides how fast the wave closes
  // in.
  if (rb) rb->SetVelocity({p->runSpeed + speedAdd, 0});
  if (std::abs(dis) <= deactiveDistance) speedAdd = 0;
}

void Enemy::WaveTeleport(int type) {
  WaveTeleport(type, vp::Random::Range(2.0f, 3.0f));
}

void Enemy::WaveTeleport(int type, float t) {
  // Cancels the previous delayed change, which could otherwise overwrite the speed set by this
  // call.
  waitTeleport.Stop();
  float camX = transform().position().x;
  if (vp::Camera* cam = vp::Camera::main())
    camX = cam->transform().position().x;
  else if (PlayerController* p = PlayerController::Instance)
    camX = p->transform().position().x;
  float gap = camX - transform().position().x;
  speedAdd = 0;
  // The extra speed that shrinks the gap to 5 in t seconds: a gap of 14 with t = 3 gives 3,
  // covering 9 units. t must not be 0.
  float c = (std::abs(gap) - 5) / t;
  // When the gap is large, the wave speeds up by c and settles to the given value after t. When it
  // is not, strict mode still waits t before setting that value, while the other mode sets it at
  // once.
  auto creep = [this, t, c, gap](float after, bool strict) {
    bool far = strict ? gap > 5 : gap >= 5;
    if (far) speedAdd = c;
    if (far || strict)
      waitTeleport = DelayAction(t, [this, after] { speedAdd = after; });
    else
      speedAdd = after;
  };
  switch (type) {
    case 1:
      creep(0.1f, true);
      break;
    case 2:
      creep(0.25f, false);
      break;
    case 3:
      creep(0.4f, false);
      break;
    default:
      speedAdd = 0;
      break;
  }
}

void Enemy::HandleWave() {
  if (!PlayerDead()) PlayerThowHandle();
}

void Enemy::GorillaUpdate() {
  PlayerController* p = PlayerController::Instance;
  vp::Rigidbody2D* rb = rigid.Get();
  if (p->isCompleted || p->playerStates == PlayerStates::Dead) {
    if (rb) rb->SetVelocity({0, 0});
    wasEnable = true;
    // The valid() check schedules the hiding once; this branch runs on every update after the run
    // ends.
    if (!gorillaHide_.valid()) gorillaHide_ = DelayAction(1, [this] { gameObject()->SetActive(false); });
    return;
  }
  if (isChecking && !isEnabled) {
    if (dis >= activeDistance) {
      if (rb) rb->SetBodyType(vp::RigidbodyType2D::Dynamic);
      if (vp::GameObject* g = fbx.Get()) g->SetActive(true);
      isEnabled = true;
      isChecking = false;
      // From now on it runs on its own, not with its level piece.
      transform().SetParent(nullptr, true);
    }
    return;
  }
  if (!isEnabled) return;
  // Runs 1 faster than the player, and 4 faster while dis is negative: at runSpeed 8 that is 9 or
  // 12. The vertical speed is kept so that gravity still acts.
  if (rb && rb->bodyType() != vp::RigidbodyType2D::Static)
    rb->SetVelocity({p->runSpeed + 1 + (dis < 0 ? 3.0f : 0.0f), rb->velocity().y});
  // The extra 1 leaves room for a start slightly beyond activeDistance, which would otherwise end
  // the chase on the next update.
  if (dis <= deactiveDistance || dis > activeDistance + 1) DestroyObj();
}

void Enemy::HandleGorilla() {
  if (!PlayerDead()) PlayerThowHandle();
}
