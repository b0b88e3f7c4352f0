// The monkey's rides: starts and ends with their timers, hops and shields, restarts, the
// collision credits, the bird's pick-up flight, the jetpack, the pogo, the vines and the resets.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/physics/HingeJoint2D.h"
#include "tests/run/RunFixture.h"

namespace {

// Each ride graphic here is a bare hidden child with no skeleton or collider, so a test sees only
// what the ride methods do to the monkey: flags, speed bonus, credits, ground layers and
// animation. Tests build the world, shorten or lengthen a ride time, start a ride, then step time
// past the expected end.
class RideTest : public RunFixture {
 protected:
  // A hidden child standing for a ride graphic.
  vp::GameObject* Graphic(const char* name) {
    // The graphic hangs under the monkey, so this works only once Build has made monkeyGo.
    vp::GameObject* go = engine().CreateGameObject(name, &monkeyGo->transform());
    // Hidden from the start, so that a later activeSelf() of true can only come from the ride's
    // start.
    go->SetActive(false);
    return go;
  }
  // Builds the world with every ride graphic and short ride times, then starts running.
  void BuildWithRides() {
    // Build comes first because the graphics need the monkey as parent, and the data manager must
    // exist before Begin, whose page reset reads the catalogue.
    Build();
    AddDataManager();  // the upgrade levels live in its catalogue
    monkey->skateboard = Graphic("Skateboard");
    monkey->flyingCarpet = Graphic("FlyingCarpet");
    monkey->Rhino = Graphic("Rhino");
    monkey->Boar = Graphic("Boar");
    monkey->Pogo = Graphic("Pogo");
    monkey->Bird = Graphic("Bird");
    monkey->jetpackEffect = Graphic("Jetpack");
    monkey->SuftjetpackEffect = Graphic("SurfJetpack");
    Begin();
    Land();
    // After Begin: the page's reset reads the ride times from the catalogue at run start.
    monkey->skaterboardTime = monkey->flyingTime = monkey->rhinoTime = monkey->boarTime = monkey->pogoTime =
        1;
    // A test that needs another length sets it after this call and before the ride starts; the
    // first bird test, for one, raises birdTime to 3.
    monkey->paraTime = monkey->birdTime = monkey->jetpackTime = 1;
  }
};

// One row per ride for the table below. The accessors are functions of the controller because the
// monkey is rebuilt for each row, so a stored pointer or flag would belong to the previous world.
struct Mount {
  const char* name;
  std::function<void(PlayerController&)> start;
  std::function<bool(const PlayerController&)> inUse;
  std::function<vp::GameObject*(const PlayerController&)> graphic;
  const char* animation;
  // Must equal the add speed that the test gives this ride, such as 3.5 for the rhino through
  // rAddSpeed.
  float bonus;
  bool hopsAtTimerEnd;
};

// The skateboard is the one row that ends its timer without a hop. Rhino and boar share an
// animation, so their flag, graphic and bonus tell them apart.
const Mount kMounts[] = {
    {"skateboard", [](PlayerController& p) { p.ChangeToSkateboard(); },
     [](const PlayerController& p) { return p.usingSkateboard; },
     [](const PlayerController& p) { return p.skateboard.Get(); }, "windsurfing", 1.5f, false},
    {"carpet", [](PlayerController& p) { p.ChangeToFlyingCarpet(); },
     [](const PlayerController& p) { return p.usingFlyingCarpet; },
     [](const PlayerController& p) { return p.flyingCarpet.Get(); }, "flying_carpet", 2.5f, true},
    {"rhino", [](PlayerController& p) { p.ChangeToRhino(); },
     [](const PlayerController& p) { return p.usingRhino; },
     [](const PlayerController& p) { return p.Rhino.Get(); }, "monkey_riding", 3.5f, true},
    {"boar", [](PlayerController& p) { p.ChangeToBoar(); },
     [](const PlayerController& p) { return p.usingBoar; },
     [](const PlayerController& p) { return p.Boar.Get(); }, "monkey_riding", 4.5f, true},
    {"pogo", [](PlayerController& p) { p.ChangeToPogo(); },
     [](const PlayerController& p) { return p.usingPogo; },
     [](const PlayerController& p) { return p.Pogo.Get(); }, "pogo stick", 5.5f, true},
};

TEST_F(RideTest, EachMountStartsWithItsBonusAndEndsOnItsTimerWithItsHopAndAShield) {
  for (const Mount& m : kMounts) {
    SCOPED_TRACE(m.name);
    // The fixture is already set up when the loop begins, so each pass tears that world down and
    // makes a new one; otherwise the last ride's shield and timers would carry over. The world of
    // the last pass is left for the normal teardown.
    TearDown();
    SetUp();
    BuildWithRides();
    // Five different values, so a ride that took another ride's bonus would fail its row.
    monkey->sAddSpeed = 1.5f;
    monkey->fAddSpeed = 2.5f;
    monkey->rAddSpeed = 3.5f;
    monkey->bAddSpeed = 4.5f;
    monkey->pAddspeed = 5.5f;
    m.start(*monkey);
    EXPECT_TRUE(m.inUse(*monkey));
    EXPECT_TRUE(m.graphic(*monkey)->activeSelf());
    EXPECT_FLOAT_EQ(monkey->addRateValue(), m.bonus);
    EXPECT_EQ(anim->current(), m.animation);
    // The two waits bracket the 1 s timer: at 0.9 s the ride must still be on, at 1.05 s it must
    // be over.
    Seconds(0.9);
    EXPECT_TRUE(m.inUse(*monkey)) << "still riding before the timer";
    EXPECT_FALSE(monkey->usingProtect);
    // Read just before the timer runs out, so jumps made earlier in the ride are not taken for the
    // hop at its end.
    int jumpsBefore = monkey->jumpCount;
    Seconds(0.15);
    EXPECT_FALSE(m.inUse(*monkey));
    EXPECT_FALSE(m.graphic(*monkey)->activeSelf());
    EXPECT_FLOAT_EQ(monkey->addRateValue(), 0) << "the bonus ends with the ride";
    EXPECT_TRUE(monkey->usingProtect) << "a timer end grants the short shield";
    // A hop needs both signs: the count has risen and the monkey is still in Jump about 0.05 s
    // after the timer end.
    bool hopped = monkey->jumpCount > jumpsBefore && monkey->playerStates == PlayerStates::Jump;
    EXPECT_EQ(hopped, m.hopsAtTimerEnd);
    // The shield starts at about 1 s and lasts 1.5 s, so it is gone at 2.5 s; this wait ends at
    // 2.55 s.
    Seconds(1.5);
    EXPECT_FALSE(monkey->usingProtect) << "the ride-end shield lasts 1.5 s";
  }
}

TEST_F(RideTest, PickingUpTheSameRideAgainRestartsItsFullDuration) {
  BuildWithRides();
  // With 2 s per ride, the first timer would fire at 2 s and the second, started at 1.5 s, at 3.5
  // s. Checking at 3 s catches a first timer left running, and checking at 3.6 s shows that the
  // second one does end the ride.
  monkey->rhinoTime = 2;
  monkey->ChangeToRhino();
  Seconds(1.5);
  monkey->CancelAllTranform(true, false);  // as the pick-up does
  EXPECT_FALSE(monkey->usingRhino);
  monkey->ChangeToRhino();
  Seconds(1.5);  // 3 s after the first pick-up
  EXPECT_TRUE(monkey->usingRhino) << "the first timer was replaced";
  Seconds(0.6);
  EXPECT_FALSE(monkey->usingRhino);
}

TEST_F(RideTest, AReplacedRideEndsSilentlyAndTheCarpetHopsUnlessReplaced) {
  BuildWithRides();
  monkey->ChangeToRhino();
  Step();
  // Read after the ride has started, so only the override itself could change it.
  int jumps = monkey->jumpCount;
  monkey->CancelAllTranform(true, false);
  EXPECT_FALSE(monkey->usingRhino);
  EXPECT_EQ(monkey->jumpCount, jumps) << "an override ends without a hop";
  EXPECT_NE(monkey->playerStates, PlayerStates::Jump);

  monkey->ChangeToFlyingCarpet();
  Step();
  monkey->CancelFlyingCarpet(false, false);  // not forced, yet the carpet hops
  // No step lies between the cancel and these checks, so the cancel itself must set the Jump state
  // and the upward speed.
  EXPECT_EQ(monkey->playerStates, PlayerStates::Jump);
  EXPECT_GT(vy(), 0);
}

TEST_F(RideTest, TheSkateboardRunsOnWaterOnlyWhileRiddenUnlessTheWaterBounceIsLeft) {
  for (bool bounce : {false, true}) {
    SCOPED_TRACE(bounce);
    TearDown();
    SetUp();
    BuildWithRides();
    // Set again on each pass, since the new data manager would otherwise leave its own loaded
    // value in place.
    Modules::waterBounce = bounce;  // after the data manager has loaded the saved specials
    int water = Layer("Water");
    monkey->ChangeToSkateboard();
    EXPECT_TRUE(monkey->whatIsGround.Contains(water));
    EXPECT_FALSE(collider->enabled()) << "the body collider is hidden while boarding";
    monkey->CancelSkateboard(false, false);
    // Without the flag the water layer leaves the ground mask together with the board; with it the
    // layer stays, while the body collider comes back in both cases.
    EXPECT_EQ(monkey->whatIsGround.Contains(water), bounce);
    EXPECT_TRUE(collider->enabled());
  }
}

// Board and carpet share one pattern: level 5 gives half a credit of each kind, a middle level one
// obstacle credit, a low level nothing. Rhino and boar set the obstacle credit to -1 from the
// middle levels on and give enemy credits instead, 1 and then 2 at level 5.
TEST_F(RideTest, CreditsByUpgradeLevel) {
  struct Case {
    ItemType type;
    int level;
    float obstacle, enemy;
  };
  // A starting obstacle credit of 7 shows where the level leaves it unchanged.
  const Case cases[] = {
      {ItemType::Skateboard, 5, 0.5f, 0.5f},
      {ItemType::Skateboard, 3, 1, 0},
      {ItemType::Skateboard, 1, 7, 0},
      {ItemType::FlyingCarpet, 5, 0.5f, 0.5f},
      {ItemType::FlyingCarpet, 2, 1, 0},
      {ItemType::FlyingCarpet, 0, 7, 0},
      {ItemType::Rhino, 5, -1, 2},
      {ItemType::Rhino, 3, -1, 1},
      {ItemType::Rhino, 1, 7, 0},
      {ItemType::Boar, 5, -1, 2},
      {ItemType::Boar, 4, -1, 1},
      {ItemType::Boar, 1, 7, 0},
  };
  Build();
  AddDataManager();
  Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at level " << c.level);
    // All three levels are cleared first, so a level set by the previous case cannot decide this
    // one. Rhino and boar read the same level.
    Modules::levelSkateboard() = Modules::levelCarpet() = Modules::levelRhino() = 0;
    if (c.type == ItemType::Skateboard) Modules::levelSkateboard() = c.level;
    if (c.type == ItemType::FlyingCarpet) Modules::levelCarpet() = c.level;
    if (c.type == ItemType::Rhino || c.type == ItemType::Boar) Modules::levelRhino() = c.level;
    // Neither 7 nor 9 is a credit that a level grants. The 9 never survives, which shows that the
    // enemy credit is written in every case, even if only to 0: a level 1 skateboard gives 7 and
    // 0.
    monkey->counterWObstacle = 7;
    monkey->counterWEnemy = 9;
    monkey->SetCounterCollision(c.type);
    EXPECT_FLOAT_EQ(monkey->counterWObstacle, c.obstacle);
    EXPECT_FLOAT_EQ(monkey->counterWEnemy, c.enemy);
  }
}

TEST_F(RideTest, EachHitSpendsItsCreditOrTheOtherOne) {
  struct Case {
    float obstacle, enemy;
    const char* hit;
    float obstacleAfter, enemyAfter;
  };
  // A pair of halves acts as one shared credit: either kind of hit turns 0.5/0.5 into 0/0. An
  // obstacle hit with no obstacle credit spends the enemy's (0/1 becomes 0/0), an enemy hit leaves
  // an obstacle credit of -1 alone, nothing falls below zero from 0/0, and an unknown hit name
  // changes nothing.
  const Case cases[] = {
      {0.5f, 0.5f, "obstacle", 0, 0}, {1, 0, "obstacle", 0, 0},  {0, 1, "obstacle", 0, 0},
      {2, 0, "obstacle", 1, 0},       {-1, 2, "enemy", -1, 1},   {0.5f, 0.5f, "enemy", 0, 0},
      {0, 0, "enemy", 0, 0},          {3, 3, "something", 3, 3},
  };
  // No data manager is needed, because the credits are written directly instead of coming from an
  // upgrade level.
  Build();
  Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.obstacle << "/" << c.enemy << " " << c.hit);
    monkey->counterWObstacle = c.obstacle;
    monkey->counterWEnemy = c.enemy;
    monkey->UpdateCounterCollision(c.hit);
    EXPECT_FLOAT_EQ(monkey->counterWObstacle, c.obstacleAfter);
    EXPECT_FLOAT_EQ(monkey->counterWEnemy, c.enemyAfter);
  }
}

TEST_F(RideTest, ARideStartSetsItsCreditsAndItsEndClearsOnlyTheEnemyCredit) {
  BuildWithRides();
  // The level must be set before the ride starts, since the start turns it into credits.
  Modules::levelRhino() = 5;
  monkey->ChangeToRhino();
  EXPECT_FLOAT_EQ(monkey->counterWObstacle, -1);
  EXPECT_FLOAT_EQ(monkey->counterWEnemy, 2);
  monkey->CancelRhino(false, true);
  EXPECT_FLOAT_EQ(monkey->counterWEnemy, 0);
  EXPECT_FLOAT_EQ(monkey->counterWObstacle, -1) << "the obstacle credit keeps its last value";
}

TEST_F(RideTest, TheBirdCannotLandDuringItsPickUpFlight) {
  BuildWithRides();
  // Long enough that the timer cannot be what ends the ride at about 1 s.
  monkey->birdTime = 3;
  monkey->ChangeToBird();
  EXPECT_TRUE(monkey->isWaitingBird);
  EXPECT_EQ(anim->current(), "monkey_riding_bird");
  EXPECT_TRUE(monkey->Bird->activeSelf());
  // Standing on the ground the whole time: landing calls cannot end the flight.
  monkey->Run();
  // Without the override flag, this cancel is ignored while isWaitingBird is set.
  monkey->CancelBird(false, false);
  // The flight lasts about 1 s: at 0.9 s the bird is still protected from landing, and at 1.05 s
  // the ground under the monkey has already ended the ride.
  Seconds(0.9);
  EXPECT_TRUE(monkey->usingBird);
  EXPECT_TRUE(monkey->whatIsGround.Contains(Layer("Ground-Force")));
  // Once the flight is over, standing on the ground is a landing: the ride ends by itself.
  Seconds(0.15);
  EXPECT_FALSE(monkey->isWaitingBird);
  EXPECT_FALSE(monkey->usingBird);
  EXPECT_FALSE(monkey->Bird->activeSelf());
  EXPECT_TRUE(monkey->whatIsGround.Contains(Layer("Ground-Force")));
  EXPECT_FALSE(monkey->usingProtect) << "a landing is not a timer end";
}

TEST_F(RideTest, AfterItsFlightTheBirdTakesTheGroundForceLayerAwayUntilItLands) {
  BuildWithRides();
  monkey->birdTime = 3;
  // Held at height 6 without gravity, the monkey has no ground under it when the flight ends;
  // otherwise it would land at once and the missing layer could not be seen.
  body->SetGravityScale(0);
  monkey->transform().SetPosition({monkey->transform().position().x, 6});
  // Transform and body are both moved, so that neither keeps the old place on the ground.
  body->SetPosition(monkey->transform().position());
  monkey->ChangeToBird();
  Seconds(1.05);
  EXPECT_TRUE(monkey->usingBird);
  EXPECT_FALSE(monkey->whatIsGround.Contains(Layer("Ground-Force")));
  ASSERT_TRUE(StepUntil([&] { return !monkey->usingBird; }, 6)) << "the monkey falls and lands";
  EXPECT_TRUE(monkey->whatIsGround.Contains(Layer("Ground-Force")));
}

TEST_F(RideTest, TheBirdTimerEndsTheRideInTheAirWithAShield) {
  BuildWithRides();
  monkey->birdTime = 0.5f;
  monkey->ChangeToBird();
  // Keep the monkey airborne so that only the timer can end the ride.
  body->SetGravityScale(0);
  monkey->transform().SetPosition({monkey->transform().position().x, 6});
  body->SetPosition(monkey->transform().position());
  ASSERT_TRUE(StepUntil([&] { return !monkey->usingBird; }, 2.5));
  // The shield tells the two endings apart: a timer end grants it, a landing does not.
  EXPECT_TRUE(monkey->usingProtect);
}

TEST_F(RideTest, TheOverrideEndsTheBirdEvenDuringItsFlight) {
  BuildWithRides();
  monkey->ChangeToBird();
  // The second argument is the override. It also clears isWaitingBird, so a new ride does not
  // inherit the old flight.
  monkey->CancelBird(false, true);
  EXPECT_FALSE(monkey->usingBird);
  EXPECT_FALSE(monkey->isWaitingBird);
  // Waits beyond the 1 s at which the flight would have ended and taken the layer out of the mask.
  Seconds(1.2);
  EXPECT_TRUE(monkey->whatIsGround.Contains(Layer("Ground-Force"))) << "the cancelled flight changes nothing";
}

TEST_F(RideTest, TheJetpackIgnoresItsEndForATenthOfASecondAndEndsOnItsTimer) {
  BuildWithRides();
  monkey->ChangeToJetPack();
  EXPECT_TRUE(monkey->isWaitingJetpack);
  EXPECT_TRUE(monkey->jetpackEffect->activeSelf());
  // Unlike the bird, the jetpack takes this layer away as soon as it starts.
  EXPECT_FALSE(monkey->whatIsGround.Contains(Layer("Ground-Force")));
  // This guard keeps the ground the monkey takes off from from ending the ride at once.
  monkey->CancelJetpack(false, false);
  EXPECT_TRUE(monkey->usingJetpack) << "ignored during the first 0.1 s";
  Seconds(0.15);
  EXPECT_FALSE(monkey->isWaitingJetpack);
  EXPECT_EQ(anim->current(), "jetpack");
  Step();
  EXPECT_FLOAT_EQ(body->gravityScale(), 0.5f);
  // Together with the 0.15 s above, this passes the 1 s jetpack time.
  Seconds(1);
  EXPECT_FALSE(monkey->usingJetpack);
  EXPECT_FALSE(monkey->jetpackEffect->activeSelf());
  EXPECT_TRUE(monkey->whatIsGround.Contains(Layer("Ground-Force")));
  EXPECT_FALSE(collider->isTrigger());
  EXPECT_TRUE(monkey->usingProtect);
}

TEST_F(RideTest, ThePogoBouncesOnTheGroundAndBigBouncesOnlyAfterTouchingIt) {
  BuildWithRides();
  // Long enough for the 150 steps and the wait for contact below to finish before the timer does.
  monkey->pogoTime = 10;
  monkey->ChangeToPogo();
  monkey->Jump();
  EXPECT_LT(vy(), 1) << "no big bounce before the pogo has touched the ground";
  // The automatic bounce lifts the monkey off the ground by itself.
  float top = 0;
  // The highest point is tracked over all the steps, so the check does not depend on when in the
  // bounce cycle the loop stops.
  for (int i = 0; i < 150; ++i) {
    Step();
    top = std::max(top, monkey->transform().position().y);
  }
  EXPECT_GT(top, 1.3f);
  // Ground contact sets canJumpogo and a big bounce spends it, so each contact allows one.
  ASSERT_TRUE(StepUntil([&] { return monkey->canJumpogo; }, 2));
  monkey->Jump();
  EXPECT_FLOAT_EQ(vy(), 17);
  EXPECT_FALSE(monkey->canJumpogo);
  Step();
  EXPECT_NEAR(body->velocity().x, monkey->MoveSpeedX() + monkey->pAddspeed, 1e-3) << "the pogo's own speed";
}

TEST_F(RideTest, AVineIsGrabbedOnceInARowAndLetGoAfterHalfASecond) {
  BuildWithRides();
  monkey->speedXVines = 2;
  monkey->speedYVines = 8;
  auto vine = [&](const char* name, float x) {
    vp::GameObject* go = Box(name, {x, 4}, {0.2f, 2}, "Vines");
    auto* rb = go->AddComponent<vp::Rigidbody2D>();
    // Kinematic, so the vine hangs still until it is grabbed; the grab turns it Dynamic to let it
    // swing.
    rb->SetBodyType(vp::RigidbodyType2D::Kinematic);
    return rb;
  };
  vp::Rigidbody2D* first = vine("Vine1", monkey->transform().position().x + 0.5f);
  vp::Rigidbody2D* second = vine("Vine2", monkey->transform().position().x + 3);
  Step();
  monkey->ChangeToVines(first);
  EXPECT_TRUE(monkey->usingVines);
  EXPECT_EQ(first->bodyType(), vp::RigidbodyType2D::Dynamic);
  auto* hinge = monkeyGo->GetComponent<vp::HingeJoint2D>();
  ASSERT_NE(hinge, nullptr);
  EXPECT_EQ(hinge->connectedBody(), first);
  // The bonus on a vine is speedXVines, set to 2 above.
  EXPECT_FLOAT_EQ(monkey->addRateValue(), 2);
  EXPECT_EQ(anim->current(), "swing");
  Seconds(0.55);
  EXPECT_FALSE(monkey->usingVines);
  // Letting go disables the hinge and detaches the vine but keeps the component, so this pointer
  // is still valid.
  EXPECT_FALSE(hinge->enabled());
  EXPECT_EQ(hinge->connectedBody(), nullptr);
  EXPECT_FLOAT_EQ(monkey->addRateValue(), 0);
  monkey->ChangeToVines(first);
  EXPECT_FALSE(monkey->usingVines) << "the same vine twice in a row";
  monkey->ChangeToVines(second);
  EXPECT_TRUE(monkey->usingVines) << "another vine";
}

TEST_F(RideTest, VinesAreNotTakenWhileSurfingOrOnTheSkateboardOrTheJetpack) {
  const std::function<void(PlayerController&)> blockers[] = {
      [](PlayerController& p) { p.Surf(true); },
      [](PlayerController& p) { p.ChangeToSkateboard(); },
      [](PlayerController& p) { p.ChangeToJetPack(); },
  };
  for (const auto& block : blockers) {
    TearDown();
    SetUp();
    BuildWithRides();
    vp::GameObject* go = Box("Vine", {2, 4}, {0.2f, 2}, "Vines");
    auto* rb = go->AddComponent<vp::Rigidbody2D>();
    Step();
    block(*monkey);
    // The vine is handed over directly, without a touch, so a refusal comes from the ride state
    // and not from the distance.
    monkey->ChangeToVines(rb);
    EXPECT_FALSE(monkey->usingVines);
  }
}

TEST_F(RideTest, TheResetEndsEveryRideButTheBirdAndCanEmptyTheGauge) {
  BuildWithRides();
  // These rides are started one on top of another without a cancel, so the reset has several to
  // end in one call.
  monkey->ChangeToSkateboard();
  monkey->ChangeToRhino();
  monkey->ChangeToParachute();
  monkey->EatBanana();
  monkey->EatBanana();
  monkey->ChangeToBird();
  // The first argument ends the rides, the second decides whether the banana gauge is emptied too.
  // The two calls differ only in the second, so the count goes from 2 to 0 only on the last one.
  monkey->CancelAllTranform(true, false);
  EXPECT_FALSE(monkey->usingSkateboard || monkey->usingRhino || monkey->usingParachute);
  EXPECT_TRUE(monkey->usingBird) << "a bird ride ends by landing or its timer";
  EXPECT_EQ(monkey->sBananaCountValue(), 2);
  monkey->CancelAllTranform(true, true);
  EXPECT_EQ(monkey->sBananaCountValue(), 0);
}

TEST_F(RideTest, TheParachuteWithoutDurationLastsUntilReplaced) {
  BuildWithRides();
  // Zero means no timer at all, not a ride that ends at once; the 2 s wait is twice the fixture's
  // usual ride time.
  monkey->paraTime = 0;
  monkey->ChangeToParachute();
  Seconds(2);
  EXPECT_TRUE(monkey->usingParachute);
  EXPECT_FLOAT_EQ(monkey->addRateValue(), 0) << "no speed bonus";
  monkey->CancelAllTranform(true, false);
  EXPECT_FALSE(monkey->usingParachute);
}

TEST_F(RideTest, TheRideMusicFollowsTheRideUnlessOverridden) {
  std::vector<bool> calls;
  // The hook is static and outlives the monkey, and this one refers to a local vector, so it must
  // be cleared before the test returns.
  PlayerController::onChangeSound = [&](bool ride) { calls.push_back(ride); };
  BuildWithRides();
  monkey->ChangeToBoar();
  monkey->CancelBoar(true, false);
  monkey->ChangeToBoar();
  monkey->CancelAllTranform(true, false);
  PlayerController::onChangeSound = nullptr;
  // The first boar gives true and its cancel false; the second gives true and the override adds
  // nothing, so a replacing ride would not interrupt the music.
  EXPECT_EQ(calls, (std::vector<bool>{true, false, true})) << "the override keeps the track";
}

}  // namespace

namespace {

// Adds nothing to its base; it gives the surf tests a suite name of their own.
class RideSurfTest : public RideTest {};

TEST_F(RideSurfTest, ACarpetTakenWhileSurfingRestoresThePreSurfSpeedAndTheSurfStillEnds) {
  BuildWithRides();
  monkey->flyingTime = 5;
  monkey->Jump();
  // A few steps into the jump, so the speed to be restored is that of a monkey in the air.
  Step(5);
  float before = body->velocity().y;
  monkey->Surf(true);
  monkey->ChangeToFlyingCarpet();
  // No step has run since the speed was read, so gravity has not changed it and the values can be
  // compared directly.
  EXPECT_FLOAT_EQ(vy(), before) << "the velocity from before the surf";
  Seconds(monkey->timeSuft + 0.1);
  EXPECT_NE(monkey->playerStates, PlayerStates::Surf);
  EXPECT_TRUE(monkey->usingFlyingCarpet);
}

TEST_F(RideSurfTest, NoSurfOnTheCarpetOrThePogo) {
  for (bool carpet : {true, false}) {
    TearDown();
    SetUp();
    BuildWithRides();
    if (carpet)
      monkey->ChangeToFlyingCarpet();
    else
      monkey->ChangeToPogo();
    monkey->Surf(true);
    EXPECT_NE(monkey->playerStates, PlayerStates::Surf);
  }
}

}  // namespace

namespace {

// The board's own skeleton, written for the test: a 0.4 s trick each way and its ground looks.
class RideTrickTest : public RideTest {
 protected:
  // Writes TestBoard into the test's own directory by taking the TestMonkey skeleton and replacing
  // its animations. This must happen before BuildBoard, which names that skeleton.
  void SetUp() override {
    RideTest::SetUp();
    std::ifstream in(std::string(VP_TEST_FIXTURES) + "/fixtures/Skeletons/TestMonkey.json");
    vp::Json data = vp::Json::parse(in);
    // One full turn of the body bone, from 0 to 360 degrees in 0.4 s; the waits in the test below
    // are measured against this length.
    vp::Json trick = {
        {"bones", {{"body", {{"rotate", {{{"time", 0}, {"angle", 0}}, {{"time", 0.4}, {"angle", 360}}}}}}}}};
    // The whole animation set is replaced. The three looks are empty because the test checks only
    // which name is playing.
    data["animations"] = {{"xoay1", trick},
                          {"xoay2", trick},
                          {"jump", vp::Json::object()},
                          {"water", vp::Json::object()},
                          {"ground", vp::Json::object()}};
    std::filesystem::create_directories(dir_ / "assets/Skeletons");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before anything loads it.
    std::ofstream(dir_ / "assets/Skeletons/TestBoard.json") << data.dump();
    vp::Paths::SetAssetRoots({(dir_ / "assets").string(), std::string(VP_TEST_FIXTURES) + "/fixtures",
                              VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
  }
  // The skateboard with its deck (first child) and its own animation player.
  void BuildBoard() {
    Build();
    AddDataManager();
    board = engine().CreateGameObject("Skateboard", &monkeyGo->transform());
    deck = engine().CreateGameObject("Deck", &board->transform());
    auto* s = deck->AddComponent<vp::SkeletonAnimation>();
    s->skeletonDataName = "TestBoard";
    boardAnim = board->AddComponent<AnimationControl>();
    boardAnim->isPlayer = true;  // carried by the monkey: always on
    boardAnim->skeletonAnimation = s;
    // Hidden only after its parts are in place; ChangeToSkateboard is what shows it.
    board->SetActive(false);
    monkey->skateboard = board;
    Begin();
    Land();
  }
  // These stay null until BuildBoard has run.
  vp::GameObject* board = nullptr;
  vp::GameObject* deck = nullptr;
  AnimationControl* boardAnim = nullptr;
};

TEST_F(RideTrickTest, AJumpOnTheBoardPlaysATrickDipsTheDeckAndLandsOnItsGroundLook) {
  BuildBoard();
  monkey->ChangeToSkateboard();
  Step();
  monkey->Jump();
  // Either trick may be chosen, and both have the same length, so the timing below holds for both.
  EXPECT_TRUE(boardAnim->current() == "xoay1" || boardAnim->current() == "xoay2") << boardAnim->current();
  // At 0.35 s the 0.4 s trick is still running; 0.1 s later it is over and the board falls back to
  // its airborne look.
  Seconds(0.35);
  EXPECT_LT(deck->transform().localPosition().y, -0.15f) << "the deck dips during the trick";
  Seconds(0.1);
  EXPECT_EQ(boardAnim->current(), "jump") << "still airborne after the trick";
  Seconds(0.5);
  EXPECT_NEAR(deck->transform().localPosition().y, 0, 0.02f) << "the deck is back";
  Land();
  Step();
  EXPECT_EQ(boardAnim->current(), "ground");
}

}  // namespace

namespace {

TEST_F(RideSurfTest, SurfLengthAndJetpackFlameWithAndWithoutTheJetpack) {
  struct Case {
    bool jetpack;
    double seconds;
  };
  for (const Case& c : {Case{false, 1.0}, Case{true, 1.5}}) {
    SCOPED_TRACE(c.jetpack);
    TearDown();
    SetUp();
    BuildWithRides();
    // Long enough that the jetpack outlasts the surf, so its normal flame has a ride to come back
    // to.
    monkey->jetpackTime = 10;
    if (c.jetpack) {
      monkey->ChangeToJetPack();
      // Past the jetpack's first 0.1 s, in which it is still waiting.
      Seconds(0.2);
    }
    for (int i = 0; i < 4; ++i) monkey->EatBanana();
    // With false the surf needs a full gauge of 5, so 4 bananas do nothing; the other surf tests
    // pass true and start without eating any.
    monkey->Surf(false);
    ASSERT_NE(monkey->playerStates, PlayerStates::Surf) << "4 of 5 bananas";
    monkey->EatBanana();
    monkey->Surf(false);
    ASSERT_EQ(monkey->playerStates, PlayerStates::Surf);
    EXPECT_EQ(monkey->sBananaCountValue(), 0) << "the gauge empties";
    Step();
    if (c.jetpack) {
      EXPECT_TRUE(monkey->SuftjetpackEffect->activeSelf());
      EXPECT_FALSE(monkey->jetpackEffect->activeSelf());
    }
    int frames = 0;
    // The cap of 500 steps lets a surf that never ends fail the length check instead of hanging
    // the test.
    while (monkey->playerStates == PlayerStates::Surf && frames < 500) {
      Step();
      ++frames;
    }
    // The extra 1 counts the step taken before the loop, between the surf's start and the flame
    // checks.
    EXPECT_NEAR((frames + 1) * kFrame, c.seconds, 0.03);
    if (c.jetpack) {
      Step();
      EXPECT_TRUE(monkey->jetpackEffect->activeSelf()) << "the normal flame is back";
    }
  }
}

}  // namespace
