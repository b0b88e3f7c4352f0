#pragma once
// Leaving a run for another scene. Every switch starts at normal speed. Scenes this build does
// not ship yet fall back to what a player would expect from the button: the loading scene
// starts the run again, the chapter screen moves on to the newest open level, the menu and the
// shop start the same kind of run again.
#include <string>

class RunExit {
 public:
  static void ToScene(const std::string& scene);
  // The same level or a new endless run ("Loading" loads "Play").
  static void Replay();
  static void ToChapter();
  static void ToMenu();
  // The shop on `Upgrade_Object`, coming back to the chapter screen.
  static void ToShop();
  // The scene name a switch to `scene` lands on in this build.
  static std::string Resolve(const std::string& scene);
};
