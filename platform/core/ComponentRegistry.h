#pragma once
// Creates components by the type name that scene data uses.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace vp {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  template <class T>
  static void Register(const std::string& name) {
    Add(name, [] { return std::unique_ptr<Component>(new T()); });
  }
  static void Add(const std::string& name, Factory f);
  // Null (and nothing logged) for an unknown name; callers report it with their context.
  static std::unique_ptr<Component> Create(const std::string& name);
  static bool Has(const std::string& name);
  static std::vector<std::string> Names();
};

}  // namespace vp
