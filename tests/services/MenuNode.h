#pragma once
// Builds one object of the menu scene as it ships (its children, components and references), under
// a canvas of its own, for tests of a single screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/Canvas.h"

inline vp::GameObject* BuildMenuNode(const std::string& name) {
  auto data = vp::SceneLoader::LoadSceneData("Menu");
  if (!data) return nullptr;
  const vp::Json* found = nullptr;
  std::function<void(const vp::Json&)> walk = [&](const vp::Json& nodes) {
    for (const auto& n : nodes) {
      if (found) return;
      if (n.value("name", std::string()) == name) {
        found = &n;
        return;
      }
      if (n.contains("children")) walk(n["children"]);
    }
  };
  walk((*data)["objects"]);
  if (!found) return nullptr;
  vp::GameObject* canvas = vp::Engine::Get().CreateGameObject("Canvas");
  canvas->AddComponent<vp::Canvas>();
  std::vector<std::string> problems;
  vp::GameObject* go = vp::SceneLoader::BuildObject(*found, &canvas->transform(), "Menu/" + name, &problems);
  for (const auto& p : problems) ADD_FAILURE() << name << ": " << p;
  return go;
}
