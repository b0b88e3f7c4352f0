/*
 * Ties eight component classes to the string names under which ComponentRegistry knows them. The
 * single function only fills that registry, so it has to run before one of these names is looked
 * up, and a further run component needs its own line here.
 */
#include "run/RunComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "run/AnimationControl.h"
#include "run/ButtonClone.h"
#include "run/ButtonController.h"
#include "run/ButtonUseItem.h"
#include "run/InputManager.h"
#include "run/OffscreenMarker.h"
#include "run/PlayerController.h"
#include "run/PortraitNotice.h"

void RegisterRunComponents() {
  vp::ComponentRegistry::Register<PlayerController>("PlayerController");
  vp::ComponentRegistry::Register<InputManager>("InputManager");
  vp::ComponentRegistry::Register<ButtonController>("ButtonController");
  vp::ComponentRegistry::Register<ButtonClone>("ButtonClone");
  vp::ComponentRegistry::Register<ButtonUseItem>("ButtonUseItem");
  vp::ComponentRegistry::Register<AnimationControl>("AnimationControl");
  vp::ComponentRegistry::Register<OffscreenMarker>("OffscreenMarker");
  vp::ComponentRegistry::Register<PortraitNotice>("PortraitNotice");
}
