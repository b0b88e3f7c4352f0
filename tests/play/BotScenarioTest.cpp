// Headless runs of the real play scene with the autopilot at the controls.
#include <cstdio>

#include "PlayFixture.h"
#include "fixtures/FixtureMap.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

class BotLevel : public PlayFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BotLevel, FinishesTheLevel) {
  ASSERT_TRUE(StartRun(GetParam(), false, true));
  engine().Step(kFrame);  // the data manager loads the saved models as it starts
  // A player who has met every ride: the ride's first pick-up opens no pop-up, whose stand-in
  // would end the level on the spot.
  for (auto& o : DataManager::Instance->objectUnlockModel_Save.NewObjects) o.state = OBJECT_STATE::Complete;
  RunUntilQuitOr(180);
  vp::Json r = Report();
  SCOPED_TRACE(r.dump());
  std::printf("level %d: %s\n", GetParam(), r.dump().c_str());
  EXPECT_TRUE(engine().quitRequested()) << "the end screen never came up";
  EXPECT_EQ(r["outcome"], "Victory");
  EXPECT_EQ(r["level"], GetParam());
  EXPECT_GE(r["progress"].get<double>(), 100.0);
  EXPECT_EQ(r["deaths"], 0);
  ASSERT_NE(PagePlay::Instance, nullptr);
  EXPECT_EQ(PagePlay::Instance->phase(), RunPhase::LevelEnd);
}

INSTANTIATE_TEST_SUITE_P(Levels, BotLevel, ::testing::Values(1, 2, 3));

class BotEndless : public PlayFixture, public ::testing::WithParamInterface<uint64_t> {
 protected:
  uint64_t Seed() const override { return GetParam(); }
};

TEST_P(BotEndless, RunsAThousandMetres) {
  ASSERT_TRUE(StartRun(0, true, true));
  RunUntilQuitOr(120);
  vp::Json r = Report();
  std::printf("endless seed %llu: %s\n", static_cast<unsigned long long>(GetParam()), r.dump().c_str());
  EXPECT_GE(r["metres"].get<int>(), 1000) << r.dump();
  EXPECT_EQ(r["level"], 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotEndless, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace

namespace {

// 1: the button scheme (the default), 2: touch anywhere.
class BotScheme : public PlayFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Modules::SetModePlayControll(GetParam());
  }
};

TEST_P(BotScheme, FinishesLevelOneThroughEitherScheme) {
  ASSERT_TRUE(StartRun(1, false, true));
  engine().Step(kFrame);
  ASSERT_NE(PagePlay::Instance, nullptr);
  EXPECT_EQ(PagePlay::Instance->useTouch, GetParam() != 1);
  RunUntilQuitOr(120);
  vp::Json r = Report();
  EXPECT_EQ(r["outcome"], "Victory") << r.dump();
  EXPECT_EQ(r["deaths"], 0) << r.dump();
}

TEST_P(BotScheme, SurfsOnceTheGaugeIsFull) {
  ASSERT_TRUE(StartRun(0, true, true));
  for (int i = 0; i < 60; ++i) engine().Step(kFrame);
  PlayerController* pc = PlayerController::Instance;
  ASSERT_NE(pc, nullptr);
  pc->canbeSuft = true;  // as if enough bananas were eaten
  bool surfed = false;
  for (int i = 0; i < 600 && !surfed; ++i) {
    engine().Step(kFrame);
    surfed = pc->playerStates == PlayerStates::Surf;
  }
  EXPECT_TRUE(surfed);
  EXPECT_FALSE(pc->canbeSuft) << "the surf used the charge";
}

INSTANTIATE_TEST_SUITE_P(Schemes, BotScheme, ::testing::Values(1, 2),
                         [](const auto& info) { return std::string(info.param == 1 ? "Buttons" : "Touch"); });

}  // namespace

namespace {

TEST_P(BotScheme, DropsThroughAPlatformOverGround) {
  // A one-way plank at height 3 over solid ground (map x 15 to 25, world 29 to 39).
  fixture::Level level{"Plank", 50, {}, {{"GroundPlatform", 15, 3, {}, 10, 0.5f}}};
  ASSERT_TRUE(InstallLevel("BotPlank", fixture::MapOf(level)));
  EXPECT_EQ(PrepareRun(0, false, true), "");
  ASSERT_NE(engine().LoadSceneNow("BotPlank"), nullptr);
  for (int i = 0; i < 60; ++i) engine().Step(kFrame);  // the bot presses Start
  PlayerController* pc = PlayerController::Instance;
  ASSERT_NE(pc, nullptr);
  ASSERT_EQ(PagePlay::Instance->phase(), RunPhase::Running);
  pc->transform().SetPosition({30, 3.1f});
  if (pc->rigid) pc->rigid->SetPosition(pc->transform().position());
  bool dropped = false;
  for (int i = 0; i < 180 && !dropped; ++i) {
    engine().Step(kFrame);
    dropped = pc->playerStates == PlayerStates::Down;
  }
  EXPECT_TRUE(dropped) << "at x " << pc->transform().position().x;
  EXPECT_LT(pc->transform().position().x, 40) << "dropped only past the plank's end";
  RunUntilQuitOr(60);
  vp::Json r = Report();
  EXPECT_EQ(r["outcome"], "Victory") << r.dump();
  EXPECT_EQ(r["deaths"], 0) << r.dump();
}

}  // namespace
