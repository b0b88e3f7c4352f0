// The tile maker on the small run world: one tile at start, then tiles edge to edge while the
// monkey comes within look-ahead of the last one, and tiles far behind it removed.
#include <algorithm>
#include <memory>
#include <vector>

#include "../run/RunFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "world/background/BackgroundController.h"

namespace {

class BackgroundControllerTest : public RunFixture {
 protected:
  static vp::SpriteRef SpriteOfWidth(float px) {
    auto s = std::make_shared<vp::Sprite>();
    s->name = "test/tile";
    s->rect = {0, 0, px, 200};
    return vp::SpriteRef(std::shared_ptr<const vp::Sprite>(s));
  }
  std::vector<float> TileXs(BackgroundController* c) {
    std::vector<float> xs;
    for (vp::Transform* t : c->transform().children())
      if (!t->gameObject()->isDestroying()) xs.push_back(t->position().x);
    std::sort(xs.begin(), xs.end());
    return xs;
  }
};

TEST_F(BackgroundControllerTest, LaysTilesEdgeToEdgeAheadOfTheMonkey) {
  Build(0);
  vp::GameObject* holder = engine().CreateGameObject("Hills");
  vp::GameObject* go = engine().CreateGameObject("Maker", &holder->transform());
  go->transform().SetPosition({0, 3});
  go->SetActive(false);
  auto* maker = go->AddComponent<BackgroundController>();
  maker->sprites = {SpriteOfWidth(800)};  // 8 units
  maker->lookAhead = 20;
  go->SetActive(true);
  Begin(false);
  Step();

  EXPECT_FLOAT_EQ(maker->lastSize(), 8);
  ASSERT_FALSE(go->transform().children().empty());
  EXPECT_EQ(go->transform().children().front()->gameObject()->name(), "Hills");
  // First at the maker, then every 8 units until the covered edge is 20 past the monkey (x 0).
  std::vector<float> xs = TileXs(maker);
  EXPECT_EQ(xs, (std::vector<float>{0, 8, 16, 24}));
  for (vp::Transform* t : go->transform().children()) EXPECT_FLOAT_EQ(t->position().y, 3);

  // Far ahead: new tiles up to x + 20, and the ones whose right edge is over 20 behind go.
  monkeyGo->transform().SetPosition({30, monkeyGo->transform().position().y});
  Step(2);
  xs = TileXs(maker);
  ASSERT_FALSE(xs.empty());
  EXPECT_FLOAT_EQ(xs.front(), 8);  // right edge 12 >= 30 - 20; the tile at 0 (edge 4) went
  EXPECT_GE(xs.back() + 4, monkeyGo->transform().position().x + 20);
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 8, 1e-4) << "gap at " << xs[i];
}

TEST_F(BackgroundControllerTest, WithoutSpritesItMakesNothing) {
  Build(0);
  vp::GameObject* go = engine().CreateGameObject("Maker");
  auto* maker = go->AddComponent<BackgroundController>();
  Begin(false);
  Step(3);
  EXPECT_EQ(maker->made(), 0);
  EXPECT_EQ(maker->CreateNew(), nullptr);
}

}  // namespace
