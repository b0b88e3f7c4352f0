/*
 * Edits the platform effector's collider mask so that the monkey's layers are out of it while the
 * monkey flies, surfs or swings, and back in afterwards. LateUpdate compares the monkey's state
 * with wasEnable and touches the mask only when the two differ.
 */
#include "run/EffectorPassThrough.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/PlatformEffector2D.h"
#include "run/PlayerController.h"

namespace {
unsigned Bit(const char* name) {
  int layer = vp::Layers::NameToLayer(name);
  // An index outside 0 to 31 gives an empty mask, because shifting a 32-bit value that far is
  // undefined.
  return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

bool MonkeyPassesThrough() {
  PlayerController* p = PlayerController::Instance;
  if (!p) return false;
  return p->usingFlyingCarpet || p->usingBird || p->usingJetpack || p->usingVines ||
         p->playerStates == PlayerStates::Surf;
}
}  // namespace

unsigned EffectorPassThrough::FlyingLayers() {
  return Bit("Player") | Bit("Skateboard") | Bit("Transform");
}

void EffectorPassThrough::Serialize(vp::Fields& f) {
  f("wasEnable", wasEnable)("resetMask", resetMask);
}

void EffectorPassThrough::Awake() {
  effector_ = GetComponent<vp::PlatformEffector2D>();
  // Vines hang through platforms.
  if (effector_) effector_->colliderMask.value &= ~Bit("Vines");
  wasEnable = false;
}

void EffectorPassThrough::LateUpdate() {
  if (!resetMask || !effector_) return;
  bool through = MonkeyPassesThrough();
  if (through && !wasEnable) {
    effector_->colliderMask.value &= ~FlyingLayers();
    wasEnable = true;
  } else if (!through && wasEnable) {
    effector_->colliderMask.value |= FlyingLayers();
    wasEnable = false;
  }
}
