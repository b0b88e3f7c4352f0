#pragma once
// The tutorial scene's controller: which step runs, its instruction on the play page's overlay,
// and whether the player has done the move. Trigger areas in the level start the steps; the
// input layer reports the gestures through the flags below.
#include <string>
#include <vector>

#include "core/TutorialTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/tween/TweenHandle.h"

class ButtonController;

class MapTutorial : public vp::Component {
 public:
  static MapTutorial* Instance;

  TUTORIAL_STATE State = TUTORIAL_STATE::None;
  TUTORIAL_TYPE tutType = TUTORIAL_TYPE::None;
  // The on-screen control group; found in the scene at start when not set.
  vp::Handle<ButtonController> inputManager;
  // How long the rhino ride lasts here.
  float rhinoTime = 5;
  // After the surf gauge fills, the surf instruction waits this long (real time).
  float surfDelay = 0.5f;

  bool tutJump = false;
  bool tutDown = false;
  bool tutJumpDouble = false;
  bool tutJumpOnDoubleJump = false;
  bool canDoubleJump = false;
  int stepDoubleJump = 0;
  bool tutSuft = false;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void CheckTutorial(TUTORIAL_TYPE type, TUTORIAL_STATE state);
  void CheckTut_Jump();
  void CheckTut_Jumpdouble();
  void CheckTut_Down();
  void CheckTut_Suft();

  // The jump input (the Up button, a tap on the touch surface) during the double-jump step.
  static void JumpPressed();
  // The swipes, told by the monkey.
  static void SwipedDown();
  static void SwipedRight();

  const std::string& shownText() const { return txtTutInfo; }
  bool surfScheduled() const { return delaySurf; }

 private:
  void SetInfo(const char* key);
  // A press on the controls, in either scheme.
  bool Pressed() const;

  std::string txtTutInfo;
  bool delaySurf = false;
  bool pressedSince_ = false;  // a jump press came since the last frame's check
  vp::TweenHandle surfCall_;
  std::vector<vp::Connection> moves_;  // the run's move signals, for as long as this lives
};
