/*
 * Ties two type names to their component classes, so loaded data can name them.
 */
#include "world/ItemComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "world/Item.h"
#include "world/UpdateBanana.h"

void RegisterItemComponents() {
  vp::ComponentRegistry::Register<Item>("Item");
  vp::ComponentRegistry::Register<UpdateBanana>("UpdateBanana");
}
