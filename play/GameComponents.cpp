/*
 * Gathers the registration calls of the engine layer and the game into one function, so a program
 * makes a single call before loading scenes. The engine groups register first, then the game's
 * groups, and repeated calls do nothing.
 */
#include "play/GameComponents.h"

#include "core/PersistentManagers.h"
#include "platform/audio/Audio.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/tween/TweenComponents.h"
#include "platform/ui/UIComponents.h"
#include "play/PlayComponents.h"
#include "run/RunComponents.h"
#include "shop/ShopComponents.h"
#include "world/AmbientComponents.h"
#include "world/BackgroundComponents.h"
#include "world/EnemyComponents.h"
#include "world/ItemComponents.h"
#include "world/ObstacleComponents.h"
#include "world/Sparepart.h"

void RegisterGameComponents() {
  static bool done = false;
  if (done) return;
  // Set before the calls below, so that a nested call would return at once. A new group of
  // components needs its call in this list: calling the function again does not run it a second
  // time.
  done = true;
  // Engine layer.
  vp::RegisterPhysicsComponents();
  vp::RegisterRenderComponents();
  vp::RegisterUIComponents();
  vp::RegisterAudioComponents();
  vp::RegisterSkeletonComponents();
  vp::RegisterTweenComponents();
  // Game.
  RegisterCoreComponents();
  RegisterRunComponents();
  RegisterPlayComponents();
  RegisterShopComponents();
  RegisterItemComponents();
  RegisterObstacleComponents();
  RegisterEnemyComponents();
  RegisterSparepartComponents();
  RegisterBackgroundComponents();
  RegisterAmbientComponents();
}
