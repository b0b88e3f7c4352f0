/*
 * Checks which contact hooks fire, on which object, in which step and how often. Recorders
 * attached to the objects count enters, stays and exits, keep the last collision and log each
 * event, while the tests step the engine and compare those counts. The rule running through them
 * is that a contact gives one enter, stays from the following step on, and one exit, even when
 * colliders are disabled, destroyed, rebuilt or switched between solid and trigger. Several tests
 * make such changes inside a hook, while the physics is still handing out events.
 */
#include <cmath>

#include "platform/core/Time.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace vp::test {
namespace {

using Contacts = PhysicsTest;

// Wider than the tolerances used for contact normals; meant for sizes and positions.
void ExpectNear(float a, float b) {
  EXPECT_NEAR(a, b, 0.03f);
}

// Steps until `pred` holds; returns the number of steps taken (or -1 after `limit`).
template <class P>
int StepUntil(P pred, int limit = 500) {
  // The predicate is tested only after a step, so the result is at least 1 on success and callers
  // can check for more than 0. The default limit of 500 steps is 10 s of game time.
  for (int i = 1; i <= limit; ++i) {
    Engine::Get().StepFrames(1, 0.02);
    if (pred()) return i;
  }
  return -1;
}

// Both objects carry a recorder, because each side of a contact receives its own events.
TEST_F(Contacts, LandingGivesOneEnterAStayEveryLaterStepAndOneExitOnBothSides) {
  GameObject* ground = Ground();
  GameObject* box = Box("Crate", {0, 3}, {1, 1}, RigidbodyType2D::Dynamic);
  auto* onBox = Record(box);
  auto* onGround = Record(ground);

  // Stops on the very step of the enter, which is what lets the stay count be checked as 0 and
  // then as exactly 30 after 30 steps.
  ASSERT_GT(StepUntil([&] { return onBox->collisionEnter > 0; }), 0);
  EXPECT_EQ(onBox->collisionEnter, 1);
  EXPECT_EQ(onGround->collisionEnter, 1);
  EXPECT_EQ(onBox->collisionStay, 0);  // stays begin on the step after the enter

  Steps(30);
  EXPECT_EQ(onBox->collisionEnter, 1);
  EXPECT_EQ(onBox->collisionStay, 30);
  EXPECT_EQ(onGround->collisionStay, 30);
  EXPECT_NEAR(box->transform().position().y, 1.0f, 0.02f);  // resting on the ground's top at 0.5

  // Lifting the body away skips any gradual separation, so the exit must arrive with the next
  // step.
  Body(box)->SetPosition({0, 10});
  Steps(1);
  EXPECT_EQ(onBox->collisionExit, 1);
  EXPECT_EQ(onGround->collisionExit, 1);
  // Taken after the exit. The count must not move again while the box falls back from y = 10,
  // since five steps are too few to land.
  int stays = onBox->collisionStay;
  Steps(5);
  EXPECT_EQ(onBox->collisionExit, 1);
  EXPECT_EQ(onBox->collisionStay, stays);
  // A log entry is a two-letter event code, a colon and the name of the other object, so each side
  // logs its partner rather than itself.
  EXPECT_EQ(onBox->log.front(), "CE:Ground");
  EXPECT_EQ(onGround->log.front(), "CE:Crate");
}

TEST_F(Contacts, ContactPointsAndNormalsPointFromTheOtherSideToTheReceiver) {
  GameObject* ground = Ground();
  GameObject* box = Box("Crate", {0.25f, 1.5f}, {1, 1}, RigidbodyType2D::Dynamic);
  auto* onBox = Record(box);
  auto* onGround = Record(ground);
  // Waits for a stay rather than the enter, so the contact has lasted beyond its first step when
  // the points are read.
  ASSERT_GT(StepUntil([&] { return onBox->collisionStay > 0; }), 0);

  // Seen from the receiver, collider is the other side and otherCollider is its own. The ground's
  // recorder holds the same contact with the roles swapped and the normal reversed.
  const Collision2D& c = onBox->lastCollision;
  EXPECT_EQ(c.collider, ground->GetComponent<Collider2D>());
  EXPECT_EQ(c.otherCollider, box->GetComponent<Collider2D>());
  EXPECT_EQ(c.gameObject, ground);
  EXPECT_EQ(c.rigidbody, nullptr);  // a static collider has no body of its own
  ASSERT_EQ(c.contactCount(), 2);
  // The box covers x from 0.25 - 0.5 = -0.25 to 0.75, and the limits leave 0.01 of slack at either
  // end.
  for (auto& p : c.contacts) {
    EXPECT_NEAR(p.normal.x, 0, 1e-4f);
    EXPECT_NEAR(p.normal.y, 1, 1e-4f);  // ground → box
    EXPECT_NEAR(p.point.y, 0.5f, 0.02f);
    EXPECT_GE(p.point.x, -0.26f);
    EXPECT_LE(p.point.x, 0.76f);
  }
  ASSERT_EQ(onGround->lastCollision.contactCount(), 2);
  EXPECT_NEAR(onGround->lastCollision.contacts[0].normal.y, -1, 1e-4f);  // box → ground
  EXPECT_EQ(onGround->lastCollision.rigidbody, Body(box));
}

// One approach to the wall. The normal points from the mover to the wall, so it has the direction
// of the velocity with length 1.
struct SideCase {
  const char* name;
  Vec2 start, velocity;
  Vec2 normalOnWall;  // as the wall (the receiver) sees it
};

class SideNormals : public PhysicsTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideNormals, WallSeesTheNormalOfTheFaceThatWasHit) {
  const SideCase& k = GetParam();
  GameObject* wall = Box("Wall", {0, 0}, {1, 1}, RigidbodyType2D::Static, true);
  auto* onWall = Record(wall);
  GameObject* mover = Box("Mover", k.start, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
  // Without gravity the mover keeps to a straight line and meets just the face under test.
  Body(mover)->SetGravityScale(0);
  Body(mover)->SetVelocity(k.velocity);
  // The gap is 3 - 0.25 - 0.5 = 2.25 units, about 0.45 s or 23 steps at speed 5, well inside the
  // limit of 100.
  ASSERT_GT(StepUntil([&] { return onWall->collisionEnter > 0; }, 100), 0);
  ASSERT_GT(onWall->lastCollision.contactCount(), 0);
  Vec2 n = onWall->lastCollision.contacts[0].normal;
  EXPECT_NEAR(n.x, k.normalOnWall.x, 1e-4f);
  EXPECT_NEAR(n.y, k.normalOnWall.y, 1e-4f);
}

// From the left the mover travels towards +x, and the wall sees (1, 0); each opposite face flips
// the sign.
INSTANTIATE_TEST_SUITE_P(Faces, SideNormals,
                         ::testing::Values(SideCase{"FromLeft", {-3, 0}, {5, 0}, {1, 0}},
                                           SideCase{"FromRight", {3, 0}, {-5, 0}, {-1, 0}},
                                           SideCase{"FromAbove", {0, 3}, {0, -5}, {0, -1}},
                                           SideCase{"FromBelow", {0, -3}, {0, 5}, {0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Turns the passage into a string with one letter per step, so a gap, a repeated enter or a late
// stay shows up as a wrong pattern and not merely a wrong count.
TEST_F(Contacts, TriggerPassageIsEnterThenAStayOnEveryStepThenExit) {
  GameObject* zone = Box("Zone", {5, 0}, {2, 2}, RigidbodyType2D::Static, true, true);
  auto* onZone = Record(zone);
  GameObject* runner = Ball("Runner", {0, 0}, 0.5f, 0);
  auto* onRunner = Record(runner);
  Body(runner)->SetVelocity({5, 0});

  std::string pattern;
  for (int i = 0; i < 100; ++i) {
    // If the log did not grow, no hook ran in this step and the mark stays a dot. Otherwise the
    // second letter of the newest entry tells enter, stay and exit apart.
    size_t before = onZone->log.size();
    Steps(1);
    char mark = '.';
    if (onZone->log.size() != before)
      mark = onZone->log.back()[1] == 'E' ? 'E' : onZone->log.back()[1] == 'S' ? 'S' : 'X';
    pattern.push_back(mark);
  }
  // Inside from x = 3.5 to x = 6.5: 0.6 s at 5 units/s, 30 steps give or take the boundary.
  size_t e = pattern.find('E'), x = pattern.find('X');
  ASSERT_NE(e, std::string::npos);
  ASSERT_NE(x, std::string::npos);
  // Together these three checks demand dots, one E, an unbroken run of S, one X, then dots again.
  EXPECT_EQ(pattern.find_first_not_of('.'), e);
  EXPECT_EQ(pattern.substr(e + 1, x - e - 1), std::string(x - e - 1, 'S'));
  EXPECT_EQ(pattern.find_first_not_of('.', x + 1), std::string::npos);
  EXPECT_NEAR(static_cast<double>(x - e), 30.0, 1.0);
  EXPECT_EQ(onZone->triggerEnter, 1);
  EXPECT_EQ(onZone->triggerExit, 1);
  EXPECT_EQ(onRunner->triggerEnter, 1);
  EXPECT_EQ(onRunner->triggerStay, onZone->triggerStay);
  EXPECT_EQ(onRunner->triggerExit, 1);
  EXPECT_EQ(onZone->collisionEnter + onRunner->collisionEnter, 0);
  // 100 steps * 0.02 s * 5 units per second = 10, the full distance, so the zone took no speed
  // away.
  EXPECT_NEAR(runner->transform().position().x, 10.0f, 0.01f);  // a trigger does not stop it
}

// The collider sits on the child and the body on the parent. Both objects must hear the enter, and
// each of them only once.
TEST_F(Contacts, HooksReachTheObjectOfTheBodyForAChildCollider) {
  GameObject* zone = Box("Zone", {0, 0}, {4, 4}, RigidbodyType2D::Static, true, true);
  GameObject* body = engine().CreateGameObject("Monkey");
  body->transform().SetPosition({-5, 0});
  body->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  GameObject* child = engine().CreateGameObject("Feet", &body->transform());
  child->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
  auto* onBody = Record(body);
  auto* onChild = Record(child);
  Body(body)->SetVelocity({10, 0});
  // The circle touches the zone when its centre reaches -2 - 0.25 = -2.25, after 0.275 s, and the
  // body ends at x = 0, still inside.
  Seconds(0.5);
  EXPECT_EQ(child->GetComponent<Collider2D>()->attachedRigidbody(), Body(body));
  EXPECT_EQ(onChild->triggerEnter, 1);
  EXPECT_EQ(onBody->triggerEnter, 1);
  (void)zone;
}

// Three balls overlap one zone, and each is removed in a different way. The shared counters on the
// zone show when each exit arrives and that none is given twice.
TEST_F(Contacts, DisablingDeactivatingOrDestroyingAColliderEndsItsContacts) {
  GameObject* zone = Box("Zone", {0, 0}, {4, 4}, RigidbodyType2D::Static, true, true);
  auto* onZone = Record(zone);
  GameObject* a = Ball("A", {0, 0}, 0.5f, 0);
  GameObject* b = Ball("B", {1, 0}, 0.3f, 0);
  GameObject* c = Ball("C", {-1, 0}, 0.3f, 0);
  auto* onA = Record(a);
  Steps(2);
  ASSERT_EQ(onZone->triggerEnter, 3);

  a->GetComponent<Collider2D>()->SetEnabled(false);  // outside the step: exit at once
  EXPECT_EQ(onZone->triggerExit, 1);
  EXPECT_EQ(onA->triggerExit, 1);
  EXPECT_EQ(onZone->log.back(), "TX:A");
  // Enabling the collider does not raise an enter by itself. The overlap is found by the next step
  // and counts as a new contact.
  a->GetComponent<Collider2D>()->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(onZone->triggerEnter, 4);  // back inside: a new enter

  b->SetActive(false);
  EXPECT_EQ(onZone->triggerExit, 2);
  EXPECT_EQ(onZone->log.back(), "TX:B");

  engine().Destroy(c);
  EXPECT_EQ(onZone->triggerExit, 2);  // destruction waits for the end of the frame
  Steps(1);
  EXPECT_EQ(onZone->triggerExit, 3);
  // More steps with B and C gone must add no further exits, and A's contact must not enter again.
  Steps(3);
  EXPECT_EQ(onZone->triggerExit, 3);
  EXPECT_EQ(onZone->triggerEnter, 4);
}

// The hook removes the other object while events are still being handed out. The banana goes
// through the deferred Destroy, the two stones through DestroyImmediate, so both paths run within
// a single step.
TEST_F(Contacts, DestroyingInsideACallbackIsSafe) {
  GameObject* zone = Box("Zone", {0, 0}, {4, 4}, RigidbodyType2D::Static, true, true);
  auto* onZone = Record(zone);
  int seen = 0;
  onZone->onTriggerEnter = [&](Collider2D& other) {
    ++seen;
    if (other.name() == "Banana")
      Engine::Get().Destroy(other.gameObject());
    else
      Engine::Get().DestroyImmediate(other.gameObject());  // the hard case: gone mid-dispatch
  };
  Ball("Banana", {0, 1}, 0.3f, 0);
  Ball("Stone", {0, -1}, 0.3f, 0);
  Ball("Stone", {1, -1}, 0.3f, 0);
  // Counted while the zone and the three balls are all present, so the expected drop is exactly
  // three.
  size_t colliders = physics().colliderCount();
  Steps(1);
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(onZone->triggerExit, 3);
  EXPECT_EQ(physics().colliderCount(), colliders - 3);
  EXPECT_EQ(engine().Find("Banana"), nullptr);
  Steps(5);
  // Each ball is gone before a second step could report it, so an enter is followed by an exit
  // with no stay between.
  EXPECT_EQ(onZone->triggerStay, 0);
  EXPECT_EQ(physics().touchingPairCount(), 0u);
}

TEST_F(Contacts, AReceiverDestroyingItselfInsideItsHookIsSafe) {
  GameObject* trap = Box("Trap", {0, 0}, {2, 2}, RigidbodyType2D::Static, true, true);
  auto* onTrap = Record(trap);
  // The hook destroys the object that owns the recorder it is running from, so nothing belonging
  // to the trap may be used once the call returns.
  onTrap->onTriggerEnter = [&](Collider2D&) { Engine::Get().DestroyImmediate(trap); };
  GameObject* monkey = Ball("Monkey", {0, 0}, 0.3f, 0);
  auto* onMonkey = Record(monkey);
  Steps(3);
  EXPECT_EQ(engine().Find("Trap"), nullptr);
  // Whichever side heard first, the monkey's enter and exit stay paired.
  EXPECT_EQ(onMonkey->triggerEnter, onMonkey->triggerExit);
  // Either side may be told first, so the monkey may hear one enter and one exit or nothing at
  // all. Both outcomes pass.
  EXPECT_LE(onMonkey->triggerExit, 1);
  EXPECT_EQ(onMonkey->triggerStay, 0);
  EXPECT_EQ(physics().touchingPairCount(), 0u);
}

// Switching to trigger ends the solid contact and begins a trigger one, so a single landing gives
// the monkey one of each: collision enter, collision exit, trigger enter, trigger exit.
TEST_F(Contacts, TriggerAndSolidSwitchAtRunTimeEvenFromInsideACallback) {
  GameObject* river = Ground({0, 0}, {20, 1}, "River");
  auto* onRiver = Record(river);
  GameObject* monkey = Box("Monkey", {0, 2}, {1, 1}, RigidbodyType2D::Dynamic);
  auto* onMonkey = Record(monkey);
  // The river turns into a trigger when something lands in it, as a drowning does.
  onRiver->onCollisionEnter = [&](const Collision2D&) {
    // This runs while the physics is locked, as the next check confirms, so the switch is
    // requested in the middle of event dispatch.
    river->GetComponent<Collider2D>()->SetIsTrigger(true);
    EXPECT_TRUE(physics().locked());
  };
  Seconds(2);
  EXPECT_TRUE(river->GetComponent<Collider2D>()->isTrigger());
  EXPECT_EQ(onMonkey->collisionEnter, 1);
  EXPECT_EQ(onMonkey->collisionExit, 1);
  EXPECT_EQ(onMonkey->triggerEnter, 1);
  EXPECT_EQ(onMonkey->triggerExit, 1);
  EXPECT_LT(monkey->transform().position().y, -3);  // sank through

  // Solid again: the next fall lands.
  river->GetComponent<Collider2D>()->SetIsTrigger(false);
  // The hook must go before the second fall, or the landing would turn the river back into a
  // trigger and the monkey would sink again.
  onRiver->onCollisionEnter = nullptr;
  // Moving a body keeps its velocity, so the speed gathered while sinking has to be cleared
  // separately.
  Body(monkey)->SetPosition({0, 2});
  Body(monkey)->SetVelocity({0, 0});
  Seconds(1);
  EXPECT_NEAR(monkey->transform().position().y, 1.0f, 0.02f);
  EXPECT_EQ(onMonkey->collisionEnter, 2);
}

TEST_F(Contacts, BodyTypeChangesAtRunTime) {
  Ground();
  GameObject* box = Box("Crate", {0, 5}, {1, 1}, RigidbodyType2D::Dynamic);
  auto* rb = Body(box);
  Seconds(0.5);
  float y = box->transform().position().y;
  EXPECT_LT(y, 5);

  // Becoming static drops the falling speed at once; the zero velocity and the unchanged height
  // show it.
  rb->SetBodyType(RigidbodyType2D::Static);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(box->transform().position().y, y);
  EXPECT_EQ(rb->velocity(), Vec2{});

  rb->SetBodyType(RigidbodyType2D::Kinematic);
  rb->SetVelocity({0, -2});
  Seconds(2);  // kinematic: no gravity, nothing stops it, the ground does not push back
  EXPECT_NEAR(box->transform().position().y, y - 4, 0.05f);

  // Position and velocity are reset because the kinematic stretch left the box 4 units lower and
  // still moving at -2. From y = 3 it then falls and rests at 0.5 + 0.5 = 1.
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  rb->SetPosition({0, 3});
  rb->SetVelocity({0, 0});
  Seconds(1.5);
  EXPECT_NEAR(box->transform().position().y, 1.0f, 0.02f);

  // From inside a hook: the change waits for the end of the hooks, then holds.
  GameObject* other = Box("Other", {3, 3}, {1, 1}, RigidbodyType2D::Dynamic);
  // The getter must report the new type straight away inside the hook, even though the body itself
  // changes later.
  Record(other)->onCollisionEnter = [&](const Collision2D&) {
    Body(other)->SetBodyType(RigidbodyType2D::Static);
    EXPECT_EQ(Body(other)->bodyType(), RigidbodyType2D::Static);
  };
  Seconds(1.5);
  EXPECT_EQ(Body(other)->bodyType(), RigidbodyType2D::Static);
  // The box is fixed at the moment of landing and has no time to settle, hence 0.1 here instead of
  // the 0.02 used for a box at rest.
  EXPECT_NEAR(other->transform().position().y, 1.0f, 0.1f);
}

TEST_F(Contacts, ChangingABodysTypeKeepsItsOngoingContacts) {
  // A native waiting (kinematic) inside the monkey's trigger wakes up (dynamic): no new enter.
  GameObject* monkey = Box("Monkey", {0, 0}, {2, 2}, RigidbodyType2D::Dynamic, false, true);
  Body(monkey)->SetGravityScale(0);
  auto* onMonkey = Record(monkey);
  GameObject* native = Box("Native", {0.5f, 0}, {1, 1}, RigidbodyType2D::Dynamic);
  Body(native)->SetGravityScale(0);
  Steps(2);
  ASSERT_EQ(onMonkey->triggerEnter, 1);
  Body(native)->SetBodyType(RigidbodyType2D::Kinematic);
  Steps(3);
  Body(native)->SetBodyType(RigidbodyType2D::Dynamic);
  Steps(3);
  EXPECT_EQ(onMonkey->triggerEnter, 1);
  EXPECT_EQ(onMonkey->triggerExit, 0);
  // One stay from the second of the first two steps, then 3 + 3 from the later ones: 1 + 3 + 3 =
  // 7. Changing the type therefore costs no stay in either direction.
  EXPECT_EQ(onMonkey->triggerStay, 7);
}

TEST_F(Contacts, RebuildingShapesEveryStepKeepsOngoingContacts) {
  // A pick-up grows under a tween while the monkey stands in it.
  GameObject* token = Box("X2Banana", {0, 0}, {1, 1}, RigidbodyType2D::Static, true, true);
  GameObject* monkey = Ball("Monkey", {0.2f, 0}, 0.3f, 0);
  auto* onMonkey = Record(monkey);
  // A new scale before every step makes the collider rebuild its shape each time. The first step
  // gives the enter and the other 24 give stays; the last scale is 1 + 24 * 0.04 = 1.96.
  for (int i = 0; i < 25; ++i) {
    token->transform().SetLocalScale(Vec2{1, 1} * (1 + i * 0.04f));
    Steps(1);
  }
  EXPECT_EQ(onMonkey->triggerEnter, 1);
  EXPECT_EQ(onMonkey->triggerExit, 0);
  EXPECT_EQ(onMonkey->triggerStay, 24);
  ExpectNear(token->GetComponent<Collider2D>()->bounds().w, 1.96f);
}

TEST_F(Contacts, TimeScaleZeroFreezesEverything) {
  Ground();
  GameObject* box = Box("Crate", {0, 5}, {1, 1}, RigidbodyType2D::Dynamic);
  GameObject* zone = Box("Zone", {0, 2}, {1, 1}, RigidbodyType2D::Static, true, true);
  auto* onZone = Record(zone);
  // The sideways drift must stay below one unit, half the box plus half the zone, by the time the
  // box falls to the zone, or it would miss it.
  Body(box)->SetVelocity({1, 0});
  Time::SetTimeScale(0);
  // Two seconds of frames pass with no game time. The position is compared exactly, so not even a
  // single small step may slip through.
  Seconds(2);
  EXPECT_EQ(box->transform().position(), (Vec2{0, 5}));
  EXPECT_EQ(onZone->triggerEnter, 0);
  Time::SetTimeScale(1);
  Seconds(2);
  EXPECT_LT(box->transform().position().y, 1.1f);
  EXPECT_EQ(onZone->triggerEnter, 1);
}

}  // namespace
}  // namespace vp::test
