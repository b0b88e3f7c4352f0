/*
 * Sends 1x1 monkeys at a bodyless platform from different sides and checks where they end up, to
 * pin down when the effector makes the platform solid. SetUp creates the platform, marks its
 * collider as used by the effector and adds the effector; each test then changes the effector's
 * settings and steps the world. Many cases turn gravity off, so speed alone decides how far an
 * unhindered monkey gets. The recorder's enter and exit counts tell a real contact from a pass
 * that must go unnoticed.
 */
#include "platform/physics/PlatformEffector2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace vp::test {
namespace {

// A one-way platform 4 wide, 0.5 thick, top at y = 0.25, and a 1x1 monkey on layer "Player".
class OneWay : public PhysicsTest {
 protected:
  void SetUp() override {
    platform_ = Box("Platform", {0, 0}, {4, 0.5f}, RigidbodyType2D::Static, true);
    // Without this flag the collider ignores the effector and is solid from every side, as the
    // last test shows.
    platform_->GetComponent<Collider2D>()->SetUsedByEffector(true);
    effector_ = platform_->AddComponent<PlatformEffector2D>();
  }
  GameObject* Monkey(Vec2 pos, Vec2 velocity, float gravityScale = 1) {
    GameObject* m = Box("Monkey", pos, {1, 1}, RigidbodyType2D::Dynamic);
    m->SetLayer(Layer("Player"));
    Body(m)->SetGravityScale(gravityScale);
    Body(m)->SetVelocity(velocity);
    return m;
  }
  // Platform top 0.25 plus half the monkey's height, 0.5.
  static constexpr float kRestY = 0.75f;  // centre of the monkey standing on the platform
  GameObject* platform_ = nullptr;
  PlatformEffector2D* effector_ = nullptr;
};

TEST_F(OneWay, LandingFromAboveHolds) {
  GameObject* m = Monkey({0, 3}, {0, 0});
  auto* rec = Record(m);
  Seconds(1.5);
  EXPECT_NEAR(m->transform().position().y, kRestY, 0.02f);
  EXPECT_EQ(rec->collisionEnter, 1);
  EXPECT_GT(rec->collisionStay, 10);
  EXPECT_TRUE(m->GetComponent<Collider2D>()->IsTouching(*platform_->GetComponent<Collider2D>()));
}

TEST_F(OneWay, JumpingUpFromBelowPassesAndThenLandsOnTop) {
  GameObject* m = Monkey({0, -1.5f}, {0, 9});
  auto* rec = Record(m);
  // Starts below any height the monkey can have at the first step, so the first sample replaces
  // it.
  float highest = -10;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    highest = std::max(highest, m->transform().position().y);
  }
  // At this height the monkey's underside is at least 0.5 above the platform's top, so it did not
  // merely get stuck in it.
  EXPECT_GT(highest, kRestY + 0.5f);                        // went clean through
  EXPECT_NEAR(m->transform().position().y, kRestY, 0.02f);  // and came down onto the top
  EXPECT_EQ(rec->collisionEnter, 1);                        // only the landing is a contact
}

struct PassCase {
  const char* name;
  Vec2 start, velocity;
  float gravityScale;
  bool useOneWay;
  float surfaceArc;
  bool expectPass;  // ends on the far side rather than stopped by the platform
};

class OneWayCases : public OneWay, public ::testing::WithParamInterface<PassCase> {};

TEST_P(OneWayCases, PassesOrStops) {
  const PassCase& k = GetParam();
  effector_->useOneWay = k.useOneWay;
  effector_->surfaceArc = k.surfaceArc;
  GameObject* m = Monkey(k.start, k.velocity, k.gravityScale);
  Seconds(1);
  Vec2 p = m->transform().position();
  // Each case moves along one axis only, so a non-zero x speed is enough to choose which axis to
  // judge.
  bool horizontal = k.velocity.x != 0;
  // The limits are where the monkey just clears the platform: 2 + 0.5 = 2.5 sideways, 0.25 + 0.5 =
  // 0.75 up or down. From x = -4 at speed 8 a free monkey reaches 4 after a second and passes; a
  // blocked one stops near -2.5.
  bool passed = horizontal ? (k.velocity.x > 0 ? p.x > 2.5f : p.x < -2.5f)
                           : (k.velocity.y > 0 ? p.y > 0.75f : p.y < -0.75f);
  EXPECT_EQ(passed, k.expectPass) << "ended at " << p.x << ", " << p.y;
}

// With a 180 degree arc only the top holds, so monkeys from below and from either side go through.
// Widening the arc to 360 takes in the sides, and switching one-way off makes the underside solid
// too.
INSTANTIATE_TEST_SUITE_P(Directions, OneWayCases,
                         ::testing::Values(PassCase{"UpFromBelow", {0, -1.5f}, {0, 6}, 0, true, 180, true},
                                           PassCase{"DownFromAbove", {0, 1.5f}, {0, -6}, 0, true, 180, false},
                                           PassCase{"FromTheLeftSide", {-4, 0}, {8, 0}, 0, true, 180, true},
                                           PassCase{"FromTheRightSide", {4, 0}, {-8, 0}, 0, true, 180, true},
                                           PassCase{
                                               "UpFromBelowTwoWay", {0, -1.5f}, {0, 6}, 0, false, 180, false},
                                           PassCase{"SideWithFullArc", {-4, 0}, {8, 0}, 0, true, 360, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OneWay, RotationalOffsetTurnsTheSolidSide) {
  effector_->rotationalOffset = 180;  // solid from below now
  GameObject* up = Monkey({0, -1.5f}, {0, 6}, 0);
  Seconds(1);
  EXPECT_LT(up->transform().position().y, -0.7f);
  // The first monkey is still pressed against the underside at x = 0, so this one comes down at x
  // = 1, where the two sit side by side without overlapping.
  GameObject* down = Monkey({1, 1.5f}, {0, -6}, 0);
  Seconds(1);
  EXPECT_LT(down->transform().position().y, -0.75f);
}

TEST_F(OneWay, RemovingTheLayerFromTheMaskDropsTheBodyAndRestoringItHoldsAgainLater) {
  GameObject* m = Monkey({0, 2}, {0, 0});
  auto* rec = Record(m);
  Seconds(1);
  ASSERT_NEAR(m->transform().position().y, kRestY, 0.02f);

  effector_->colliderMask.Remove(Layer("Player"));
  // Five steps are 0.1 s, enough to sink below the resting height but not to leave the platform.
  // The bounds below confirm the overlap: at -0.75 the monkey's top would be level with the
  // platform's underside.
  Steps(5);  // a little way into the platform
  EXPECT_EQ(rec->collisionExit, 1);
  float inside = m->transform().position().y;
  EXPECT_LT(inside, kRestY - 0.01f);
  EXPECT_GT(inside, -0.75f);

  // Restored while still overlapping: it keeps falling rather than popping back up.
  effector_->colliderMask.Add(Layer("Player"));
  Seconds(1);
  EXPECT_LT(m->transform().position().y, -2);
  // Still the first landing only: giving the layer back during the overlap must not count as a new
  // contact.
  EXPECT_EQ(rec->collisionEnter, 1);

  // A second later the platform is solid again for it.
  Body(m)->SetPosition({0, 2});
  // Position and speed are both reset, so the second drop starts at rest from y = 2 like the first
  // one.
  Body(m)->SetVelocity({0, 0});
  Seconds(1);
  EXPECT_NEAR(m->transform().position().y, kRestY, 0.02f);
  EXPECT_EQ(rec->collisionEnter, 2);
}

TEST_F(OneWay, MaskOnlyLetsTheRemovedLayersThrough) {
  effector_->colliderMask.Remove(Layer("Player"));
  GameObject* monkey = Monkey({-1, 2}, {0, 0});
  // The crate is never put on the Player layer, so the mask still covers it and it lands beside
  // the falling monkey.
  GameObject* crate = Box("Crate", {1, 2}, {1, 1}, RigidbodyType2D::Dynamic);
  Seconds(1.5);
  EXPECT_LT(monkey->transform().position().y, -1);
  EXPECT_NEAR(crate->transform().position().y, kRestY, 0.02f);
}

TEST_F(OneWay, ColliderWithoutUsedByEffectorIsPlainSolid) {
  platform_->GetComponent<Collider2D>()->SetUsedByEffector(false);
  GameObject* m = Monkey({0, -1.5f}, {0, 6}, 0);
  Seconds(1);
  EXPECT_LT(m->transform().position().y, -0.7f);
  // and a disabled effector no longer decides anything either
  platform_->GetComponent<Collider2D>()->SetUsedByEffector(true);
  effector_->SetEnabled(false);
  // Placed at x = 1.2 because the first monkey still sits under the platform at x = 0. It spans
  // 0.7 to 1.7, clear of that monkey and still under the platform, which reaches to 2.
  GameObject* n = Monkey({1.2f, -1.5f}, {0, 6}, 0);
  Seconds(1);
  EXPECT_LT(n->transform().position().y, -0.7f);
}

}  // namespace
}  // namespace vp::test
