#pragma once
// Builds objects from scene and prefab data (JSON under assets/Scenes and assets/Prefabs).
//
// Object node: {"id", "name", "tag", "layer" (name or number), "active", "position": [x,y],
//   "rotation": degrees, "scale": [x,y], "prefab": "Name", "components": [{"type": "T",
//   "enabled": true, ...fields}], "children": [nodes]}
// A node with "prefab" starts from that prefab's root node: its own keys override, its
// components merge into the prefab's first component of the same type (or are added), and its
// children are appended. "@id" references resolve among the ids of the scene (or of the prefab
// instance first, then the scene).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Json.h"
#include "platform/core/Math.h"

namespace vp {

class Scene;
class GameObject;
class Transform;

class SceneLoader {
 public:
  // Reads "Scenes/<name>"; logs and returns null when missing or malformed.
  static std::shared_ptr<const Json> LoadSceneData(const std::string& name);
  // Reads "Prefabs/<name>" (cached).
  static std::shared_ptr<const Json> LoadPrefabData(const std::string& name);
  static void ClearCache();

  // Builds every object of scene data into `scene`; returns the problems found (also logged).
  static std::vector<std::string> Build(const Json& data, Scene& scene, const std::string& where = "");
  // Builds one object node (prefab references resolved) under `parent` (or as a root of the
  // active scene). Null when the node cannot be built at all.
  static GameObject* BuildObject(const Json& node, Transform* parent, const std::string& where,
                                 std::vector<std::string>* problems = nullptr);
  // The node with its prefab chain merged in (for tools that inspect content).
  static std::shared_ptr<const Json> Resolve(const Json& node, const std::string& where,
                                             std::vector<std::string>* problems = nullptr);
};

// Instantiation, as the game calls it.
GameObject* Instantiate(const PrefabRef& prefab, Vec2 position, float rotation = 0,
                        Transform* parent = nullptr);
GameObject* Instantiate(const PrefabRef& prefab, Transform* parent = nullptr);
// A new copy of `original` as its data made it (objects made in code copy name, tag, layer only).
GameObject* Instantiate(GameObject* original, Vec2 position, float rotation = 0, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);

}  // namespace vp
