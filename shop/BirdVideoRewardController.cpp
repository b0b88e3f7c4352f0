#include "shop/BirdVideoRewardController.h"

#include <cmath>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

void BirdVideoRewardController::Serialize(vp::Fields& f) {
  f("leftEnd", leftEnd)("rightEnd", rightEnd);
}

void BirdVideoRewardController::Awake() {
  Bird = this;
}

void BirdVideoRewardController::OnDestroy() {
  if (Bird == this) Bird = nullptr;
  vp::Tweens::Kill(this);
}

vp::Vec2 BirdVideoRewardController::End(const vp::Handle<vp::GameObject>& end) const {
  return end ? end->transform().localPosition() : transform().localPosition();
}

void BirdVideoRewardController::OnEnable() {
  canBack_ = true;
  canMove_ = true;
  random_ = vp::Random::Range(0, 2);
  randomSpeed_ = vp::Random::Range(2.5f, 4.0f);
  target_ = random_ == 1 ? End(rightEnd) : End(leftEnd);
  transform().SetLocalPosition(random_ == 1 ? End(leftEnd) : End(rightEnd));
  runLeft_ = random_ == 1;
}

void BirdVideoRewardController::Update() {
  if (!canMove_) return;
  vp::Vec2 p = transform().localPosition();
  if (std::fabs(p.x - target_.x) >= 0.1f) {
    // Per frame, whatever the frame time.
    const vp::Vec2 d{target_.x - p.x, target_.y - p.y};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    const float step = len > randomSpeed_ ? randomSpeed_ / len : 1;
    transform().SetLocalPosition({p.x + d.x * step, p.y + d.y * step});
  } else if (canBack_) {
    canBack_ = false;
    canMove_ = false;
    transform().SetLocalPosition(target_);
    target_ = (target_.x == End(rightEnd).x && target_.y == End(rightEnd).y) ? End(leftEnd) : End(rightEnd);
    runLeft_ = !runLeft_;
    vp::Tweens::DelayedCall(kWait, [this] { canMove_ = true; }).SetTarget(this);
  } else {
    canMove_ = false;
    gameObject()->SetActive(false);
  }
  transform().SetLocalScale({runLeft_ ? 1.0f : -1.0f, 1});
}
