/*
 * Checks the camera's mapping between world and screen, its shake and the choice of the main
 * camera. The mapping is tried in both directions for several output sizes, each in a fresh engine
 * so that no camera or resolution carries over. The shake test compares the view before, during
 * and after, stepping the engine in between because the offset changes with time.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace vp {
namespace {

TEST(CameraTest, WorldAndScreenMapBothWaysForSeveralOutputs) {
  struct Case {
    int w, h;
    float size;
    Vec2 camPos, world, screen;
  } cases[] = {
      {1280, 720, 5, {0, 0}, {0, 0}, {640, 360}},
      {1280, 720, 5, {0, 0}, {1, 1}, {712, 432}},               // 72 px per unit
      {1280, 720, 5, {10, 2}, {10 - 640.0f / 72, -3}, {0, 0}},  // bottom-left corner
      {1920, 1080, 6, {3, 0}, {4, 6}, {960 + 90, 1080}},        // 90 px per unit, top edge
      {1080, 2340, 10, {0, 0}, {-1, 0}, {540 - 117, 1170}},
  };
  for (auto& c : cases) {
    EngineScope scope;
    scope->System<RenderSystem>()->SetResolution(c.w, c.h);
    auto* cam = scope->CreateGameObject("cam")->AddComponent<Camera>();
    cam->orthographicSize = c.size;
    cam->transform().SetPosition(c.camPos);
    Vec2 s = cam->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.w << "x" << c.h;
    Vec2 back = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
    Rect vis = cam->visibleWorldRect();
    EXPECT_NEAR(vis.h, 2 * c.size, 1e-4);
    EXPECT_NEAR(vis.w, 2 * c.size * c.w / c.h, 1e-3);
  }
}

TEST(CameraTest, ShakeMovesTheViewThenSettlesBack) {
  EngineScope scope;
  auto* cam = scope->CreateGameObject("cam")->AddComponent<Camera>();
  cam->transform().SetPosition({2, 1});
  scope->StepFrames(1);
  Vec2 still = cam->WorldToScreenPoint({2, 1});
  cam->Shake(0.5f, 0.3f);
  float maxOff = 0;
  for (int i = 0; i < 10; ++i) {
    scope->Step(1.0 / 60);
    maxOff = std::max(maxOff, cam->shakeOffset().Length());
    // The limit of 0.75 leaves room for an offset of 0.5 on both axes at once, whose length is
    // about 0.71.
    EXPECT_LE(cam->shakeOffset().Length(), 0.5f * 1.5f);
  }
  // The largest offset is tested rather than each one, since a single frame may fall close to
  // zero.
  EXPECT_GT(maxOff, 0.05f);
  scope->StepSeconds(0.5);
  EXPECT_FALSE(cam->shaking());
  EXPECT_EQ(cam->shakeOffset(), Vec2{});
  // Compared exactly, so the offset must end at zero and not just fade to something small.
  EXPECT_EQ(cam->WorldToScreenPoint({2, 1}), still);
  EXPECT_EQ(cam->transform().position(), (Vec2{2, 1})) << "shake never moves the transform";
}

TEST(CameraTest, MainCameraIsTheLowestDepthEnabledOne) {
  EngineScope scope;
  auto* a = scope->CreateGameObject("a")->AddComponent<Camera>();
  auto* b = scope->CreateGameObject("b")->AddComponent<Camera>();
  a->depth = 1;
  b->depth = -1;
  EXPECT_EQ(Camera::main(), b);
  // Disabling the winner must hand the role to the next enabled camera, even though its depth is
  // higher.
  b->SetEnabled(false);
  EXPECT_EQ(Camera::main(), a);
}

}  // namespace
}  // namespace vp
