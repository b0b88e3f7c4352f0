/*
 * Deactivates its own object, either by a direct call or through a message.
 */
#include "world/ambient/DisableMe.h"

#include "platform/core/GameObject.h"

void DisableMe::Awake() {
  Listen("DiasableMeNow", [this](const vp::MessageArg&) { DiasableMeNow(); });
}

void DisableMe::DiasableMeNow() {
  if (gameObject()) gameObject()->SetActive(false);
}
