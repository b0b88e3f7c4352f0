/*
 * Builds the one object that carries the app-wide managers and registers component types under the
 * names scene data uses. Both functions are start-up steps; the first can be called again, the
 * second simply registers its list each time it runs.
 */
#include "core/PersistentManagers.h"

#include "core/DataManager.h"
#include "core/LabelLanguages.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "services/AdMobManager.h"
#include "services/AdModBanner.h"
#include "services/ButOpenNativeAd.h"
#include "services/FacebookController.h"
#include "services/FirebaseManager.h"
#include "services/GoogleSeviceManager.h"
#include "services/ProductButton.h"
#include "services/Purchaser.h"
#include "services/ServicesComponents.h"
#include "services/TopScorePanel.h"

DataManager* InstallPersistentManagers() {
  // The existing instance ends the call here, so no second manager object is created.
  if (DataManager::Instance) return DataManager::Instance;
  vp::Engine& engine = vp::Engine::Get();
  vp::GameObject* go = engine.CreateGameObject("PersistentManagers");
  // Marked before the managers are added, so the object already outlasts scene loads when they
  // join it.
  engine.DontDestroyOnLoad(go);
  go->AddComponent<FirebaseManager>();
  go->AddComponent<FacebookController>();
  go->AddComponent<GoogleSeviceManager>();
  DataManager* dm = go->AddComponent<DataManager>();
  go->AddComponent<AdMobManager>();
  go->AddComponent<Purchaser>();
  return dm;
}

// The strings are the names scene data looks up, so renaming a class must leave its string as it
// is.
void RegisterCoreComponents() {
  vp::ComponentRegistry::Register<DataManager>("DataManager");
  vp::ComponentRegistry::Register<FirebaseManager>("FirebaseManager");
  vp::ComponentRegistry::Register<FacebookController>("FacebookController");
  vp::ComponentRegistry::Register<TopScorePanel>("TopScorePanel");
  vp::ComponentRegistry::Register<AdModBanner>("AdModBanner");
  vp::ComponentRegistry::Register<ButOpenNativeAd>("ButOpenNativeAd");
  vp::ComponentRegistry::Register<ProductButton>("ProductButton");
  vp::ComponentRegistry::Register<LabelLanguages>("LabelLanguages");
  RegisterServicesComponents();
}
