#include "run/CameraFollow.h"

#include "core/SencesName.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "run/GroundController.h"
#include "run/PlayerController.h"

CameraFollow* CameraFollow::Instance = nullptr;

void CameraFollow::Awake() {
  if (!Instance) Instance = this;
}

void CameraFollow::OnDestroy() {
  if (Instance == this) Instance = nullptr;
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
}

bool CameraFollow::InTutorial() const {
  vp::Scene* s = gameObject()->scene();
  return s && s->name() == SencesName::Tutorial;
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
    return pc->transform().position().x + offset.x + lead;
  }
  if (InTutorial()) return x;
  GroundController* g = GroundController::Instance;
  if (g && g->endGround) return g->endGround->transform().position().x + finishOffset;
  return x;
}

void CameraFollow::FixedUpdate() {
  PlayerController* pc = PlayerController::Instance;
  if (!pc) return;
  float smooth = pc->isCompleted ? finishSmoothTime : smoothTime;
  vp::Vec2 p = transform().position();
  float target = TargetX();
  p.x = vp::Mathf::SmoothDamp(p.x, target, velocity_, smooth, vp::Time::fixedDeltaTime());
  transform().SetPosition(p);
  UpdateView();
}
