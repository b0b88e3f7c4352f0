#include "run/CameraFollow.h"

#include "core/SencesName.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "run/GroundController.h"
#include "run/PlayerController.h"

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
  if (!pc->isCompleted) return pc->transform().position().x + offset.x;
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
}
