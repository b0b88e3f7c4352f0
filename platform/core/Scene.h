#pragma once
#include <string>
#include <vector>

namespace vp {

class GameObject;

// A loaded scene: its name and its root objects in order. Objects are owned by the engine.
class Scene {
 public:
  Scene(int handle, std::string name) : handle_(handle), name_(std::move(name)) {}
  int handle() const { return handle_; }
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<GameObject*>& rootObjects() const { return roots_; }
  // First object (depth first, roots in order) with this name.
  GameObject* Find(const std::string& name) const;

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  int handle_;
  std::string name_;
  bool loaded_ = false;
  std::vector<GameObject*> roots_;
};

}  // namespace vp
