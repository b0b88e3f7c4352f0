#pragma once
// The one scene switch every screen uses: remembers the scene being left in Modules::oldScene,
// sets the time scale back to 1 (the play scene may have frozen it) and loads the target.
#include <optional>
#include <string>

#include "core/Enums.h"

class LoadingSceneManager {
 public:
  static inline LoadingSceneManager* Instance = nullptr;  // kept for symmetry; nobody reads it

  // `oldscene` none: the active scene's name. Achivement (and anything without a scene) only
  // records and resets the time scale.
  static void LoadingScene(SCENE_TYPE loadScene, std::optional<std::string> oldscene = std::nullopt);
  // Opens the shop on tab `type`, coming back to the active scene.
  static void LoadingShopFromAddCoin(PAGE_SHOP type);
  // The scene file `type` loads ("" for Achivement).
  static std::string SceneName(SCENE_TYPE type);
  // Whether the build ships that scene (the shop comes with its own screens).
  static bool HasScene(SCENE_TYPE type);
  // Straight to a scene by name (the loading screen's own load, the shop's way back).
  static void LoadByName(const std::string& name);
};
