/*
 * Maps scene types to names and loads them only if the scene resource exists. LoadingScene records
 * the scene being left and resets the time scale before it can return early, then hands over to
 * LoadByName, which does neither itself.
 */
#include "menus/LoadingSceneManager.h"

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SencesName.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"

std::string LoadingSceneManager::SceneName(SCENE_TYPE type) {
  switch (type) {
    case SCENE_TYPE::Boot:
      return SencesName::Boot;
    case SCENE_TYPE::Menu:
      return SencesName::Menu;
    case SCENE_TYPE::Play:
      return SencesName::Play;
    case SCENE_TYPE::Shop:
      return SencesName::Shop;
    case SCENE_TYPE::Chapter:
      return SencesName::Chapter;
    case SCENE_TYPE::Loading:
      return SencesName::Loading;
    case SCENE_TYPE::Tutorial:
      return SencesName::Tutorial;
    default:
      // The empty name is the sign for "no scene", which HasScene and LoadingScene both test.
      return "";
  }
}

bool LoadingSceneManager::HasScene(SCENE_TYPE type) {
  const std::string name = SceneName(type);
  return !name.empty() && vp::Resources::Exists("Scenes/" + name);
}

void LoadingSceneManager::LoadByName(const std::string& name) {
  if (!vp::Resources::Exists("Scenes/" + name)) {
    // A failed load undoes nothing: the old scene name and time scale set by LoadingScene stay as
    // set.
    vp::Log::Error("scene \"", name, "\" is not in this build; staying on this screen");
    return;
  }
  vp::Engine::Get().LoadScene(name);
}

void LoadingSceneManager::LoadingScene(SCENE_TYPE loadScene, std::optional<std::string> oldscene) {
  vp::Engine& engine = vp::Engine::Get();
  if (!oldscene) oldscene = engine.activeScene() ? engine.activeScene()->name() : std::string();
  Modules::oldScene = *oldscene;
  vp::Time::SetTimeScale(1);
  const std::string name = SceneName(loadScene);
  if (name.empty()) return;
  LoadByName(name);
}

void LoadingSceneManager::LoadingShopFromAddCoin(PAGE_SHOP type) {
  vp::Time::SetTimeScale(1);
  // Stored before the load, so the tab is known by the time the shop starts. Without a DataManager
  // the request is dropped.
  if (DataManager::Instance) DataManager::Instance->pageShopStart = type;
  LoadingScene(SCENE_TYPE::Shop);
}
