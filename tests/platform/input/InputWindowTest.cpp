// The windowed path: SDL's own event queue pumped at the start of the frame, on SDL's dummy
// video driver so no display is needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

using namespace vp;

namespace {

// Each test gets its own SDL start-up and an 800x600 window. TearDown also runs after a skipped or
// failed SetUp, which is why it checks window_ before destroying it.
class InputWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before SDL_Init, which is where SDL picks its video driver.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, 800, 600, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    // Creating a window can queue events of its own; dropping them leaves only what a test pushes,
    // which the exact count in the headless test relies on.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  void PushKey(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window_);
    e.key.keysym.sym = k;
    // SDL copies the event into its queue, so the local may go out of scope.
    SDL_PushEvent(&e);
  }
  SDL_Window* window_ = nullptr;
};

}  // namespace

TEST_F(InputWindowTest, WindowedRunsPumpSdlEventsAtTheStartOfTheFrame) {
  EngineConfig cfg;
  cfg.headless = false;
  EngineScope scope(cfg);
  Input::system();
  scope->Step(1.0 / 60);
  EXPECT_EQ(Input::screenSize(), Vec2(800, 600)) << "the window is found without being named";
  PushKey(SDLK_RIGHT, true);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = SDL_GetWindowID(window_);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 30;
  // SDL counts y downwards from the top edge, so 100 in a window 600 high is expected back as 600
  // - 100 = 500.
  e.button.y = 100;
  SDL_PushEvent(&e);
  scope->Step(1.0 / 60);
  EXPECT_TRUE(Input::GetKeyDown(Key::Right));
  EXPECT_TRUE(Input::GetActionDown(Action::SwipeRight));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(30, 500)) << "flipped against the window's height";
  PushKey(SDLK_RIGHT, false);
  scope->Step(1.0 / 60);
  EXPECT_TRUE(Input::GetActionUp(Action::SwipeRight));
  e = {};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  scope->Step(1.0 / 60);
  EXPECT_TRUE(scope->quitRequested());
}

TEST_F(InputWindowTest, HeadlessRunsNeverReadTheRealQueue) {
  EngineScope scope;  // headless
  Input::system();
  PushKey(SDLK_SPACE, true);
  scope->Step(1.0 / 60);
  EXPECT_FALSE(Input::GetKey(Key::Space));
  // With no buffer, SDL_PEEKEVENT only counts matching events and removes none, so 1 means the
  // step left the key press where it was.
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1) << "left in SDL's queue";
}
