// The ride and power-up objects the monkey carries: each prefab loads without errors, sits on
// its layer, carries the contact handler for its ride, finds its pictures, and has the children
// the monkey relies on (the shield's bubble, the pogo's landing puff).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/SpriteRenderer.h"
#include "world/Sparepart.h"

namespace {

class SparepartPrefabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vp::Paths::SetAssetRoots({VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
    vp::SceneLoader::ClearCache();
    static bool registered = false;
    if (!registered) {
      vp::RegisterPhysicsComponents();
      vp::RegisterRenderComponents();
      RegisterSparepartComponents();
      registered = true;
    }
    scope_ = std::make_unique<vp::EngineScope>();
  }
  void TearDown() override { scope_.reset(); }
  std::unique_ptr<vp::EngineScope> scope_;
};

TEST_F(SparepartPrefabTest, EveryRideObjectLoadsWithItsLayerHandlerAndPictures) {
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
      {"RidePogo", "Transform", ItemType::None, false, false},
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
    bool trigger = false, solid = false;
    for (vp::Collider2D* col : go->GetComponents<vp::Collider2D>())
      (col->isTrigger() ? trigger : solid) = true;
    EXPECT_EQ(trigger, c.trigger);
    EXPECT_EQ(solid, c.solid);
    auto sprites = go->GetComponentsInChildren<vp::SpriteRenderer>(true);
    ASSERT_FALSE(sprites.empty());
    for (vp::SpriteRenderer* s : sprites) {
      vp::Vec2 size = s->drawSize();
      EXPECT_GT(size.x * size.y, 0) << s->gameObject()->name() << " finds no picture";
    }
  }
  vp::Engine::Get().EndConstruction();
}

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
