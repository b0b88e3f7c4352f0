#pragma once

// Names of the game's scenes, as the scene files are named.
class SencesName {
 public:
  static constexpr const char* Boot = "Boot";
  static constexpr const char* Menu = "Menu";
  static constexpr const char* Loading = "Loading";
  static constexpr const char* Chapter = "Chapter";
  static constexpr const char* Tutorial = "Tutorial";
  static constexpr const char* Play = "Play";
  static constexpr const char* Shop = "Shop";
  static constexpr const char* Achivement = "Achievement";
};
