#include "platform/physics/HingeJoint2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace vp::test {
namespace {

using Hinge = PhysicsTest;

TEST_F(Hinge, PendulumOnAWorldPinKeepsItsLengthAndSwings) {
  GameObject* bob = Ball("Bob", {2, 0}, 0.2f);
  auto* hinge = bob->AddComponent<HingeJoint2D>();
  hinge->SetAnchor({-2, 0});  // the pin at the world origin
  Steps(1);
  ASSERT_TRUE(hinge->isConnected());
  EXPECT_NEAR(hinge->connectedAnchor().x, 0, 1e-4f);  // worked out from the anchor
  float lowest = 0;
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    Vec2 p = bob->transform().position();
    EXPECT_NEAR(p.Length(), 2.0f, 0.05f);
    lowest = std::min(lowest, p.y);
  }
  EXPECT_LT(lowest, -1.9f);  // swung through the bottom
}

TEST_F(Hinge, ConnectFollowDisconnectAndReconnectAtRunTime) {
  // A vine moving right; the monkey hangs 1.5 below its pin once connected.
  GameObject* vine = engine().CreateGameObject("Vine");
  vine->transform().SetPosition({0, 5});
  auto* vineBody = vine->AddComponent<Rigidbody2D>();
  vineBody->SetBodyType(RigidbodyType2D::Kinematic);
  GameObject* monkey = Box("Monkey", {0, 3.5f}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
  auto* hinge = monkey->AddComponent<HingeJoint2D>();
  hinge->SetEnabled(false);
  Steps(10);
  EXPECT_FALSE(hinge->isConnected());
  EXPECT_LT(monkey->transform().position().y, 3.4f);  // falling freely

  Body(monkey)->SetPosition({0, 3.5f});
  Body(monkey)->SetVelocity({0, 0});
  hinge->SetAnchor({0, 1.5f});
  hinge->SetConnectedBody(vineBody);
  hinge->SetEnabled(true);
  vineBody->SetVelocity({2, 0});
  Seconds(1);
  ASSERT_TRUE(hinge->isConnected());
  EXPECT_EQ(hinge->connectedBody(), vineBody);
  Vec2 pin = vine->transform().position();
  EXPECT_NEAR(pin.x, 2, 0.05f);
  EXPECT_NEAR(Vec2::Distance(monkey->transform().TransformPoint({0, 1.5f}), pin), 0, 0.05f);
  EXPECT_GT(monkey->transform().position().x, 1.0f);  // dragged along

  // Let go: disabled and disconnected.
  hinge->SetEnabled(false);
  hinge->SetConnectedBody(nullptr);
  EXPECT_FALSE(hinge->isConnected());
  float y = monkey->transform().position().y;
  Seconds(0.5);
  EXPECT_LT(monkey->transform().position().y, y - 0.5f);

  // Enabled again without a body: pinned to the world where it is.
  hinge->SetEnabled(true);
  Steps(1);
  EXPECT_TRUE(hinge->isConnected());
  Vec2 worldPin = hinge->connectedAnchor();
  Seconds(0.5);
  EXPECT_NEAR(Vec2::Distance(monkey->transform().TransformPoint({0, 1.5f}), worldPin), 0, 0.05f);
}

TEST_F(Hinge, GoesWithItsBodyAndComesBack) {
  GameObject* vine = Box("Vine", {0, 5}, {0.2f, 0.2f}, RigidbodyType2D::Kinematic);
  GameObject* monkey = Box("Monkey", {0, 4}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
  auto* hinge = monkey->AddComponent<HingeJoint2D>();
  hinge->SetConnectedBody(Body(vine));
  Steps(1);
  ASSERT_TRUE(hinge->isConnected());
  engine().DestroyImmediate(vine);  // the joint goes with the body; no dangling pointer
  EXPECT_FALSE(hinge->isConnected());
  Steps(2);
  EXPECT_TRUE(hinge->isConnected());  // to the world now, as the connected body is gone
  EXPECT_EQ(hinge->connectedBody(), nullptr);
  engine().DestroyImmediate(monkey);
  Steps(1);
}

TEST_F(Hinge, MotorTurnsTheBodyAndLimitsStopIt) {
  physics().SetGravity({0, 0});
  GameObject* wheel = Box("Wheel", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
  auto* hinge = wheel->AddComponent<HingeJoint2D>();
  hinge->SetUseMotor(true);
  hinge->SetMotor({90, 1000});
  Seconds(1);
  EXPECT_NEAR(wheel->transform().rotation(), 90, 3);
  EXPECT_NEAR(hinge->jointAngle(), 90, 3);
  hinge->SetLimits({0, 120});
  hinge->SetUseLimits(true);
  Seconds(1);
  EXPECT_NEAR(wheel->transform().rotation(), 120, 2);
}

TEST_F(Hinge, WithoutABodyItDoesNothing) {
  GameObject* rock = Ground({0, 0}, {1, 1}, "Rock");
  auto* hinge = rock->AddComponent<HingeJoint2D>();
  Steps(2);
  EXPECT_FALSE(hinge->isConnected());
}

}  // namespace
}  // namespace vp::test
