/*
 * Deactivates the object held in obj by call or message; an empty handle does nothing.
 */
#include "world/ambient/DisableObject.h"

#include "platform/core/Fields.h"

void DisableObject::Serialize(vp::Fields& f) {
  f("obj", obj);
}

void DisableObject::Awake() {
  Listen("DisableObj", [this](const vp::MessageArg&) { DisableObj(); });
}

void DisableObject::DisableObj() {
  if (vp::GameObject* go = obj.Get()) go->SetActive(false);
}
