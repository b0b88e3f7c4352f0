#pragma once
// The one way from a scene to the next, shared by the menus' LoadingSceneManager and the play
// scene's RunExit: the scene being left goes into Modules::oldScene, the time scale goes back to
// 1 (a paused run or an end screen froze it), then the target loads.
#include <optional>
#include <string>

class SceneSwitch {
 public:
  // Whether this build ships the scene file.
  static bool Ships(const std::string& scene);
  // Records the scene being left (`oldScene` none: the active one) and restores the time scale.
  static void Leave(std::optional<std::string> oldScene = std::nullopt);
  // Loads `scene`; one that is not in this build is logged and nothing changes (false).
  static bool Load(const std::string& scene);
  // Leave() then Load().
  static bool To(const std::string& scene, std::optional<std::string> oldScene = std::nullopt);
};
