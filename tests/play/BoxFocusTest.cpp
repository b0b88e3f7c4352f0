// Keyboard and controller in the play scene's boxes: arrows show and move the focus frame only
// while a box is open, Enter presses the focused button once the frame shows (the box's default
// before that), and Esc stays the pause key.
#include "PlayFixture.h"
#include "core/SencesName.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "play/PagePlay.h"

class BoxFocus : public PlayFixture {
 protected:
  void Key(vp::Key k) {
    vp::Input::InjectKey(k, true);
    engine().Step(kFrame);
    vp::Input::InjectKey(k, false);
    engine().Step(kFrame);
  }
  bool FrameShown() const { return page->focusFrame && page->focusFrame->activeInHierarchy(); }
  std::string Scene() { return engine().activeScene() ? engine().activeScene()->name() : ""; }
  // Started from the panel, running, then paused with Esc.
  void RunAndPause() {
    ASSERT_TRUE(StartRun(1, false, false));
    engine().Step(kFrame);
    page = PagePlay::Instance;
    ASSERT_TRUE(page && page->focusFrame) << "the HUD has the focus frame";
    Key(vp::Key::Return);
    ASSERT_EQ(page->phase(), RunPhase::Running);
    Key(vp::Key::Down);
    EXPECT_FALSE(FrameShown()) << "during the run the arrows steer the monkey, no focus";
    Key(vp::Key::Escape);
    ASSERT_TRUE(page->boxPause->activeInHierarchy());
  }
  PagePlay* page = nullptr;
};

TEST_F(BoxFocus, ArrowsMoveTheFrameInThePauseBoxAndEnterPressesTheFocusedButton) {
  RunAndPause();
  EXPECT_FALSE(FrameShown()) << "hidden until an arrow is used";
  Key(vp::Key::Down);  // shows the frame on resume, the box's first button
  EXPECT_TRUE(FrameShown());
  int resumed = 0;
  FindIn(page->boxPause.Get(), "BtnResume")->GetComponent<vp::Button>()->AddListener([&] { ++resumed; });
  Key(vp::Key::Down);  // replay
  Key(vp::Key::Down);  // quit
  Key(vp::Key::Return);
  engine().Step(kFrame);
  EXPECT_EQ(Scene(), SencesName::Chapter) << "quit was pressed";
  EXPECT_EQ(resumed, 0) << "the default resume was not pressed as well";
}

TEST_F(BoxFocus, EnterWithoutArrowsPressesTheDefaultAndEscStaysPause) {
  RunAndPause();
  Key(vp::Key::Return);
  EXPECT_FALSE(page->boxPause->activeInHierarchy()) << "resume, the default";
  EXPECT_EQ(page->phase(), RunPhase::Running);
  Key(vp::Key::Escape);
  ASSERT_TRUE(page->boxPause->activeInHierarchy());
  Key(vp::Key::Down);
  ASSERT_TRUE(FrameShown());
  Key(vp::Key::Escape);
  EXPECT_FALSE(page->boxPause->activeInHierarchy()) << "Esc resumes with the frame shown too";
  EXPECT_FALSE(FrameShown());
  EXPECT_EQ(Scene(), SencesName::Play);
}
