/*
 * Builds a small fixed scene and checks what rays, lines, points, circles and boxes find in it.
 * SetUp places the objects, gives them layers and steps once, so the queries run against a world
 * that knows them. Two tables of cases cover single rays and single circles, each with either an
 * explicit mask or the default one. The remaining tests cover the variants that return lists, the
 * start-inside setting and a static collider moved between queries.
 */
#include "platform/physics/Physics2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace vp::test {
namespace {

// Ground (layer Ground) 20x1 with its top at y = 0.5; a banana trigger (Item) 1x1 at (3, 2);
// a ball (Player, radius 0.5) at (-3, 2); a box on "Ignore Raycast" at (0, 4).
class Queries : public PhysicsTest {
 protected:
  void SetUp() override {
    Ground()->SetLayer(Layer("Ground"));
    Box("Banana", {3, 2}, {1, 1}, RigidbodyType2D::Static, true, true)->SetLayer(Layer("Item"));
    GameObject* ball = Ball("Ball", {-3, 2}, 0.5f, 0);
    // Kinematic with zero gravity, so the ball stays at (-3, 2) however many steps a test runs.
    Body(ball)->SetBodyType(RigidbodyType2D::Kinematic);
    ball->SetLayer(Layer("Player"));
    Box("Hidden", {0, 4}, {1, 1}, RigidbodyType2D::Static, true)->SetLayer(Layer("Ignore Raycast"));
    Steps(1);
  }
  unsigned Mask(std::initializer_list<std::string> names) { return LayerMask::GetMask(names); }
};

struct RayCase {
  const char* name;
  Vec2 origin, direction;
  float distance;
  // Because 0 selects the overload without a mask, a case cannot ask for an empty mask.
  unsigned mask;  // 0: the default mask
  bool hitTriggers;
  const char* expected;  // null: no hit
  float expectedDistance;
  Vec2 expectedNormal;
};

class Rays : public Queries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(Rays, HitWhatTheMaskAllows) {
  const RayCase& k = GetParam();
  physics().queriesHitTriggers = k.hitTriggers;
  RaycastHit2D hit = k.mask ? Physics2D::Raycast(k.origin, k.direction, k.distance, k.mask)
                            : Physics2D::Raycast(k.origin, k.direction, k.distance);
  if (!k.expected) {
    // Google Test evaluates the streamed text only when the check fails, so the collider is read
    // only if there was a hit.
    EXPECT_FALSE(hit) << "hit " << hit.collider->name();
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), k.expected);
  EXPECT_NEAR(hit.distance, k.expectedDistance, 0.02f);
  EXPECT_NEAR(hit.normal.x, k.expectedNormal.x, 1e-3f);
  EXPECT_NEAR(hit.normal.y, k.expectedNormal.y, 1e-3f);
  // The direction need not have unit length. Distance is in world units along the normalised
  // direction, so the hit point must equal origin + d * distance.
  Vec2 d = k.direction.Normalized();
  EXPECT_NEAR(hit.point.x, k.origin.x + d.x * hit.distance, 1e-3f);
  EXPECT_NEAR(hit.point.y, k.origin.y + d.y * hit.distance, 1e-3f);
  // Left out for endless rays, where dividing by infinity would always give 0.
  if (std::isfinite(k.distance)) {
    EXPECT_NEAR(hit.fraction, hit.distance / k.distance, 1e-4f);
  }
}

constexpr float kInf = Physics2D::Infinity;
constexpr unsigned kAll = LayerMask::Everything;
// The table is built before any fixture has started an engine, so layers cannot be looked up by
// name here. The bits must match the numbers that Layer returns for these names in SetUp.
constexpr unsigned kGround = 1u << 9, kItem = 1u << 14, kPlayer = 1u << 8;

// Distances run from the origin to the first surface. From y = 5 the hidden box's top at 4.5 is
// 0.5 away and the ground's top at 0.5 is 4.5 away, so the default mask gives 4.5 and Everything
// gives 0.5. A ray starting inside a collider reports distance 0 and a normal facing back along
// the ray, and a zero direction hits nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Rays,
    ::testing::Values(
        RayCase{"DownOntoGround", {0, 3}, {0, -1}, 10, 0, true, "Ground", 2.5f, {0, 1}},
        RayCase{"DefaultMaskSkipsIgnoreRaycast", {0, 5}, {0, -1}, 10, 0, true, "Ground", 4.5f, {0, 1}},
        RayCase{"EverythingSeesIgnoreRaycast", {0, 5}, {0, -1}, 10, kAll, true, "Hidden", 0.5f, {0, 1}},
        RayCase{"TriggerIsHitByDefault", {3, 5}, {0, -1}, 10, kItem | kGround, true, "Banana", 2.5f, {0, 1}},
        RayCase{
            "TriggerSkippedWhenAsked", {3, 5}, {0, -1}, 10, kItem | kGround, false, "Ground", 4.5f, {0, 1}},
        RayCase{"MaskLeavesTheTriggerOut", {3, 5}, {0, -1}, 10, kGround, true, "Ground", 4.5f, {0, 1}},
        RayCase{"OnlyThePlayer", {-3, 5}, {0, -1}, 10, kPlayer, true, "Ball", 2.5f, {0, 1}},
        RayCase{"TooShort", {0, 3}, {0, -1}, 1, 0, true, nullptr, 0, {}},
        RayCase{"UnboundedLength", {0, 30}, {0, -2}, kInf, kGround, true, "Ground", 29.5f, {0, 1}},
        RayCase{"StartingInside", {0, 0}, {0, -1}, 5, kGround, true, "Ground", 0, {0, 1}},
        RayCase{"SidewaysIntoTheBall", {-10, 2}, {1, 0}, 20, 0, true, "Ball", 6.5f, {-1, 0}},
        RayCase{"ZeroDirection", {0, 3}, {0, 0}, 10, 0, true, nullptr, 0, {}},
        RayCase{"PointingAway", {0, 3}, {0, 1}, 0.5f, kGround, true, nullptr, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OverlapCase {
  const char* name;
  Vec2 point;
  float radius;
  unsigned mask;  // 0: the default mask
  const char* expected;
};

class Overlaps : public Queries, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(Overlaps, FindWhatTheCircleTouches) {
  const OverlapCase& k = GetParam();
  Collider2D* c = k.mask ? Physics2D::OverlapCircle(k.point, k.radius, k.mask)
                         : Physics2D::OverlapCircle(k.point, k.radius);
  if (!k.expected) {
    EXPECT_EQ(c, nullptr) << c->name();
    return;
  }
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name(), k.expected);
}

// The ground's top is at 0.5: a circle of radius 0.5 at y = 0.9 reaches down to 0.4 and touches
// it, while one at 1.1 stops at 0.6. Near the ball the centres are 0.7 apart, less than the
// radii's sum of 0.75.
INSTANTIATE_TEST_SUITE_P(
    Table, Overlaps,
    ::testing::Values(OverlapCase{"InsideTheTrigger", {3, 2}, 0.1f, kItem, "Banana"},
                      OverlapCase{"TriggerButWrongMask", {3, 2}, 0.1f, kGround, nullptr},
                      OverlapCase{"JustTouchingTheGround", {0, 0.9f}, 0.5f, kGround, "Ground"},
                      OverlapCase{"JustAboveTheGround", {0, 1.1f}, 0.5f, kGround, nullptr},
                      OverlapCase{"IgnoreRaycastByDefault", {0, 4}, 0.1f, 0, nullptr},
                      OverlapCase{"IgnoreRaycastNamed", {0, 4}, 0.1f, kAll, "Hidden"},
                      OverlapCase{"NearTheBall", {-3, 2.7f}, 0.25f, kPlayer, "Ball"},
                      OverlapCase{"EmptyAir", {8, 8}, 1, kAll, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, AllVariantsListEveryColliderOnceNearestFirst) {
  auto hits = Physics2D::RaycastAll({3, 5}, {0, -1}, 10, kAll);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->name(), "Banana");
  EXPECT_EQ(hits[1].collider->name(), "Ground");
  EXPECT_LT(hits[0].distance, hits[1].distance);

  // The hidden box's nearest corner, (0.5, 3.5), is about 2.24 away and so inside the 2.5 radius;
  // the ball is about 4 away. Names are sorted before comparing, so the test does not depend on
  // the order of the overlap list.
  auto around = Physics2D::OverlapCircleAll({1.5f, 1.5f}, 2.5f, kAll);
  std::vector<std::string> names;
  for (Collider2D* c : around) names.push_back(c->name());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Banana", "Ground", "Hidden"}));

  EXPECT_EQ(Physics2D::OverlapPoint({3, 2}, kAll)->name(), "Banana");
  EXPECT_EQ(Physics2D::OverlapPoint({3, 3}, kAll), nullptr);
  // Only the turn makes this touch: at 45 degrees the box's corner reaches 1.2 + 0.35 = 1.55, past
  // the ball's lowest point at 1.5, while upright it would stop at 1.45.
  EXPECT_EQ(Physics2D::OverlapBox({-3, 1.2f}, {0.5f, 0.5f}, 45, kPlayer)->name(), "Ball");
  // The ball's left edge is at -3.5, so a line ending at -4 falls short and one ending at -2
  // crosses it.
  EXPECT_EQ(Physics2D::Linecast({-10, 2}, {-4, 2}, kAll).collider, nullptr);
  EXPECT_EQ(Physics2D::Linecast({-10, 2}, {-2, 2}, kAll).collider->name(), "Ball");
}

TEST_F(Queries, StartInsideCanBeTurnedOff) {
  physics().queriesStartInColliders = false;
  // The same ray as the StartingInside case, which does hit while the setting is on.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, -1}, 5, kGround));
}

TEST_F(Queries, MovedStaticColliderIsSeenAfterTheStepOrASync) {
  GameObject* wall = Box("Wall", {10, 0}, {1, 10}, RigidbodyType2D::Static, true);
  Steps(1);
  ASSERT_TRUE(Physics2D::Raycast({0, 3}, {1, 0}, 20, 1u));
  wall->transform().SetPosition({15, 0});
  // No step runs after the move, so this call alone must bring the new position into the queries.
  // The wall's left face goes from 9.5 to 15 - 0.5 = 14.5.
  Physics2D::SyncTransforms();
  RaycastHit2D hit = Physics2D::Raycast({0, 3}, {1, 0}, 20, 1u);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.x, 14.5f, 0.02f);
}

}  // namespace
}  // namespace vp::test
