// The run's components are built by name and read their scene values.
#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "run/AnimationControl.h"
#include "run/ButtonClone.h"
#include "run/ButtonUseItem.h"
#include "run/InputManager.h"
#include "run/PlayerController.h"
#include "run/RunComponents.h"
#include "tests/run/RunFixture.h"

namespace {

// Checks the two steps that turn scene data into run components: creating one from its name
// through the registry, and filling its fields from JSON with Serialize and a vp::Fields reader.
// The reading tests make the components as plain local objects and never call Build, so no monkey
// or ground exists. The reader gathers its errors in a list, which is checked before the values.
class RunComponentsTest : public RunFixture {};

// Registration has to come first, as Create finds a component only by its text name. EXPECT rather
// than ASSERT lets the loop go on, so one run reports each name that fails.
TEST_F(RunComponentsTest, EveryComponentIsRegisteredByName) {
  RegisterRunComponents();
  for (const char* name : {"PlayerController", "InputManager", "ButtonController", "ButtonClone",
                           "ButtonUseItem", "AnimationControl"}) {
    auto c = vp::ComponentRegistry::Create(name);
    EXPECT_NE(c, nullptr) << name;
  }
}

TEST_F(RunComponentsTest, PlayerControllerReadsItsSceneValuesAndKeepsItsDefaults) {
  vp::Json j = vp::Json::parse(R"({
    "jumpSpeed": 11.5, "runSpeeds": [6, 7, 8, 9], "groundedRadius": 0.25,
    "groundCheck": [0, -0.95], "groundCheckToRun": [0.3, -0.9], "whatIsGround": ["Ground", "Ground-Force"],
    "soundJump": "Sounds/jump", "rhinoTime": 30, "sBananaRequire": 8
  })");
  PlayerController pc;
  vp::Fields f(j, "test monkey");
  pc.Serialize(f);
  EXPECT_TRUE(f.errors().empty());
  // An empty list means Serialize asked for each key in the JSON, which also covers soundJump,
  // whose value is not compared below.
  EXPECT_TRUE(f.UnknownKeys().empty());
  EXPECT_FLOAT_EQ(pc.jumpSpeed, 11.5f);
  EXPECT_EQ(pc.runSpeeds, (std::vector<float>{6, 7, 8, 9}));
  EXPECT_EQ(pc.groundCheck, (vp::Vec2{0, -0.95f}));
  EXPECT_EQ(pc.groundCheckToRun, (vp::Vec2{0.3f, -0.9f}));
  EXPECT_TRUE(pc.whatIsGround.Contains(Layer("Ground")));
  EXPECT_TRUE(pc.whatIsGround.Contains(Layer("Ground-Force")));
  // A layer left out of the list must stay out of the mask; without this a mask holding all layers
  // would pass.
  EXPECT_FALSE(pc.whatIsGround.Contains(Layer("Water")));
  EXPECT_FLOAT_EQ(pc.rhinoTime, 30);
  EXPECT_EQ(pc.sBananaRequire, 8);
  // Defaults.
  EXPECT_EQ(pc.gravity, (vp::Vec2{0, -20}));
  EXPECT_FLOAT_EQ(pc.distanceSteps, 500);
  EXPECT_FLOAT_EQ(pc.parachuteScale, 0.05f);
  EXPECT_FLOAT_EQ(pc.flyingSensitivity, 2);
  EXPECT_FLOAT_EQ(pc.speedJackpack, 5);
  EXPECT_FLOAT_EQ(pc.timeSuft, 1);
  EXPECT_FLOAT_EQ(pc.magnetTime, 5);
  EXPECT_FLOAT_EQ(pc.x2BananaTime, 10);
}

TEST_F(RunComponentsTest, InputPiecesReadTheirValues) {
  // Enum fields are written in the scene as the enumerator's name, not its number.
  vp::Json clone = vp::Json::parse(R"({"Type": "Down"})");
  ButtonClone b;
  vp::Fields fb(clone, "button");
  b.Serialize(fb);
  EXPECT_TRUE(fb.errors().empty());
  EXPECT_EQ(b.Type, BUTTON_TYPE::Down);

  vp::Json item = vp::Json::parse(R"({"itemType": "Protect"})");
  ButtonUseItem u;
  vp::Fields fu(item, "item");
  u.Serialize(fu);
  EXPECT_TRUE(fu.errors().empty());
  EXPECT_EQ(u.itemType, TypeItemBuy::Protect);

  vp::Json touch = vp::Json::parse(R"({"fullScreen": true, "dragSensitivity": 90})");
  InputManager m;
  vp::Fields fm(touch, "touch");
  m.Serialize(fm);
  EXPECT_TRUE(fm.errors().empty());
  EXPECT_FLOAT_EQ(m.dragSensitivity, 90);
}

}  // namespace
