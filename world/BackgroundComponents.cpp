/*
 * Binds the background component types to their registry names. Each string has to stay as data
 * spells it, "BGPrallax" and "BackgroundSellect" included.
 */
#include "world/BackgroundComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "world/background/BGPrallax.h"
#include "world/background/BackRepeating.h"
#include "world/background/BackgroundController.h"
#include "world/background/BackgroundMoveScript.h"
#include "world/background/BackgroundSellect.h"
#include "world/background/LoadingSetMap.h"

namespace {
// Registers T only when the name is still free, so calling the registration twice changes nothing.
template <class T>
void Add(const char* name) {
  if (!vp::ComponentRegistry::Has(name)) vp::ComponentRegistry::Register<T>(name);
}
}  // namespace

void RegisterBackgroundComponents() {
  Add<BackgroundSellect>("BackgroundSellect");
  Add<BGPrallax>("BGPrallax");
  Add<BackRepeating>("BackRepeating");
  Add<BackgroundController>("BackgroundController");
  Add<BackgroundMoveScript>("BackgroundMoveScript");
  Add<LoadingSetMap>("LoadingSetMap");
}
