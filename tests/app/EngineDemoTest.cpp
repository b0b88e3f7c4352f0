/*
 * Loads the demo scene into its own engine and steps it through 11.5 simulated seconds, checking
 * the ball, counter, slider and crates on the way; each check relies on the time stepped before
 * it.
 */
#include <gtest/gtest.h>

#include "app/ComponentFactory.h"
#include "app/demo/EngineDemo.h"
#include "platform/core/Engine.h"
#include "platform/core/Paths.h"

using namespace vp;

// The shipped demo scene exercises bodies, the one-way platform, the trigger, a routine and a
// tween together.
TEST(EngineDemo, BallDropsThroughAfterTheMaskChangeAndTheTriggerCountsIt) {
  EngineConfig cfg;
  cfg.seed = 1;
  cfg.assetRoots = {VP_TEST_ASSETS, VP_TEST_GEN_ASSETS};
  EngineScope scope(cfg);
  // Registration comes before loading, so the component names in the scene can be resolved.
  RegisterAllComponents();
  ASSERT_NE(Engine::Get().LoadSceneNow("EngineDemo"), nullptr);
  GameObject* ball = Engine::Get().Find("Ball");
  ASSERT_NE(ball, nullptr);
  Engine::Get().StepSeconds(2.5);
  EXPECT_NEAR(ball->transform().position().y, 4.25f + 0.45f, 0.1f) << "resting on the one-way platform";
  auto* counter = Engine::Get().Find("Counter")->GetComponent<DemoTriggerCounter>();
  EXPECT_EQ(counter->entries, 0);
  Engine::Get().StepSeconds(3);
  EXPECT_LT(ball->transform().position().y, 1.5f) << "fell through once its layer left the mask";
  EXPECT_GE(counter->entries, 1);
  Vec2 sliderStart{-7, 6};
  Engine::Get().StepSeconds(1);
  EXPECT_GT(Vec2::Distance(Engine::Get().Find("Slider")->transform().position(), sliderStart), 0.5f);
  Engine::Get().StepSeconds(5);
  int spawned = 0;
  // Looks up DemoCrate0 to DemoCrate3 by name, so all four must still exist at the end of the run.
  for (int i = 0; i < 4; ++i) spawned += Engine::Get().Find("DemoCrate" + std::to_string(i)) != nullptr;
  EXPECT_EQ(spawned, 4);
}
