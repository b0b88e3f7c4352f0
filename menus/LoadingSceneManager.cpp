#include "menus/LoadingSceneManager.h"

#include <utility>

#include "core/DataManager.h"
#include "core/SceneSwitch.h"
#include "core/SencesName.h"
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
      return "";
  }
}

bool LoadingSceneManager::HasScene(SCENE_TYPE type) {
  return SceneSwitch::Ships(SceneName(type));
}

void LoadingSceneManager::LoadByName(const std::string& name) {
  SceneSwitch::Load(name);
}

void LoadingSceneManager::LoadingScene(SCENE_TYPE loadScene, std::optional<std::string> oldscene) {
  SceneSwitch::Leave(std::move(oldscene));
  const std::string name = SceneName(loadScene);
  if (name.empty()) return;
  SceneSwitch::Load(name);
}

void LoadingSceneManager::LoadingShopFromAddCoin(PAGE_SHOP type) {
  vp::Time::SetTimeScale(1);
  if (DataManager::Instance) DataManager::Instance->pageShopStart = type;
  LoadingScene(SCENE_TYPE::Shop);
}
