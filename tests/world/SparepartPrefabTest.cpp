// The ride and power-up objects the monkey carries: each prefab loads without errors, sits on
// its layer, carries the contact handler for its ride, finds its pictures, and has the children
// the monkey relies on (the shield's bubble, the pogo's landing puff).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SkeletonRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "world/Sparepart.h"

namespace {

// Instantiates the ride and power-up prefabs in a live engine and compares them with tables of
// expected values, first by their components and children, then by how many quads they add to a
// drawn frame. SetUp points asset lookup at the test content, registers the component types the
// first time it runs, and then opens a new EngineScope, which TearDown closes. The tables name
// prefabs and animations as the data does, so a rename there has to be made here too.
class SparepartPrefabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vp::Paths::SetAssetRoots({VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
    // Prefab data cached by an earlier test may have come from other roots, so the cache is
    // emptied after the roots change.
    vp::SceneLoader::ClearCache();
    // gtest makes a new fixture object for each test, so a member could not remember this; the
    // static keeps registration to one run per process.
    static bool registered = false;
    if (!registered) {
      vp::RegisterPhysicsComponents();
      vp::RegisterRenderComponents();
      vp::RegisterSkeletonComponents();
      RegisterSparepartComponents();
      registered = true;
    }
    scope_ = std::make_unique<vp::EngineScope>();
  }
  void TearDown() override { scope_.reset(); }
  std::unique_ptr<vp::EngineScope> scope_;
};

TEST_F(SparepartPrefabTest, EveryRideObjectLoadsWithItsLayerHandlerAndPictures) {
  // One row of expectations. trigger and solid say whether the prefab's own object has at least
  // one collider of that kind: RidePogo with None, false, true must have no Sparepart, no trigger
  // and a solid collider.
  struct Case {
    const char* prefab;
    const char* layer;
    ItemType handler;  // None: no contact handler
    bool trigger, solid;
  };
  const Case cases[] = {
      {"RideSkateboard", "Skateboard", ItemType::Skateboard, true, true},
      {"RideFlyingCarpet", "Transform", ItemType::FlyingCarpet, true, false},
      {"RideRhino", "Transform", ItemType::Rhino, true, true},
      {"RideBoar", "Transform", ItemType::Boar, true, true},
      {"RideShield", "Transform", ItemType::Protect, true, false},
      {"RideMagnet", "Transform", ItemType::Magnet, true, false},
      {"RidePogo", "Transform", ItemType::None, false, true},
      {"RideBird", "Transform", ItemType::None, false, false},
      {"RideParachute", "Default", ItemType::None, false, false},
      {"RideJetpack", "Default", ItemType::None, false, false},
      {"RideJetpackSurf", "Default", ItemType::None, false, false},
  };
  vp::Engine::Get().BeginConstruction();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefab);
    ASSERT_NE(vp::SceneLoader::LoadPrefabData(c.prefab), nullptr);
    vp::GameObject* go = vp::Instantiate(vp::PrefabRef{c.prefab}, vp::Vec2{0, 0});
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->layer(), vp::Layers::NameToLayer(c.layer));
    auto* part = go->GetComponent<Sparepart>();
    if (c.handler == ItemType::None) {
      EXPECT_EQ(part, nullptr);
    } else {
      ASSERT_NE(part, nullptr);
      EXPECT_EQ(part->itemType, c.handler);
    }
    // The conditional below picks which flag to set, so two colliders of one kind count like one,
    // and an object without colliders leaves both false.
    bool trigger = false, solid = false;
    for (vp::Collider2D* col : go->GetComponents<vp::Collider2D>())
      (col->isTrigger() ? trigger : solid) = true;
    EXPECT_EQ(trigger, c.trigger);
    EXPECT_EQ(solid, c.solid);
    auto sprites = go->GetComponentsInChildren<vp::SpriteRenderer>(true);
    auto skeletons = go->GetComponentsInChildren<vp::SkeletonAnimation>(true);
    // A ride may be drawn by sprites or by a skeleton alone; it fails here if it has neither,
    // since the loops below would then check nothing.
    ASSERT_FALSE(sprites.empty() && skeletons.empty());
    for (vp::SpriteRenderer* s : sprites) {
      vp::Vec2 size = s->drawSize();
      EXPECT_GT(size.x * size.y, 0) << s->gameObject()->name() << " finds no picture";
    }
    for (vp::SkeletonAnimation* s : skeletons)
      EXPECT_NE(s->skeleton(), nullptr) << s->gameObject()->name() << " finds no skeleton";
  }
  vp::Engine::Get().EndConstruction();
}

// Both children are found by position, so their order in the prefab matters: a child put ahead of
// the bubble or the puff breaks this.
TEST_F(SparepartPrefabTest, TheShieldsFirstChildIsItsBubbleAndThePogosIsAHiddenPuff) {
  vp::Engine::Get().BeginConstruction();
  vp::GameObject* shield = vp::Instantiate(vp::PrefabRef{"RideShield"}, vp::Vec2{0, 0});
  vp::GameObject* pogo = vp::Instantiate(vp::PrefabRef{"RidePogo"}, vp::Vec2{0, 0});
  vp::Engine::Get().EndConstruction();
  ASSERT_TRUE(shield && pogo);
  ASSERT_FALSE(shield->transform().children().empty());
  vp::GameObject* bubble = shield->transform().children().front()->gameObject();
  EXPECT_EQ(bubble->name(), "Bubble");
  EXPECT_NE(bubble->GetComponent<vp::SpriteRenderer>(), nullptr);
  EXPECT_TRUE(shield->CompareTag("Protect")) << "bushes know the shield by its tag";
  ASSERT_GE(pogo->transform().children().size(), 2u);
  EXPECT_FALSE(pogo->transform().children().front()->gameObject()->activeSelf());
}

}  // namespace

namespace {

// Each ride on the monkey in its riding pose draws both; VP_KEEP_SHOTS keeps one picture per ride.
TEST_F(SparepartPrefabTest, EachRideDrawsOnTheMonkeyInItsPose) {
  // Pairs a ride with the animation the monkey plays while it is shown. The shield and the magnet
  // use the plain run.
  struct Case {
    const char* prefab;
    const char* animation;
  };
  const Case cases[] = {
      {"RideSkateboard", "windsurfing"},
      {"RideFlyingCarpet", "flying_carpet"},
      {"RideRhino", "monkey_riding"},
      {"RideBoar", "monkey_riding"},
      {"RidePogo", "pogo stick"},
      {"RideBird", "monkey_riding_bird"},
      {"RideParachute", "fly"},
      {"RideJetpack", "jetpack"},
      {"RideShield", "run"},
      {"RideMagnet", "run"},
  };
  static bool registered = false;
  if (!registered) {
    vp::RegisterSkeletonComponents();
    registered = true;
  }
  vp::Engine& engine = vp::Engine::Get();
  engine.BeginConstruction();
  auto* cam = engine.CreateGameObject("Camera")->AddComponent<vp::Camera>();
  cam->orthographicSize = 2.2f;
  cam->backgroundColor = {0.66f, 0.89f, 0.84f, 1};
  cam->transform().SetPosition({0, 0.9f});
  vp::GameObject* monkey = engine.CreateGameObject("Monkey");
  vp::GameObject* art = engine.CreateGameObject("Art", &monkey->transform());
  // The scale sits on the art child, so it enlarges the monkey's skeleton and not the rides, which
  // are parented to the monkey itself.
  art->transform().SetLocalScale({1.3f, 1.3f});
  auto* skeleton = art->AddComponent<vp::SkeletonAnimation>();
  skeleton->skeletonDataName = "Monkey";
  art->AddComponent<vp::SkeletonRenderer>()->sortingOrder = 2;
  std::vector<vp::GameObject*> rides;
  for (const Case& c : cases) {
    vp::GameObject* ride = vp::Instantiate(vp::PrefabRef{c.prefab}, &monkey->transform());
    ASSERT_NE(ride, nullptr) << c.prefab;
    rides.push_back(ride);
  }
  engine.EndConstruction();
  auto* rs = engine.System<vp::RenderSystem>();
  rs->SetResolution(480, 480);
  auto file = std::filesystem::temp_directory_path() / "vp-ride-on-monkey.png";
  int alone = 0;
  {
    // With the rides hidden, the frame gives the monkey's own quad count, the baseline for the
    // comparisons below.
    for (vp::GameObject* r : rides) r->SetActive(false);
    engine.Step(0.02);
    ASSERT_TRUE(rs->SaveFrame(file.string()));
    alone = rs->lastStats().quads;
  }
  for (size_t i = 0; i < rides.size(); ++i) {
    SCOPED_TRACE(cases[i].prefab);
    // One ride is active per pass, so quads from the previous ride can't hide one that draws
    // nothing. If the monkey alone takes 20 quads, the count must reach 21 or more.
    for (size_t j = 0; j < rides.size(); ++j) rides[j]->SetActive(i == j);
    skeleton->SetAnimation(cases[i].animation, true);
    engine.Step(0.1);
    ASSERT_TRUE(rs->SaveFrame(file.string()));
    EXPECT_GT(rs->lastStats().quads, alone) << "the ride adds its pictures";
    // The shared file is overwritten on the next pass, so a kept picture needs its own name, such
    // as vp-RideBoar.png. An empty value of the variable counts too, because only its presence is
    // tested.
    if (std::getenv("VP_KEEP_SHOTS"))
      std::filesystem::copy_file(
          file, std::filesystem::temp_directory_path() / ("vp-" + std::string(cases[i].prefab) + ".png"),
          std::filesystem::copy_options::overwrite_existing);
  }
  std::filesystem::remove(file);
}

}  // namespace
