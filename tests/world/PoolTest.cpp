// The object pool on small worlds: reuse of released copies (reset to the asked place), growth
// while every copy is shown, the active lists and counts, one pool per app across scene changes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "world/AmbientComponents.h"
#include "world/CSCObjectPool.h"

namespace {

// Gives each test a fresh engine and a temporary asset root holding one small scene to change to.
// Tests make a pool and hidden templates, then check which copy a request returns and how many are
// shown.
class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's files. Tests
    // within one process share the path, so TearDown has to clear it.
    dir_ = std::filesystem::temp_directory_path() / ("vp-pool-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "Scenes");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a test loads the scene.
    std::ofstream(dir_ / "Scenes" / "PoolNext.json") << R"({"version": 1, "objects": [{"name": "Other"}]})";
    vp::Paths::SetAssetRoots({dir_, VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
    // The cache is not tied to a fixture, so a scene read by an earlier test must not answer for
    // the new roots.
    vp::SceneLoader::ClearCache();
    // SetUp runs for every test, but the component types are registered once per process.
    static bool registered = false;
    if (!registered) {
      vp::RegisterPhysicsComponents();
      vp::RegisterRenderComponents();
      RegisterAmbientComponents();
      registered = true;
    }
    scope_ = std::make_unique<vp::EngineScope>();
  }
  void TearDown() override {
    // The engine ends before its asset directory is deleted, so nothing is still running on those
    // files.
    scope_.reset();
    std::filesystem::remove_all(dir_);
  }

  CSCObjectPool* MakePool(const std::string& name = "Pool") {
    vp::GameObject* go = vp::Engine::Get().CreateGameObject(name);
    return go->AddComponent<CSCObjectPool>();
  }
  // The template is hidden, so a shown copy proves that the pool switched it on. The tag lets a
  // test see that a copy carries the template's settings.
  vp::GameObject* Template(const std::string& name) {
    vp::GameObject* t = vp::Engine::Get().CreateGameObject(name);
    t->SetTag("Effect");
    t->SetActive(false);
    return t;
  }

  std::filesystem::path dir_;
  std::unique_ptr<vp::EngineScope> scope_;
};

TEST_F(PoolTest, SecondRequestWhileShownGrowsAndReleasedCopyComesBackReset) {
  CSCObjectPool* pool = MakePool();
  ASSERT_EQ(CSCObjectPool::Instance, pool);
  vp::GameObject* tmpl = Template("Spark");

  vp::GameObject* a = pool->GetPooledObject(tmpl, {1, 2}, 30);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, tmpl);
  EXPECT_EQ(a->tag(), "Effect");
  EXPECT_EQ(a->transform().parent(), &pool->transform());
  vp::GameObject* b = pool->GetPooledObject(tmpl, {3, 4}, 0);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b) << "a shown copy must not be handed out twice";
  EXPECT_EQ(pool->GetActivePooledList(tmpl).size(), 2u);

  pool->ReleasePooledObject(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool->GetActivePooledList(tmpl).size(), 1u);
  // Moves the hidden copy away, so a request that failed to place it again would show 99 instead
  // of -5 and 6.
  a->transform().SetLocalPosition({99, 99});

  vp::GameObject* c = pool->GetPooledObject(tmpl, {-5, 6}, 45);
  EXPECT_EQ(c, a) << "the released copy is reused";
  EXPECT_TRUE(c->activeSelf());
  EXPECT_FLOAT_EQ(c->transform().localPosition().x, -5);
  EXPECT_FLOAT_EQ(c->transform().localPosition().y, 6);
  EXPECT_FLOAT_EQ(c->transform().localRotation(), 45);
  // Shown now are b and the reused a.
  EXPECT_EQ(pool->GetActiveBulletsCount(), 2);

  // forceInstantiate makes a new copy even though one is free.
  pool->ReleasePooledObject(b);
  vp::GameObject* d = pool->GetPooledObject(tmpl, {}, 0, true);
  // The count alone cannot tell the cases apart: a reused b would also make two, so the pointers
  // are compared.
  EXPECT_NE(d, b);
  EXPECT_EQ(pool->GetActiveBulletsCount(), 2);
}

TEST_F(PoolTest, ActiveListsAreKeptPerTemplateAndNoneForUnknownOrEmpty) {
  CSCObjectPool* pool = MakePool();
  vp::GameObject* spark = Template("Spark");
  vp::GameObject* smoke = Template("Smoke");
  EXPECT_TRUE(pool->GetActivePooledList(spark).empty()) << "no list yet";
  // The cast selects the overload taking an object; the next line covers the prefab one with an
  // empty reference.
  EXPECT_EQ(pool->GetPooledObject(static_cast<vp::GameObject*>(nullptr), {}, 0), nullptr);
  EXPECT_EQ(pool->GetPooledObject(vp::PrefabRef{}, {}, 0), nullptr);

  vp::GameObject* s1 = pool->GetPooledObject(spark, {}, 0);
  pool->GetPooledObject(smoke, {}, 0);
  pool->GetPooledObject(smoke, {}, 0);
  EXPECT_EQ(pool->GetActivePooledList(spark).size(), 1u);
  EXPECT_EQ(pool->GetActivePooledList(smoke).size(), 2u);
  EXPECT_EQ(pool->GetActiveBulletsCount(), 3);

  pool->ReleasePooledObject(s1);
  EXPECT_TRUE(pool->GetActivePooledList(spark).empty()) << "a list with nothing shown counts as none";
  // A smoke request never hands out the free spark copy.
  EXPECT_NE(pool->GetPooledObject(smoke, {}, 0), s1);
}

TEST_F(PoolTest, DestroyedCopiesAreDroppedAndCreatePoolPrefills) {
  CSCObjectPool* pool = MakePool();
  vp::GameObject* tmpl = Template("Spark");
  pool->CreatePool(tmpl, 3);
  EXPECT_EQ(pool->GetActiveBulletsCount(), 0) << "prefilled copies start hidden";
  EXPECT_EQ(pool->transform().childCount(), 3);

  vp::GameObject* a = pool->GetPooledObject(tmpl, {}, 0);
  // The second argument destroys the copy instead of hiding it for reuse.
  pool->ReleasePooledObject(a, true);
  vp::Engine::Get().Step(0.01);  // destruction lands at the frame end
  vp::GameObject* b = pool->GetPooledObject(tmpl, {}, 0);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->activeSelf());
  // Three prefilled less one destroyed leaves two; making a new copy would have brought it back to
  // three.
  EXPECT_EQ(pool->transform().childCount(), 2) << "a prefilled copy was reused, not a new one made";
}

TEST_F(PoolTest, PrefabTemplatesFromTheInitialList) {
  // Holds back the pool's start-up until EndConstruction, so that initialPool is filled in before
  // the pool reads it.
  vp::Engine::Get().BeginConstruction();
  CSCObjectPool* pool = MakePool();
  pool->initialPool = {{vp::PrefabRef{"DemoCrate"}, 2}, {vp::PrefabRef{"NoSuchPrefab"}, 4}};
  vp::Engine::Get().EndConstruction();
  EXPECT_EQ(pool->transform().childCount(), 2) << "a template that cannot be copied stops its filling";

  // This reference is a new object, not the one in the list, so prefab templates have to be
  // matched by what they name. The child count staying at two shows a prefilled copy was used.
  vp::GameObject* crate = pool->GetPooledObject(vp::PrefabRef{"DemoCrate"}, {2, 0}, 0);
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->tag(), "Box");
  EXPECT_EQ(pool->transform().childCount(), 2);
  EXPECT_EQ(pool->GetActivePooledList(vp::PrefabRef{"DemoCrate"}).size(), 1u);
}

TEST_F(PoolTest, OnePoolSurvivesSceneChangesAndKeepsItsCopies) {
  CSCObjectPool* pool = MakePool();
  vp::GameObject* tmpl = Template("Spark");
  vp::GameObject* copy = pool->GetPooledObject(tmpl, {}, 0);
  pool->ReleasePooledObject(copy);
  // Handles turn false once their object is destroyed, where raw pointers would dangle after the
  // scene change.
  vp::Handle<vp::GameObject> copyHandle(copy), tmplHandle(tmpl);
  vp::Engine::Get().Step(0.01);

  ASSERT_NE(vp::Engine::Get().LoadSceneNow("PoolNext"), nullptr);
  vp::Engine::Get().Step(0.01);
  ASSERT_EQ(CSCObjectPool::Instance, pool) << "the pool outlives the scene";
  EXPECT_NE(vp::Engine::Get().Find("Other"), nullptr);

  // The next scene brings its own pool: it removes itself and the first stays.
  vp::Handle<CSCObjectPool> second(MakePool("Pool2"));
  vp::Engine::Get().Step(0.01);
  EXPECT_EQ(CSCObjectPool::Instance, pool);
  EXPECT_FALSE(second) << "the second pool removed itself";

  // The copy lives under the pool, so it outlives the scene too (its template did not).
  EXPECT_FALSE(tmplHandle);
  EXPECT_TRUE(copyHandle);

  // A template of the new scene gets a list of its own and is reused as before.
  vp::GameObject* fresh = Template("Spark2");
  vp::GameObject* a = pool->GetPooledObject(fresh, {}, 0);
  pool->ReleasePooledObject(a);
  EXPECT_EQ(pool->GetPooledObject(fresh, {}, 0), a);
  // Only a is shown: the copy of the old template still exists but stays hidden, so it does not
  // count.
  EXPECT_EQ(pool->GetActiveBulletsCount(), 1);
}

}  // namespace
