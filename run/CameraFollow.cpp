#include "run/CameraFollow.h"

#include <algorithm>

#include "core/SencesName.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "run/GroundController.h"
#include "run/PlayerController.h"

void CameraFollow::Awake() {
  if (!Instance.Claim(this)) return;
  if (const vp::Camera* cam = GetComponent<vp::Camera>()) baseSize_ = cam->orthographicSize;
  Frame();
}

void CameraFollow::OnDestroy() {
  Instance.Release(this);
}

void CameraFollow::UpdateView() {
  const vp::Camera* cam = GetComponent<vp::Camera>();
  if (!cam) return;
  vp::Rect r = cam->visibleWorldRect();
  viewLeft_ = r.x;
  viewRight_ = r.x + r.w;
  hasView_ = true;
}

void CameraFollow::Serialize(vp::Fields& f) {
  f("offset", offset)("smoothTime", smoothTime)("finishSmoothTime", finishSmoothTime)("finishOffset",
                                                                                      finishOffset);
  f("minViewWidth", minViewWidth)("groundFromBottom", groundFromBottom)("monkeyFromLeft", monkeyFromLeft);
}

bool CameraFollow::InTutorial() const {
  vp::Scene* s = gameObject()->scene();
  return s && s->name() == SencesName::Tutorial;
}

void CameraFollow::Frame() {
  vp::Camera* cam = GetComponent<vp::Camera>();
  if (!cam || baseSize_ <= 0) return;
  vp::Vec2 px = cam->pixelSize();
  float aspect = px.x / std::max(1.0f, px.y);
  float size = baseSize_;
  if (minViewWidth > 0 && aspect > 0) size = std::max(size, minViewWidth / (2 * aspect));
  cam->orthographicSize = size;
  if (groundFromBottom >= 0) {
    vp::Vec2 p = transform().position();
    p.y = size * (1 - 2 * groundFromBottom);
    transform().SetPosition(p);
  }
}

float CameraFollow::AheadOfMonkey() const {
  if (monkeyFromLeft <= 0) return offset.x;
  const vp::Camera* cam = GetComponent<vp::Camera>();
  return cam ? cam->halfExtents().x - monkeyFromLeft : offset.x;
}

float CameraFollow::TargetX() const {
  float x = transform().position().x;
  PlayerController* pc = PlayerController::Instance;
  if (!pc) return x;
  // A smoothed follow trails a steady runner by its speed times the smoothing time; leading by
  // as much keeps the camera `offset` ahead at any run speed, so the monkey holds its place on
  // screen in the levels (5-7 m/s) and in endless (9-12 m/s) alike.
  if (!pc->isCompleted) {
    const vp::Rigidbody2D* body = pc->rigid.Get();
    float lead = body ? body->velocity().x * smoothTime : 0;
    return pc->transform().position().x + AheadOfMonkey() + lead;
  }
  if (InTutorial()) return x;
  GroundController* g = GroundController::Instance;
  if (g && g->endGround) return g->endGround->transform().position().x + finishOffset;
  return x;
}

void CameraFollow::FixedUpdate() {
  PlayerController* pc = PlayerController::Instance;
  if (!pc) return;
  Frame();
  float smooth = pc->isCompleted ? finishSmoothTime : smoothTime;
  vp::Vec2 p = transform().position();
  float target = TargetX();
  if (pc->playerStates == PlayerStates::Idle && !pc->isCompleted) {
    // Standing before the run: on the mark at once, so the monkey does not seem to walk back.
    p.x = target;
    velocity_ = 0;
  } else {
    p.x = vp::Mathf::SmoothDamp(p.x, target, velocity_, smooth, vp::Time::fixedDeltaTime());
  }
  transform().SetPosition(p);
  UpdateView();
}

void CameraFollow::LateUpdate() {
  // The window may change shape while the game stands still (paused: no physics steps).
  Frame();
  PlayerController* pc = PlayerController::Instance;
  if (pc && pc->playerStates == PlayerStates::Idle && !pc->isCompleted) {
    vp::Vec2 p = transform().position();
    p.x = TargetX();
    velocity_ = 0;
    transform().SetPosition(p);
    UpdateView();
  }
}
