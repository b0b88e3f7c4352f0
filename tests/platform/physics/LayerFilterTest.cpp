/*
 * Drops dynamic boxes onto a static ground and reads their final height to see whether two layers
 * collide. One group loads its own small collision matrix and tries pairs of layers against it;
 * the others use the matrix the engine starts with, a standalone matrix, or changes made while
 * bodies already rest on the ground. Each test sets layers right after creating the objects and
 * before stepping, so the first step already filters by them. A box that lands has its centre at y
 * = 1, and one that is let through ends below -1.
 */
#include "platform/physics/Physics2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace vp::test {
namespace {

using LayerFilter = PhysicsTest;

struct MatrixCase {
  const char* name;
  const char* faller;
  const char* ground;
  bool lands;
};

class LayerMatrix : public PhysicsTest, public ::testing::WithParamInterface<MatrixCase> {};

// Player touches only Ground; Item has no row; Enemy touches everything but Item.
TEST_P(LayerMatrix, FallerLandsOnlyWhereTheMatrixSaysSo) {
  // A pair collides only if neither layer's row leaves the other out, and a layer without a row
  // objects to nothing. Enemy lists Player, but Player's row names only Ground, so that pair
  // passes through; Item and Water have no rows, so they collide.
  const MatrixCase& k = GetParam();
  physics().collisionMatrix().Load(Json::parse(R"({"collisions": {"Player": ["Ground"],
      "Enemy": ["Default", "Ground", "Enemy", "Player", "Water"]}})"),
                                   "test");
  // The ground's top is at 0.5 and the box is 1 high, so a landed box rests at 0.5 + 0.5 = 1. At y
  // = -1 its top is at -0.5, level with the ground's underside, so anything lower has gone right
  // through.
  GameObject* ground = Ground();
  ground->SetLayer(Layer(k.ground));
  GameObject* box = Box("Faller", {0, 2}, {1, 1}, RigidbodyType2D::Dynamic);
  box->SetLayer(Layer(k.faller));
  Seconds(1.5);
  float y = box->transform().position().y;
  if (k.lands)
    EXPECT_NEAR(y, 1.0f, 0.03f);
  else
    EXPECT_LT(y, -1);
}

INSTANTIATE_TEST_SUITE_P(Rows, LayerMatrix,
                         ::testing::Values(MatrixCase{"PlayerOnGround", "Player", "Ground", true},
                                           MatrixCase{"PlayerOnDefault", "Player", "Default", false},
                                           MatrixCase{"GroundOnPlayerBothWays", "Ground", "Player", true},
                                           MatrixCase{"PlayerOnItem", "Player", "Item", false},
                                           MatrixCase{"DefaultOnItem", "Default", "Item", true},
                                           MatrixCase{"EnemyOnItem", "Enemy", "Item", false},
                                           MatrixCase{"EnemyOnPlayerLeftOutByPlayersRow", "Enemy", "Player",
                                                      false},
                                           MatrixCase{"EnemyOnDefault", "Enemy", "Default", true},
                                           MatrixCase{"ItemOnWater", "Item", "Water", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerFilter, TheGameFileIsLoadedByDefault) {
  int ui = Layer("UI");
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(ui), 0u);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(ui, Layer("Default")));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layer("Player"), Layer("Ground")));
  EXPECT_EQ(Layer("Ground"), 9);  // the pogo bounces on layers 9 and 11
  EXPECT_EQ(Layer("Ground-Force"), 11);
  // The result is dropped on purpose: Layer itself fails the test when a name is unknown.
  for (const char* name : {"Water", "Player", "Skateboard", "Transform", "Vines"}) Layer(name);
}

TEST_F(LayerFilter, BadRowsAreLoggedAndSkipped) {
  CollisionMatrix m;
  // Three kinds of bad entry: an unknown layer as a row, an unknown name inside a good row, and a
  // row that is not a list. Player's row must still count without "Nada", which is why Default
  // stays shut out for it.
  m.Load(Json::parse(R"({"collisions": {"Nope": ["Ground"], "Player": ["Ground", "Nada"], "Item": 3}})"),
         "test");
  EXPECT_TRUE(m.Collides(Layer("Player"), Layer("Ground")));
  EXPECT_FALSE(m.Collides(Layer("Player"), Layer("Default")));
  EXPECT_TRUE(m.Collides(Layer("Item"), Layer("Default")));  // its malformed row is ignored
}

TEST_F(LayerFilter, IgnoreLayerCollisionAtRunTimeDropsARestingBody) {
  Ground()->SetLayer(Layer("Ground"));
  GameObject* box = Box("Monkey", {0, 2}, {1, 1}, RigidbodyType2D::Dynamic);
  box->SetLayer(Layer("Player"));
  auto* rec = Record(box);
  Seconds(2);  // long enough to fall asleep on the ground
  ASSERT_NEAR(box->transform().position().y, 1.0f, 0.03f);
  // The box has had no push since it settled, so the change itself must end the contact and set it
  // falling; the single exit below proves the contact was closed.
  Physics2D::IgnoreLayerCollision(Layer("Player"), Layer("Ground"), true);
  Seconds(1);
  EXPECT_EQ(rec->collisionExit, 1);
  EXPECT_LT(box->transform().position().y, -1);
  Physics2D::IgnoreLayerCollision(Layer("Player"), Layer("Ground"), false);
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Layer("Player"), Layer("Ground")));
}

TEST_F(LayerFilter, ChangingAnObjectsLayerIsPickedUpByTheNextStep) {
  physics().collisionMatrix().Set(Layer("Transform"), Layer("Ground"), false);
  Ground()->SetLayer(Layer("Ground"));
  GameObject* box = Box("Monkey", {0, 2}, {1, 1}, RigidbodyType2D::Dynamic);
  box->SetLayer(Layer("Player"));
  Seconds(2);
  ASSERT_NEAR(box->transform().position().y, 1.0f, 0.03f);
  // The collider keeps its own filter layer, which lags behind the object's layer until a step or
  // RefreshFilter copies it over. Transform was cut off from Ground above, so the resting box must
  // drop once the new layer arrives.
  box->SetLayer(Layer("Transform"));
  Seconds(1);
  EXPECT_EQ(box->GetComponent<Collider2D>()->filterLayer(), Layer("Transform"));
  EXPECT_LT(box->transform().position().y, -1);

  // RefreshFilter applies it without waiting for a step.
  GameObject* other = Box("Other", {5, 2}, {1, 1}, RigidbodyType2D::Dynamic);
  other->SetLayer(Layer("Skateboard"));
  other->GetComponent<Collider2D>()->RefreshFilter();
  EXPECT_EQ(other->GetComponent<Collider2D>()->filterLayer(), Layer("Skateboard"));
}

}  // namespace
}  // namespace vp::test
