// An object set free of its parent becomes a root of its scene: it is found, and it goes with
// the scene when another scene replaces it. (A chasing enemy leaves its level piece this way.)
#include <gtest/gtest.h>

#include <algorithm>

#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"

namespace vp {
namespace {

TEST(DetachToRoot, AFreedChildJoinsItsScenesRootsAndLeavesWithTheScene) {
  coretest::RegisterTestComponents();
  SceneLoader::ClearCache();
  EngineScope scope(coretest::FixtureConfig());
  Engine& e = Engine::Get();
  ASSERT_NE(e.LoadSceneNow("Basic"), nullptr);
  GameObject* piece = e.CreateGameObject("Piece");
  GameObject* chaser = e.CreateGameObject("Chaser", &piece->transform());
  chaser->transform().SetParent(nullptr, true);
  Scene* scene = e.activeScene();
  const auto& roots = scene->rootObjects();
  EXPECT_NE(std::find(roots.begin(), roots.end(), chaser), roots.end());
  Handle<GameObject> freed(chaser);
  // Parented again it leaves the roots once more.
  chaser->transform().SetParent(&piece->transform(), true);
  EXPECT_EQ(std::find(roots.begin(), roots.end(), chaser), roots.end());
  chaser->transform().SetParent(nullptr, true);
  e.LoadScene("Second");
  e.Step(0.016);
  EXPECT_FALSE(freed) << "the freed object stayed behind in the next scene";
}

}  // namespace
}  // namespace vp
