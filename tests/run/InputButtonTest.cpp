// The button scheme: the up, down and power buttons of a control group, holding, releasing, and
// the surf button's ready/charging switch.
#include "run/ButtonClone.h"
#include "run/ButtonController.h"
#include "tests/run/RunFixture.h"

namespace {

// Builds a control group, with the controller on the parent and three buttons as children, and
// presses the buttons by calling them directly. A button passes its press and release on to the
// controller, which keeps the shared hold flag and the pending jump and acts on the monkey.
// BuildGroup comes first, then Begin, and after that the presses. The key test at the end reuses
// the same scene but starts from injected actions instead of button calls.
class InputButtonTest : public RunFixture {
 protected:
  void BuildGroup() {
    Build();
    vp::GameObject* group = engine().CreateGameObject("Joystick");
    controller = group->AddComponent<ButtonController>();
    control = engine().CreateGameObject("Control", &group->transform());
    btnPower = engine().CreateGameObject("BtnPower", &group->transform());
    controller->control = control;
    controller->btnPower = btnPower;
    up = Button(group, "Up", BUTTON_TYPE::Up);
    down = Button(group, "Down", BUTTON_TYPE::Down);
    power = Button(group, "Power", BUTTON_TYPE::Power);
  }
  ButtonClone* Button(vp::GameObject* group, const char* name, BUTTON_TYPE type) {
    vp::GameObject* go = engine().CreateGameObject(name, &group->transform());
    // A scale other than 1 shows that a released button returns to its own scale and not to a
    // fixed one.
    go->transform().SetLocalScale({2, 2});
    auto* b = go->AddComponent<ButtonClone>();
    b->Type = type;
    return b;
  }

  ButtonController* controller = nullptr;
  ButtonClone *up = nullptr, *down = nullptr, *power = nullptr;
  vp::GameObject *control = nullptr, *btnPower = nullptr;
};

TEST_F(InputButtonTest, UpJumpsAfterTheDelayAndScalesWhileHeld) {
  BuildGroup();
  Begin();
  Step(5);
  EXPECT_EQ(up->buttonController.Get(), controller) << "found among the parents";
  up->Press();
  EXPECT_TRUE(controller->isPointerClick);
  EXPECT_EQ(up->transform().localScale(), (vp::Vec2{2.4f, 2.4f}));
  EXPECT_TRUE(controller->waitJump.IsRunning());
  EXPECT_EQ(monkey->playerStates, PlayerStates::Run);
  ASSERT_TRUE(StepUntil([&] { return monkey->playerStates == PlayerStates::Jump; }, 0.1));
  up->Release();
  EXPECT_FALSE(controller->isPointerClick);
  EXPECT_EQ(up->transform().localScale(), (vp::Vec2{2, 2}));
}

TEST_F(InputButtonTest, DownDropsAtOnceAndCancelsAPendingJump) {
  BuildGroup();
  Begin();
  Step(5);
  up->Press();
  // No step runs between these calls, so the delay of the jump cannot have passed by the time Down
  // is pressed.
  up->Release();
  down->Press();
  EXPECT_FALSE(controller->waitJump.IsRunning());
  EXPECT_EQ(monkey->playerStates, PlayerStates::Down);
  down->Release();
  // Longer than the 0.1 s in which the test above sees its jump start, so a jump that was not
  // cancelled would show in jumpCount.
  Seconds(0.2);
  EXPECT_EQ(monkey->jumpCount, 0);
  EXPECT_EQ(monkey->playerStates, PlayerStates::Down) << "a release while rolling changes nothing";
}

TEST_F(InputButtonTest, PowerSurfsWhenTheGaugeIsFull) {
  BuildGroup();
  Begin();
  Step(5);
  power->Press();
  EXPECT_NE(monkey->playerStates, PlayerStates::Surf);
  // The gauge is filled through EatBanana, one banana at a time, up to the number the monkey
  // itself asks for, so the test does not depend on that number.
  for (int i = 0; i < monkey->sBananaRequire; ++i) monkey->EatBanana();
  power->Release();
  power->Press();
  EXPECT_EQ(monkey->playerStates, PlayerStates::Surf);
  up->Press();
  EXPECT_FALSE(controller->waitJump.IsRunning()) << "nothing while surfing";
}

TEST_F(InputButtonTest, OnTheCarpetUpAndDownSteer) {
  BuildGroup();
  Begin();
  Step(5);
  monkey->usingFlyingCarpet = true;
  up->Press();
  // On the carpet a press steers at once and is not kept as a hold, unlike a press on the ground.
  EXPECT_FALSE(controller->isPointerClick);
  EXPECT_FALSE(controller->waitJump.IsRunning());
  EXPECT_GT(vy(), 0);
  // Steering changes only the vertical speed; the forward speed stays at the running speed plus
  // its added rate.
  EXPECT_NEAR(body->velocity().x, monkey->runSpeed + monkey->addRateValue(), 1e-5);
  down->Press();
  EXPECT_LT(vy(), 0);
}

TEST_F(InputButtonTest, ChangePowerShowsTheReadyButtonOnlyWithAFullGauge) {
  // Mode 1 is the button scheme. It is set before Begin because the two objects must already be
  // switched right after it.
  Modules::SetModePlayControll(1);
  BuildGroup();
  Begin();
  EXPECT_FALSE(control->activeSelf());
  EXPECT_TRUE(btnPower->activeSelf());
  for (int i = 0; i < monkey->sBananaRequire; ++i) monkey->EatBanana();
  EXPECT_TRUE(control->activeSelf()) << "the full gauge sends ChangePower in the button scheme";
  EXPECT_FALSE(btnPower->activeSelf());
  monkey->Surf(false);
  EXPECT_FALSE(control->activeSelf()) << "the surf empties the gauge";
  EXPECT_TRUE(btnPower->activeSelf());
}

TEST_F(InputButtonTest, HoldingAButtonClimbsWithTheJetpack) {
  BuildGroup();
  Begin();
  Step(5);
  monkey->usingJetpack = true;
  up->Press();
  // The press only sets the hold; the climb speed appears once a step has run.
  Step();
  EXPECT_FLOAT_EQ(vy(), InputManager::kJetpackClimb);
  up->Release();
  // After the release nothing renews the climb speed, so it must have dropped within three steps.
  Step(3);
  EXPECT_LT(vy(), InputManager::kJetpackClimb);
}

}  // namespace

namespace {

// Adds nothing to its base; it only gives the key test a suite name of its own while sharing
// BuildGroup.
class InputButtonKeysTest : public InputButtonTest {};

TEST_F(InputButtonKeysTest, InTheButtonSchemeTheKeysActThroughTheControlGroup) {
  Modules::SetModePlayControll(1);
  BuildGroup();
  input->SetTypeName("InputManager");  // as the registry names it: the page switches it off
  Begin();
  Step(5);
  ASSERT_FALSE(input->enabled()) << "the button scheme turns the touch surface off";
  vp::Input::InjectAction(vp::Action::Tap, true);
  // The injected key stays down until false is injected; the step in between lets the input be
  // read and passed to the controller.
  Step();
  EXPECT_TRUE(controller->isPointerClick);
  ASSERT_TRUE(StepUntil([&] { return monkey->playerStates == PlayerStates::Jump; }, 0.1));
  vp::Input::InjectAction(vp::Action::Tap, false);
  Step();
  EXPECT_FALSE(controller->isPointerClick);
  // The swipe is tried from the ground and not from the middle of the tap's jump.
  Land();
  vp::Input::InjectAction(vp::Action::SwipeDown, true);
  Step();
  vp::Input::InjectAction(vp::Action::SwipeDown, false);
  Step();
  EXPECT_EQ(monkey->playerStates, PlayerStates::Down);
}

}  // namespace
