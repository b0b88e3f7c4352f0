/*
 * Searches a scene's object tree by exact name. Each object is tested before its children, so a
 * parent wins over a descendant of the same name.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace vp {

static GameObject* FindIn(GameObject* g, const std::string& name) {
  if (g->name() == name) return g;
  for (Transform* c : g->transform().children())
    if (GameObject* f = FindIn(c->gameObject(), name)) return f;
  return nullptr;
}

GameObject* Scene::Find(const std::string& name) const {
  for (GameObject* r : roots_)
    if (GameObject* f = FindIn(r, name)) return f;
  return nullptr;
}

}  // namespace vp
