/*
 * Exercises colliders and rigid bodies through a running engine: each test builds objects, changes
 * transforms or body settings, advances time with Steps or Seconds, then compares positions,
 * bounds and attachments with values worked out by hand. A table of shape cases feeds one
 * parameterised test, which checks world bounds and shape counts. The remaining tests cover which
 * body a collider belongs to, how forces and settings move a body, and how components load their
 * fields from JSON. Most changes are read after at least one step, so a check made without a step
 * is a deliberate claim that the value updates at once.
 */
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PlatformEffector2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace vp::test {
namespace {

using Bodies = PhysicsTest;

// Takes x and y as the minimum corner, not the centre: a unit box centred on the origin would be
// {-0.5, -0.5, 1, 1}.
void ExpectRect(Rect r, Rect want, float tol = 0.03f) {
  EXPECT_NEAR(r.x, want.x, tol);
  EXPECT_NEAR(r.y, want.y, tol);
  EXPECT_NEAR(r.w, want.w, tol);
  EXPECT_NEAR(r.h, want.h, tol);
}

// One table row. The test places and scales the object first and then calls make, so bounds is the
// world rectangle after size, offset and scale are all applied.
struct ShapeCase {
  const char* name;
  std::function<Collider2D*(GameObject*)> make;
  Vec2 scale;
  Rect bounds;  // with the object at (10, 0)
  int shapes;
};

class Shapes : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

// Scale is set before the collider is added, and one step runs before anything is read. A collider
// left without a shape reports a zero rectangle at the origin rather than one at the object's
// position, as the last row of the table expects.
TEST_P(Shapes, BoundsFollowSizeOffsetAndScale) {
  const ShapeCase& k = GetParam();
  GameObject* go = engine().CreateGameObject(k.name);
  go->transform().SetPosition({10, 0});
  go->transform().SetLocalScale(k.scale);
  Collider2D* c = k.make(go);
  Steps(1);
  ExpectRect(c->bounds(), k.bounds);
  EXPECT_EQ(c->shapeCount(), k.shapes);
}

// The row's name serves twice, as the object's name and as the test's suffix, so it must be unique
// and hold only characters that GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Table, Shapes,
    ::testing::Values(ShapeCase{"Box",
                                [](GameObject* g) {
                                  // Scale stretches the offset as well as the size: width 2 * 2 =
                                  // 4, offset 1 * 2 = 2, so the centre is at x = 12 and the left
                                  // edge at 12 - 2 = 10.
                                  auto* b = g->AddComponent<BoxCollider2D>();
                                  b->SetSize({2, 1});
                                  b->SetOffset({1, 0});
                                  return b;
                                },
                                {2, 1},
                                {10, -0.5f, 4, 1},
                                1},
                      ShapeCase{"RoundedBox",
                                [](GameObject* g) {
                                  // The edge radius grows the box outwards on every side. The
                                  // default unit box becomes 1 + 2 * 0.25 = 1.5 wide, with its
                                  // left edge at 10 - 0.75 = 9.25.
                                  auto* b = g->AddComponent<BoxCollider2D>();
                                  b->SetEdgeRadius(0.25f);
                                  return b;
                                },
                                {1, 1},
                                {9.25f, -0.75f, 1.5f, 1.5f},
                                1},
                      ShapeCase{"CircleTakesTheLargerAxis",
                                [](GameObject* g) {
                                  // A circle cannot become an ellipse, so the larger scale wins on
                                  // both axes: 0.5 * 3 = 1.5, which puts the left edge at 8.5 and
                                  // makes the bounds 3 by 3.
                                  auto* c = g->AddComponent<CircleCollider2D>();
                                  c->SetRadius(0.5f);
                                  return c;
                                },
                                {1, 3},
                                {8.5f, -1.5f, 3, 3},
                                1},
                      ShapeCase{"CapsuleVertical",
                                [](GameObject* g) {
                                  // No direction is set, so this row also relies on vertical being
                                  // the default.
                                  auto* c = g->AddComponent<CapsuleCollider2D>();
                                  c->SetSize({1, 3});
                                  return c;
                                },
                                {1, 1},
                                {9.5f, -1.5f, 1, 3},
                                3},
                      ShapeCase{"CapsuleHorizontalStretched",
                                [](GameObject* g) {
                                  // The scale acts on the long axis here: 1.5 * 2 = 3 long and
                                  // still 1 high, so the left edge is 10 - 1.5 = 8.5.
                                  auto* c = g->AddComponent<CapsuleCollider2D>();
                                  c->SetSize({1.5f, 1});
                                  c->SetDirection(CapsuleDirection2D::Horizontal);
                                  return c;
                                },
                                {2, 1},
                                {8.5f, -0.5f, 3, 1},
                                3},
                      ShapeCase{"CapsuleShorterThanWideIsACircle",
                                [](GameObject* g) {
                                  // A vertical capsule cannot be shorter than its own width. The
                                  // height of 0.8 gives way to the width of 1, and the count drops
                                  // from three shapes to one.
                                  auto* c = g->AddComponent<CapsuleCollider2D>();
                                  c->SetSize({1, 0.8f});
                                  return c;
                                },
                                {1, 1},
                                {9.5f, -0.5f, 1, 1},
                                1},
                      ShapeCase{"EdgeStrip",
                                [](GameObject* g) {
                                  // Three points give two segments, one shape each. The strip is
                                  // open, so no third segment joins the last point to the first.
                                  auto* e = g->AddComponent<EdgeCollider2D>();
                                  e->SetPoints({{-2, 0}, {0, 1}, {2, 0}});
                                  return e;
                                },
                                {1, 1},
                                {8, 0, 4, 1},
                                2},
                      ShapeCase{"ConcavePolygonIsCut",
                                [](GameObject* g) {
                                  // The inner corner at (1, 1) makes the outline concave. Four
                                  // shapes is what cutting six corners into triangles gives, 6 - 2
                                  // = 4.
                                  auto* p = g->AddComponent<PolygonCollider2D>();
                                  p->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});  // an L
                                  return p;
                                },
                                {1, 1},
                                {10, 0, 2, 2},
                                4},
                      ShapeCase{"ScaledToZeroHasNoShape",
                                [](GameObject* g) { return g->AddComponent<BoxCollider2D>(); },
                                {0, 0},
                                {0, 0, 0, 0},
                                0}),
    [](const auto& info) { return std::string(info.param.name); });

// The child's world x is 1 * 2 = 2 and its unit box doubles to 2 by 2, so the first rectangle
// starts at 2 - 1 = 1. Moving the parent by 5 shifts that to 6.
TEST_F(Bodies, CollidersFollowTheirTransformAndTheParentsScale) {
  GameObject* parent = engine().CreateGameObject("Platform");
  parent->transform().SetLocalScale({2, 2});
  GameObject* child = engine().CreateGameObject("Top", &parent->transform());
  child->transform().SetLocalPosition({1, 0});
  auto* box = child->AddComponent<BoxCollider2D>();
  Steps(1);
  ExpectRect(box->bounds(), {1, -1, 2, 2});
  parent->transform().SetPosition({5, 0});
  ExpectRect(box->bounds(), {6, -1, 2, 2});  // at once, before the step moves the body
  Steps(1);
  ExpectRect(box->bounds(), {6, -1, 2, 2});
  // Shrinking the parent changes the child's place as well as its size: the centre goes to 5 + 1 =
  // 6 and the box is 1 wide, hence 5.5.
  parent->transform().SetLocalScale({1, 1});
  Steps(1);
  ExpectRect(box->bounds(), {5.5f, -0.5f, 1, 1});
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

// The collider is created before its parent has a body, so adding the body must look down the
// hierarchy and claim colliders that are already there.
TEST_F(Bodies, ChildCollidersJoinTheNearestBodyWhateverTheOrder) {
  GameObject* monkey = engine().CreateGameObject("Monkey");
  GameObject* feet = engine().CreateGameObject("Feet", &monkey->transform());
  feet->transform().SetLocalPosition({0, -0.5f});
  auto* circle = feet->AddComponent<CircleCollider2D>();
  circle->SetRadius(0.25f);
  EXPECT_EQ(circle->attachedRigidbody(), nullptr);  // static until a body appears
  auto* rb = monkey->AddComponent<Rigidbody2D>();
  EXPECT_EQ(circle->attachedRigidbody(), rb);
  EXPECT_EQ(rb->attachedColliders().size(), 1u);
  EXPECT_FLOAT_EQ(rb->mass(), 1.0f);
  Steps(10);
  EXPECT_LT(monkey->transform().position().y, 0);  // the child collider falls with the body
  EXPECT_NEAR(feet->transform().position().y, monkey->transform().position().y - 0.5f, 1e-4f);
  // Disabling the body releases the collider but does not remove its shape. It becomes static
  // again and stays where it was, which the exact comparison after ten more steps confirms.
  rb->SetEnabled(false);
  EXPECT_EQ(circle->attachedRigidbody(), nullptr);
  EXPECT_TRUE(circle->hasShapes());
  float y = feet->transform().position().y;
  Steps(10);
  EXPECT_FLOAT_EQ(feet->transform().position().y, y);
}

// The board has no Rigidbody2D of its own, so the nearest body above it decides its owner. Each
// change of parent is followed by a step before the owner is read.
TEST_F(Bodies, ReparentingMovesAColliderOntoAndOffABody) {
  GameObject* monkey = Box("Monkey", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
  Body(monkey)->SetGravityScale(0);
  GameObject* board = Box("Skateboard", {3, 0}, {1, 0.2f}, RigidbodyType2D::Static, true);
  auto* boardCollider = board->GetComponent<Collider2D>();
  board->transform().SetParent(&monkey->transform());
  Steps(1);
  EXPECT_EQ(boardCollider->attachedRigidbody(), Body(monkey));
  // One second at 2 units per second takes the board's centre from 3 to 5, and half its width of 1
  // puts the left edge at 4.5.
  Body(monkey)->SetVelocity({2, 0});
  Seconds(1);
  EXPECT_NEAR(boardCollider->bounds().x, 4.5f, 0.05f);  // carried along
  board->transform().SetParent(nullptr);
  Steps(1);
  EXPECT_EQ(boardCollider->attachedRigidbody(), nullptr);
  float x = boardCollider->bounds().x;
  Seconds(0.5);
  EXPECT_FLOAT_EQ(boardCollider->bounds().x, x);  // left behind, static
}

// Gravity is off for the first half, so the velocities come from the applied forces and drag
// alone.
TEST_F(Bodies, ImpulsesForcesDragAndGravityScale) {
  physics().SetGravity({0, 0});
  GameObject* a = Box("A", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
  GameObject* b = Box("B", {5, 0}, {1, 1}, RigidbodyType2D::Dynamic);
  Body(b)->SetMass(2);
  // An impulse changes the velocity immediately, with no step in between, by impulse over mass: 10
  // / 1 = 10 for A and 10 / 2 = 5 for B.
  Body(a)->AddForce({0, 10}, ForceMode2D::Impulse);
  Body(b)->AddForce({0, 10}, ForceMode2D::Impulse);
  EXPECT_NEAR(Body(a)->velocity().y, 10, 1e-4f);
  EXPECT_NEAR(Body(b)->velocity().y, 5, 1e-4f);
  Body(a)->SetVelocity({0, 0});
  // The default force mode acts for one step, so the push has to be repeated before each of the 50
  // steps of 0.02 s.
  for (int i = 0; i < 50; ++i) {
    Body(a)->AddForce({2, 0});  // 1 s of 2 N on 1 kg
    Steps(1);
  }
  EXPECT_NEAR(Body(a)->velocity().x, 2, 0.01f);
  // Drag shrinks the speed roughly exponentially: 2 * e^-5 is about 0.013 after one second, well
  // under the limit.
  Body(a)->SetDrag(5);
  Seconds(1);
  EXPECT_LT(Body(a)->velocity().x, 0.05f);

  // Drag and both velocities are cleared first so that only gravity counts. A reaches -10 * 2 *
  // 0.5 = -10, while B, with scale 0, must not gain any speed.
  physics().SetGravity({0, -10});
  EXPECT_EQ(Physics2D::gravity(), (Vec2{0, -10}));
  Body(a)->SetDrag(0);
  Body(a)->SetVelocity({0, 0});
  Body(b)->SetVelocity({0, 0});
  Body(b)->SetGravityScale(0);
  Body(a)->SetGravityScale(2);
  Seconds(0.5);
  EXPECT_NEAR(Body(a)->velocity().y, -10, 0.1f);
  EXPECT_FLOAT_EQ(Body(b)->velocity().y, 0);
}

TEST_F(Bodies, MovePositionFreezeRotationSimulatedAndSleep) {
  // A kinematic body ignores gravity, so the requested position is the only thing that moves the
  // lift. One step is enough to arrive.
  GameObject* lift = Box("Lift", {0, 0}, {2, 0.5f}, RigidbodyType2D::Kinematic);
  Body(lift)->MovePosition({0.5f, 1});
  Steps(1);
  EXPECT_NEAR(lift->transform().position().x, 0.5f, 1e-3f);
  EXPECT_NEAR(lift->transform().position().y, 1, 1e-3f);
  EXPECT_EQ(Body(lift)->velocity(), Vec2{});  // the move does not leave a velocity behind

  GameObject* spinner = Box("Spinner", {5, 5}, {1, 1}, RigidbodyType2D::Dynamic);
  Body(spinner)->SetGravityScale(0);
  // The freeze must win over both a velocity set directly and a torque impulse, so both are tried.
  Body(spinner)->SetFreezeRotation(true);
  Body(spinner)->SetAngularVelocity(90);
  Body(spinner)->AddTorque(10, ForceMode2D::Impulse);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(spinner->transform().rotation(), 0);
  Body(spinner)->SetFreezeRotation(false);
  // The speed is set again after the freeze is lifted, so the turn starts from a known 90 degrees
  // per second.
  Body(spinner)->SetAngularVelocity(90);
  Seconds(1);
  EXPECT_NEAR(spinner->transform().rotation(), 90 * 0.95f, 8);  // angular drag 0.05

  Ground({0, -5}, {40, 1});
  // The ghost's bottom edge starts at -3.5 and the ground's top is at -4.5, so it falls one unit
  // and lands within the second.
  GameObject* ghost = Box("Ghost", {10, -3}, {1, 1}, RigidbodyType2D::Dynamic);
  auto* rec = Record(ghost);
  Seconds(1);
  ASSERT_EQ(rec->collisionEnter, 1);
  // Leaving the simulation ends the contact and gives its exit by the next step. After that the
  // body hangs still, without gravity, until it is simulated again.
  Body(ghost)->SetSimulated(false);
  Steps(1);
  EXPECT_EQ(rec->collisionExit, 1);
  Vec2 p = ghost->transform().position();
  Seconds(0.5);
  EXPECT_EQ(ghost->transform().position(), p);
  Body(ghost)->SetSimulated(true);
  Seconds(1);
  EXPECT_TRUE(Body(ghost)->IsSleeping());  // resting long enough
  Body(ghost)->WakeUp();
  EXPECT_TRUE(Body(ghost)->IsAwake());
}

// A position written to the transform between steps has to reach the body before the next step
// moves it: 100 + 1 * 0.02 = 100.02. If the body's old position won, x would be back near 0.1.
TEST_F(Bodies, TeleportingTheTransformMovesTheBody) {
  GameObject* box = Box("Crate", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
  Body(box)->SetGravityScale(0);
  Body(box)->SetVelocity({1, 0});
  Steps(5);
  box->transform().SetPosition({100, 100});
  Steps(1);
  EXPECT_NEAR(box->transform().position().x, 100.02f, 1e-3f);
  EXPECT_NEAR(Body(box)->position().y, 100, 1e-3f);
  EXPECT_NEAR(Body(box)->velocity().x, 1, 1e-4f);  // a teleport keeps the velocity
}

// On an inactive object the component has no physics body yet, as the count of 0 shows, so the
// setters must store their values and apply them on activation. The velocity is set before the
// type, so choosing Kinematic must not clear it.
TEST_F(Bodies, ValuesSetBeforeTheBodyExistsAreKept) {
  GameObject* go = engine().CreateGameObject("Late");
  go->SetActive(false);
  auto* rb = go->AddComponent<Rigidbody2D>();
  go->AddComponent<BoxCollider2D>();
  rb->SetGravityScale(0);
  rb->SetVelocity({3, 0});
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  EXPECT_EQ(physics().bodyCount(), 0u);
  go->SetActive(true);
  Seconds(1);
  EXPECT_NEAR(go->transform().position().x, 3, 0.01f);
  EXPECT_TRUE(rb->isKinematic());
}

TEST_F(Bodies, RegisteredComponentsReadTheirFieldsFromData) {
  RegisterPhysicsComponents();
  for (const char* n : {"Rigidbody2D", "BoxCollider2D", "CircleCollider2D", "CapsuleCollider2D",
                        "EdgeCollider2D", "PolygonCollider2D", "PlatformEffector2D", "HingeJoint2D"})
    EXPECT_TRUE(ComponentRegistry::Has(n)) << n;

  struct Item {
    const char* type;
    const char* data;
  };
  GameObject* go = engine().CreateGameObject("FromData");
  // The components are attached between BeginConstruction and EndConstruction, and they are looked
  // up only after the group is complete.
  engine().BeginConstruction();
  for (Item it :
       {Item{"Rigidbody2D", R"({"bodyType": "Kinematic", "gravityScale": 0.5, "mass": 3, "drag": 1,
                                          "angularDrag": 0.2, "freezeRotation": true, "simulated": true,
                                          "useAutoMass": false, "bullet": false, "velocity": [1, 2],
                                          "angularVelocity": 0})"},
        Item{"BoxCollider2D", R"({"size": [2, 3], "isTrigger": true, "offset": [1, 0], "edgeRadius": 0,
                                            "usedByEffector": true, "density": 2, "friction": 0.1, "bounciness": 0.5})"},
        Item{"PlatformEffector2D", R"({"useOneWay": false, "surfaceArc": 160, "useColliderMask": true,
                                                 "colliderMask": ["Player", "Ground"], "rotationalOffset": 10})"}}) {
    auto c = ComponentRegistry::Create(it.type);
    ASSERT_TRUE(c) << it.type;
    Json j = Json::parse(it.data);
    Fields f(j, it.type);
    // Reading happens before the component joins an object. No errors means every value was
    // acceptable, and no unknown keys means Serialize asked for each key in the text, so a field
    // dropped from Serialize fails here.
    c->Serialize(f);
    EXPECT_TRUE(f.errors().empty()) << it.type;
    EXPECT_TRUE(f.UnknownKeys().empty()) << it.type;
    // Ownership passes to the object, and c is empty afterwards. That is why the pointers below
    // come from GetComponent.
    go->Attach(std::move(c));
  }
  engine().EndConstruction();
  auto* rb = go->GetComponent<Rigidbody2D>();
  auto* box = go->GetComponent<BoxCollider2D>();
  auto* eff = go->GetComponent<PlatformEffector2D>();
  EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 0.5f);
  EXPECT_EQ(rb->velocity(), (Vec2{1, 2}));
  EXPECT_TRUE(rb->freezeRotation());
  EXPECT_EQ(box->size(), (Vec2{2, 3}));
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->attachedRigidbody(), rb);
  // No step has run, so the velocity has moved nothing: the offset puts the centre at (1, 0), and
  // a 2 by 3 box then starts at (0, -1.5).
  ExpectRect(box->bounds(), {0, -1.5f, 2, 3});
  EXPECT_EQ(eff->colliderMask.value, LayerMask::GetMask({"Player", "Ground"}));
  EXPECT_FLOAT_EQ(eff->surfaceArc, 160);

  // One bad document serves two components. Each reads only its own key, so each reports exactly
  // one error, and the key meant for the other is not counted as an error.
  Json bad = Json::parse(R"({"bodyType": "Floaty", "colliderMask": ["Nowhere"]})");
  Rigidbody2D loose;
  Fields f(bad, "bad.json");
  loose.Serialize(f);
  EXPECT_EQ(loose.bodyType(), RigidbodyType2D::Dynamic);  // the default stays, the error is logged
  EXPECT_EQ(f.errors().size(), 1u);
  PlatformEffector2D e;
  Fields g(bad, "bad.json");
  e.Serialize(g);
  EXPECT_EQ(g.errors().size(), 1u);
}

}  // namespace
}  // namespace vp::test
