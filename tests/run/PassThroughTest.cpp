// One-way platforms with the pass-through component in a small monkey world: the flying layers
// leave the mask while the monkey flies, surfs or swings and come back after; a drop that takes
// the mask over is left alone until it hands it back.
#include "run/EffectorPassThrough.h"
#include "tests/run/RunFixture.h"

namespace {

// Puts an EffectorPassThrough on a one-way platform and reads the result from the collider mask of
// the platform's effector. A test calls Build, then PassPlatform, which stores the component and
// effector that Solid and Open read, then Begin. After that it changes the monkey's state or
// flags, steps the engine and looks at the mask again. The last tests cover sharing the mask with
// the monkey's drop, first by setting the component's fields by hand and then with a real downward
// drag.
class PassThroughTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    vp::Paths::SetAssetRoots(
        {std::string(VP_TEST_FIXTURES) + "/../run/fixtures", VP_TEST_ASSETS, VP_TEST_GEN_ASSETS});
  }
  // Remembers only the platform made last, so Solid and Open speak for that one.
  vp::GameObject* PassPlatform(vp::Vec2 centre, vp::Vec2 size) {
    vp::GameObject* go = Platform(centre, size);
    pass = go->AddComponent<EffectorPassThrough>();
    effector = go->GetComponent<vp::PlatformEffector2D>();
    return go;
  }
  unsigned Bit(const char* layer) const { return 1u << Layer(layer); }
  unsigned Flying() const { return Bit("Player") | Bit("Skateboard") | Bit("Transform"); }
  // Solid needs all three bits and Open needs none, so a mask with one or two of them left is
  // neither. That is how a half-changed mask shows up.
  bool Solid() const { return (effector->colliderMask.value & Flying()) == Flying(); }
  bool Open() const { return (effector->colliderMask.value & Flying()) == 0; }

  EffectorPassThrough* pass = nullptr;
  vp::PlatformEffector2D* effector = nullptr;
};

TEST_F(PassThroughTest, VinesLeaveTheMaskAtCreationAndNothingElse) {
  Build();
  PassPlatform({0, 6}, {10, 1});
  Begin();
  EXPECT_EQ(effector->colliderMask.value & Bit("Vines"), 0u);
  EXPECT_TRUE(Solid());
  // Ground stands for the layers that must survive; a mask cleared as a whole would fail here.
  EXPECT_NE(effector->colliderMask.value & Bit("Ground"), 0u);
  EXPECT_FALSE(pass->wasEnable);
}

struct FlyCase {
  const char* name;
  bool PlayerController::*flag;  // null: the state below
  PlayerStates state;
  bool passes;
};

class PassThroughFlyTest : public PassThroughTest, public ::testing::WithParamInterface<FlyCase> {};

TEST_P(PassThroughFlyTest, FlyingStatesOpenThePlatformUntilTheyEnd) {
  const FlyCase& c = GetParam();
  Build();
  PassPlatform({0, 6}, {10, 1});
  Begin();
  Step();
  ASSERT_TRUE(Solid());
  // High in the air, so landing does not end the ride within the frame.
  monkeyGo->transform().SetPosition({0, 30});
  // The body is moved along with the transform and its velocity zeroed, so no earlier motion
  // carries into the checked frames.
  body->SetPosition({0, 30});
  body->SetVelocity({0, 0});

  if (c.flag)
    monkey->*c.flag = true;
  else
    monkey->playerStates = c.state;
  // A single frame is enough: the mask has to follow the state at once, both here and when the
  // ride ends.
  engine().Step(kFrame);
  EXPECT_EQ(Open(), c.passes);
  EXPECT_EQ(pass->wasEnable, c.passes);
  // For the rides that do not pass, Open being false could still hide one lost layer; this check
  // rules that out.
  EXPECT_TRUE(Solid() || Open()) << "the three layers move together";

  if (c.flag)
    monkey->*c.flag = false;
  else
    monkey->playerStates = PlayerStates::Run;
  engine().Step(kFrame);
  EXPECT_TRUE(Solid()) << "solid again once it ends";
  EXPECT_FALSE(pass->wasEnable);
}

// Rows with a flag keep the state at Run, so the flag alone decides the outcome. The rows ending
// in false are rides and a jump that must still land on the platform.
INSTANTIATE_TEST_SUITE_P(
    Rides, PassThroughFlyTest,
    ::testing::Values(FlyCase{"Carpet", &PlayerController::usingFlyingCarpet, PlayerStates::Run, true},
                      FlyCase{"Bird", &PlayerController::usingBird, PlayerStates::Run, true},
                      FlyCase{"Jetpack", &PlayerController::usingJetpack, PlayerStates::Run, true},
                      FlyCase{"Vines", &PlayerController::usingVines, PlayerStates::Run, true},
                      FlyCase{"Surf", nullptr, PlayerStates::Surf, true},
                      FlyCase{"Skateboard", &PlayerController::usingSkateboard, PlayerStates::Run, false},
                      FlyCase{"Pogo", &PlayerController::usingPogo, PlayerStates::Run, false},
                      FlyCase{"Parachute", &PlayerController::usingParachute, PlayerStates::Run, false},
                      FlyCase{"Jump", nullptr, PlayerStates::Jump, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PassThroughTest, OtherLayersTheSceneRemovedStayRemoved) {
  Build();
  PassPlatform({0, 6}, {10, 1});
  // Cleared before Begin, as a scene would do it. Restoring a full mask after the surf would bring
  // this bit back.
  effector->colliderMask.value &= ~Bit("Item");
  Begin();
  monkey->playerStates = PlayerStates::Surf;
  Step();
  monkey->playerStates = PlayerStates::Run;
  Step();
  EXPECT_TRUE(Solid());
  EXPECT_EQ(effector->colliderMask.value & Bit("Item"), 0u) << "only the flying layers are given back";
}

TEST_F(PassThroughTest, ADropThatTakesTheMaskOverIsLeftAloneUntilHandedBack) {
  Build();
  PassPlatform({0, 6}, {10, 1});
  Begin();
  // What the monkey's drop does to a platform carrying the component.
  pass->resetMask = false;
  // Matches the cleared bits, the same pairing the component shows after opening a platform
  // itself, so it has a pass to end once resetMask is true again.
  pass->wasEnable = true;
  effector->colliderMask.value &= ~Flying();
  Seconds(1);
  EXPECT_TRUE(Open()) << "the component keeps off while the drop owns the mask";
  pass->resetMask = true;
  Step();
  EXPECT_TRUE(Solid());
  EXPECT_FALSE(pass->wasEnable);
}

TEST_F(PassThroughTest, MonkeyDropsThroughAndTheSurfThenPassesTheSamePlatform) {
  Build();
  vp::GameObject* platform = PassPlatform({0, 3.5f}, {60, 1});
  // The platform's top is at 3.5 + 0.5 = 4, and the monkey's origin rests 0.9 above what it stands
  // on: 4.9 here, 0.9 on the ground.
  monkeyGo->transform().SetPosition({0, 4.9f});
  Begin();
  ASSERT_TRUE(StepUntil([&] { return monkey->isGrounded(); }, 1));
  Step(10);
  ASSERT_NEAR(monkey->transform().position().y, 4.9f, 0.1f) << "standing on the platform";

  monkey->InputDrag(Direction::DOWN);
  // Checked without a step in between: the drag itself opens the mask.
  EXPECT_TRUE(Open());
  Seconds(1.5);
  EXPECT_NEAR(monkey->transform().position().y, 0.9f, 0.1f) << "fell through onto the ground";
  EXPECT_TRUE(Solid()) << "solid again after the drop";

  // Surfing, the monkey is lifted from below into the platform and goes through it.
  monkey->playerStates = PlayerStates::Surf;
  Step();
  EXPECT_TRUE(Open());
  monkey->playerStates = PlayerStates::Run;
  Step();
  EXPECT_TRUE(Solid());
  (void)platform;
}

}  // namespace
