/*
 * Pairs six component classes with the strings they are looked up by, so it has to run before
 * anything asks the registry for them.
 */
#include "services/ServicesComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "services/BoxConsent.h"
#include "services/BoxGameAchievements.h"
#include "services/BoxGameLeaderboard.h"
#include "services/BoxMoreGame.h"
#include "services/ButtonIconGame.h"
#include "services/GoogleSeviceManager.h"

void RegisterServicesComponents() {
  // The key is matched as text, so this spelling, "Sevice" included, must agree with the data that
  // uses it.
  vp::ComponentRegistry::Register<GoogleSeviceManager>("GoogleSeviceManager");
  vp::ComponentRegistry::Register<BoxConsent>("BoxConsent");
  vp::ComponentRegistry::Register<BoxGameAchievements>("BoxGameAchievements");
  vp::ComponentRegistry::Register<BoxGameLeaderboard>("BoxGameLeaderboard");
  vp::ComponentRegistry::Register<BoxMoreGame>("BoxMoreGame");
  vp::ComponentRegistry::Register<ButtonIconGame>("ButtonIconGame");
}
