#pragma once
// Leaving a run for another scene: the play scene's own entry to SceneSwitch (the menus use
// LoadingSceneManager for the same switch). Every switch starts at normal speed and records the
// scene left. Chapter, Menu and Loading ship; until the shop scene does, the shop buttons go to
// the chapter screen, the scene the shop would come back to, and say so in the log.
#include <string>

class RunExit {
 public:
  // `scene` when it ships; the shop's stand-in (the chapter) or, for another scene this build
  // lacks (the tutorial), the loading screen that starts this run again.
  static void ToScene(const std::string& scene);
  // The same level or a new endless run, through the loading screen.
  static void Replay();
  static void ToChapter();
  static void ToMenu();
  // The shop on `Upgrade_Object`, coming back to the chapter screen.
  static void ToShop();
  // The scene a switch to `scene` lands on in this build.
  static std::string Resolve(const std::string& scene);
};
