#pragma once
// Lists built from a template child (flags, mission rows, task rows, page dots): child 0 is the
// template, the copies follow it, each one step further along.
#include "platform/core/Math.h"

namespace vp {
class GameObject;
class Transform;
}  // namespace vp

class TemplateList {
 public:
  // Takes every child from `first` on out of `parent` now and destroys it at the end of the frame.
  static void RemoveFrom(vp::Transform& parent, int first);
  // A copy of `templ` under its parent, `index` steps of `step` (canvas units) from it.
  static vp::GameObject* Copy(vp::GameObject* templ, int index, vp::Vec2 step);
};
