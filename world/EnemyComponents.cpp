/*
 * Binds component classes to string keys; changing a key breaks data that uses it.
 */
#include "world/EnemyComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "world/BotController.h"
#include "world/Enemy.h"

void RegisterEnemyComponents() {
  vp::ComponentRegistry::Register<Enemy>("Enemy");
  vp::ComponentRegistry::Register<BotController>("BotController");
}
