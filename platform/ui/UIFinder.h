#pragma once
// Finds UI elements by name for scripted input: `click BtnStartGame` in an input script, or a
// path of names ("BoxPause/BtnResume") matched against the end of the element's object path
// when names repeat. Only active, interactable elements that would take a press at their
// centre count; anything else is explained (missing, hidden, disabled, covered, ambiguous)
// together with the clickable names that do exist.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace vp {

class GameObject;

class UIFinder {
 public:
  struct Result {
    GameObject* element = nullptr;  // null when not clickable; `problem` says why
    Vec2 centre;                    // screen pixels, origin bottom-left
    std::string problem;
  };

  static Result FindClickable(const std::string& nameOrPath);
  // Names from the scene root down, joined by "/".
  static std::string PathOf(const GameObject* go);
  // Whether `path` (as PathOf gives it) ends with the names of `spec` ("A/B/C").
  static bool PathMatches(const std::string& path, const std::string& spec);
  // Active, enabled, interactable elements that take the pointer, in no particular order.
  static std::vector<GameObject*> ClickableElements();
  // Makes input scripts' `click` lines use this finder.
  static void InstallClickLookup();
};

}  // namespace vp
