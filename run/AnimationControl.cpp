#include "run/AnimationControl.h"

#include <algorithm>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/RoutineSystem.h"
#include "run/CameraFollow.h"
#include "run/PlayerController.h"

void AnimationControl::Serialize(vp::Fields& f) {
  f("isPlayer", isPlayer)("skeletonAnimation", skeletonAnimation)("switchOnAhead", switchOnAhead)(
      "switchOffBehind", switchOffBehind);
}

void AnimationControl::Awake() {
  if (!skeletonAnimation) {
    if (auto* s = gameObject()->GetComponentInChildren<vp::SkeletonAnimation>(true)) skeletonAnimation = s;
  }
}

void AnimationControl::Start() {
  if (!isPlayer && skeletonAnimation) SetSkeletonOn(false);
}

bool AnimationControl::skeletonOn() const {
  vp::SkeletonAnimation* s = skeletonAnimation.Get();
  if (!s) return false;
  return s->gameObject()->activeInHierarchy() && s->enabled();
}

void AnimationControl::SetSkeletonOn(bool on) {
  vp::SkeletonAnimation* s = skeletonAnimation.Get();
  if (!s) return;
  // A skeleton on our own object is switched by its component: deactivating the object would
  // stop this component too, and nothing would switch it back on.
  if (s->gameObject() == gameObject())
    s->SetEnabled(on);
  else
    s->gameObject()->SetActive(on);
}

void AnimationControl::FixedUpdate() {
  if (isPlayer || !skeletonAnimation) return;
  PlayerController* player = PlayerController::Instance;
  if (!player) return;
  float monkeyX = player->transform().position().x;
  float dx = transform().position().x - monkeyX;
  // The window never ends inside the picture: a view wider than it reaches (the camera leads the
  // monkey, wide screens show more) widens it, so no actor pops in or out in sight.
  float on = switchOnAhead, off = switchOffBehind;
  if (const CameraFollow* cam = CameraFollow::Instance; cam && cam->hasView()) {
    on = std::max(on, cam->viewRight() - monkeyX + kViewMargin);
    off = std::min(off, cam->viewLeft() - monkeyX - kViewMargin);
  }
  if (dx <= on && !skeletonOn()) SetSkeletonOn(true);
  if (dx <= off && skeletonOn()) SetSkeletonOn(false);
}

bool AnimationControl::hasPendingEnd() const {
  return endCall_.IsRunning();
}

float AnimationControl::Play(const std::string& Name, bool loop, float speed, std::function<void()> action) {
  vp::SkeletonAnimation* s = skeletonAnimation.Get();
  if (!s || !skeletonOn() || Name == currentAnimation) return 0;
  vp::AnimationState* state = s->state();
  if (!state) return 0;
  currentAnimation = Name;
  bool started = s->SetAnimation(Name, loop);
  float length = 0;
  if (started) {
    vp::TrackEntry* track = state->current();
    if (track) {
      track->timeScale = speed;
      if (speed > 0) length = track->duration() / speed;
    }
    vp::Trace::Event("animation",
                     {{"object", gameObject()->name()}, {"name", Name}, {"loop", loop}, {"speed", speed}});
  }
  if (action) {
    endCall_.Stop();
    // The length is divided by the speed once more: at speed 1.5 the call comes after
    // duration / 2.25. Callers are tuned to this timing. A missing animation calls back at once
    // so that an actor waiting on it still goes on.
    float wait = speed > 0 ? length / speed : 0;
    endCall_ = DelayAction(wait, std::move(action));
  }
  return length;
}

vp::RoutineHandle AnimationControl::DelayAction(float time, std::function<void()> action) {
  return vp::StartRoutine(this, [time, action = std::move(action)]() -> vp::Routine {
    co_await vp::WaitForSeconds(time);
    if (action) action();
  });
}
