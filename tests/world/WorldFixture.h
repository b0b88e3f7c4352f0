#pragma once
// Set-up shared by the world tests that build actors from their prefabs.
#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/tween/TweenComponents.h"
#include "platform/ui/UIComponents.h"
#include "run/RunComponents.h"

namespace worldtest {

// The engine's and the run's components by their data names (once per process).
inline void RegisterEngineAndRunComponents() {
  static bool registered = false;
  if (registered) return;
  vp::RegisterPhysicsComponents();
  vp::RegisterRenderComponents();
  vp::RegisterUIComponents();
  vp::RegisterAudioComponents();
  vp::RegisterSkeletonComponents();
  vp::RegisterTweenComponents();
  RegisterRunComponents();
  registered = true;
}

// The monkey's test skeleton lives with the run tests; then the real content.
inline void UseRunFixtureAssets() {
  vp::Paths::SetAssetRoots(
      {std::string(VP_TEST_FIXTURES) + "/../run/fixtures", VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
  vp::SceneLoader::ClearCache();
}

}  // namespace worldtest
