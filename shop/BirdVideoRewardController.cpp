/*
 * Flies an object between two end points and back, then hides it. Each OnEnable draws a side and a
 * speed and sets the first target, and Update then steps towards it every frame. Two flags form
 * the state machine: canMove_ stops movement during the wait, and canBack_ tells the first
 * arrival, which turns round, from the second, which deactivates the object.
 */
#include "shop/BirdVideoRewardController.h"

#include <cmath>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace {
// A UI object's local position is its anchored position; any other object's, its transform's.
vp::Vec2 LocalOf(const vp::GameObject* go) {
  if (auto* rt = go->GetComponent<vp::RectTransform>()) return rt->anchoredPosition;
  return go->transform().localPosition();
}
}  // namespace

void BirdVideoRewardController::Serialize(vp::Fields& f) {
  f("leftEnd", leftEnd)("rightEnd", rightEnd);
}

void BirdVideoRewardController::Awake() {
  Bird = this;
}

void BirdVideoRewardController::OnDestroy() {
  if (Bird == this) Bird = nullptr;
  // The delayed call captures this and is tagged with it, so killing by that tag keeps it from
  // running on a destroyed component.
  vp::Tweens::Kill(this);
}

vp::Vec2 BirdVideoRewardController::End(const vp::Handle<vp::GameObject>& end) const {
  return LocalOf(end ? end.Get() : gameObject());
}

vp::Vec2 BirdVideoRewardController::Position() const {
  return LocalOf(gameObject());
}

void BirdVideoRewardController::Place(vp::Vec2 p) {
  if (auto* rt = GetComponent<vp::RectTransform>())
    rt->anchoredPosition = p;
  else
    transform().SetLocalPosition(p);
}

void BirdVideoRewardController::OnEnable() {
  canBack_ = true;
  canMove_ = true;
  random_ = vp::Random::Range(0, 2);
  randomSpeed_ = vp::Random::Range(2.5f, 4.0f);
  target_ = random_ == 1 ? End(rightEnd) : End(leftEnd);
  Place(random_ == 1 ? End(leftEnd) : End(rightEnd));
  // True on the leg towards the right end, where the x scale is 1; the leg towards the left end
  // mirrors the object with -1.
  runLeft_ = random_ == 1;
}

void BirdVideoRewardController::Update() {
  if (!canMove_) return;
  vp::Vec2 p = Position();
  // Only x decides arrival, so the two ends must differ in x by at least 0.1 for a flight to
  // happen.
  if (std::fabs(p.x - target_.x) >= 0.1f) {
    // Per frame, whatever the frame time.
    const vp::Vec2 d{target_.x - p.x, target_.y - p.y};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // The cap of 1 prevents overshoot: at speed 3, a distance of 12 gives step 0.25, while a
    // distance of 2 gives 1 and lands exactly on the target.
    const float step = len > randomSpeed_ ? randomSpeed_ / len : 1;
    Place({p.x + d.x * step, p.y + d.y * step});
  } else if (canBack_) {
    canBack_ = false;
    canMove_ = false;
    Place(target_);
    target_ = (target_.x == End(rightEnd).x && target_.y == End(rightEnd).y) ? End(leftEnd) : End(rightEnd);
    runLeft_ = !runLeft_;
    vp::Tweens::DelayedCall(kWait, [this] { canMove_ = true; }).SetTarget(this);
  } else {
    canMove_ = false;
    gameObject()->SetActive(false);
  }
  transform().SetLocalScale({runLeft_ ? 1.0f : -1.0f, 1});
}
