/*
 * Changes scenes in two steps, Leave for the state shared between scenes and Load for the scene
 * itself.
 */
#include "core/SceneSwitch.h"

#include "core/Modules.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"

bool SceneSwitch::Ships(const std::string& scene) {
  return !scene.empty() && vp::Resources::Exists("Scenes/" + scene);
}

void SceneSwitch::Leave(std::optional<std::string> oldScene) {
  vp::Engine& engine = vp::Engine::Get();
  // A name passed in wins, even an empty one; with no active scene the recorded name is empty.
  if (!oldScene) oldScene = engine.activeScene() ? engine.activeScene()->name() : std::string();
  Modules::oldScene = *oldScene;
  vp::Time::SetTimeScale(1);
}

bool SceneSwitch::Load(const std::string& scene) {
  if (!Ships(scene)) {
    vp::Log::Error("scene \"", scene, "\" is not in this build; staying on this screen");
    return false;
  }
  vp::Engine::Get().LoadScene(scene);
  return true;
}

bool SceneSwitch::To(const std::string& scene, std::optional<std::string> oldScene) {
  // Leave runs first, so its changes stand even when Load refuses.
  Leave(std::move(oldScene));
  return Load(scene);
}
