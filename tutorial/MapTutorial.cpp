/*
 * Runs the tutorial one step at a time. CheckTutorial sets the step and its state, and while that
 * state is Running, Update calls the matching check each frame. Gestures arrive through
 * RunSignals: the static handlers leave flags on Instance, and the next check reads them. A check
 * shows its instruction through PagePlay, then sets Complete and closes the overlay once the move
 * has been made.
 */
#include "tutorial/MapTutorial.h"

#include "core/DataManager.h"
#include "core/SaveID.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/Tweens.h"
#include "play/LocalText.h"
#include "play/PagePlay.h"
#include "run/ButtonController.h"
#include "run/InputManager.h"
#include "run/PlayerController.h"
#include "run/RunSignals.h"
#include "services/FirebaseManager.h"

MapTutorial* MapTutorial::Instance = nullptr;

void MapTutorial::Serialize(vp::Fields& f) {
  f("State", State)("tutType", tutType)("inputManager", inputManager)("rhinoTime", rhinoTime)("surfDelay",
                                                                                              surfDelay);
}

void MapTutorial::Awake() {
  // The first instance keeps the role. The handlers below are static and act on Instance,
  // whichever object made the connection.
  if (!Instance) Instance = this;
  // The input layer below tells of the moves; the tutorial listens.
  RunSignals& run = RunSignals::Get();
  moves_.push_back(run.jumpPressed.Connect(this, [] { JumpPressed(); }));
  moves_.push_back(run.swipedDown.Connect(this, [] { SwipedDown(); }));
  moves_.push_back(run.swipedRight.Connect(this, [] { SwipedRight(); }));
}

void MapTutorial::OnDestroy() {
  // A second instance going away must not clear the pointer to the one in use.
  if (Instance == this) Instance = nullptr;
  // Stops a surf instruction still waiting, so it cannot open after the tutorial is gone.
  surfCall_.Kill();
}

void MapTutorial::Start() {
  // From now on the tutorial counts as started, even if the player leaves it early.
  vp::PrefStore& store = vp::PrefStore::Get();
  store.SetString(SaveID::Tutorial, SaveID::True);
  store.Save();
  if (DataManager::Instance) DataManager::Instance->loadSeceneTutorial = false;
  // An assigned control group is kept; otherwise the first active one found serves for Pressed().
  if (!inputManager)
    for (ButtonController* c : vp::Engine::Get().FindObjectsOfType<ButtonController>())
      if (c->isActiveAndEnabled()) {
        inputManager = c;
        break;
      }
  FirebaseManager::LogEventStartTutorial();
  vp::Trace::Event("tutorial_start", {});
  canDoubleJump = tutJump = tutDown = tutJumpDouble = tutJumpOnDoubleJump = tutSuft = false;
  // Overrides the player's own ride time with the tutorial's.
  if (PlayerController* p = PlayerController::Instance) p->rhinoTime = rhinoTime;
}

bool MapTutorial::Pressed() const {
  // A tap shorter than a frame has let go again by the time this looks.
  if (pressedSince_) return true;
  if (ButtonController* c = inputManager.Get(); c && c->isPointerClick) return true;
  // The touch scheme's surface reports its own press.
  for (InputManager* m : vp::Engine::Get().FindObjectsOfType<InputManager>())
    if (m->isActiveAndEnabled() && m->isPointerClick) return true;
  return false;
}

void MapTutorial::SetInfo(const char* key) {
  txtTutInfo = LocalText::Get(key);
  if (PagePlay* page = PagePlay::Instance) page->SetTutInfo(txtTutInfo);
}

void MapTutorial::CheckTutorial(TUTORIAL_TYPE type, TUTORIAL_STATE state) {
  // Traced only on a change, so repeating the same step and state logs nothing new.
  if (type != tutType || state != State)
    vp::Trace::Event("tutorial_step",
                     {{"type", std::string(vpEnumName(type))}, {"state", std::string(vpEnumName(state))}});
  State = state;
  tutType = type;
  // Jump, double jump and surf show their instruction from their checks, at the right moment.
  if (type == TUTORIAL_TYPE::Jump || type == TUTORIAL_TYPE::JumpDouble || type == TUTORIAL_TYPE::Suft) return;
  if (PagePlay* page = PagePlay::Instance) page->ShowTutorial(type);
}

void MapTutorial::Update() {
  if (State != TUTORIAL_STATE::Running) {
    // A press made while no step runs is dropped, or it would count as a press in the first check
    // of the next step.
    pressedSince_ = false;
    return;
  }
  switch (tutType) {
    case TUTORIAL_TYPE::Jump:
      CheckTut_Jump();
      break;
    case TUTORIAL_TYPE::JumpDouble:
      CheckTut_Jumpdouble();
      break;
    case TUTORIAL_TYPE::Down:
      CheckTut_Down();
      break;
    case TUTORIAL_TYPE::Suft:
      CheckTut_Suft();
      break;
    default:
      break;
  }
  // Cleared after the check has read it, so one press counts for one frame.
  pressedSince_ = false;
}

void MapTutorial::CheckTut_Jump() {
  PagePlay* page = PagePlay::Instance;
  PlayerController* p = PlayerController::Instance;
  if (!page || !p) return;
  // Closing comes before showing: a press in the frame that first shows the instruction cannot
  // close it again.
  if (Pressed()) page->CLoseTutorial();
  if (!tutJump && p->playerStates == PlayerStates::Run) {
    SetInfo("TUT_JUMP");
    page->ShowTutorial(TUTORIAL_TYPE::Jump);
    tutJump = true;
  }
  // The jump counts only once the monkey is above y = -1: at -1.0 the step keeps running, at -0.9
  // it completes.
  if (p->playerStates == PlayerStates::Jump && p->transform().position().y > -1) {
    State = TUTORIAL_STATE::Complete;
    page->CLoseTutorial();
  }
}

// stepDoubleJump goes from 0 to 2, at most one stage per frame. At 0, tutJumpOnDoubleJump brings
// up the first jump instruction and moves to 1; at 1, canDoubleJump brings up the second and moves
// to 2. A press at 2 sets tutJumpDouble in JumpPressed, and the next check completes the step.
void MapTutorial::CheckTut_Jumpdouble() {
  PagePlay* page = PagePlay::Instance;
  if (!page) return;
  if (stepDoubleJump == 0 && tutJumpOnDoubleJump) {
    SetInfo("TUT_JUMP");
    page->ShowTutorial(TUTORIAL_TYPE::Jump);
    stepDoubleJump = 1;
    tutJumpOnDoubleJump = false;
    return;
  }
  if (stepDoubleJump == 1 && canDoubleJump) {
    canDoubleJump = false;
    SetInfo("TUT_JUMP_DOUBLE");
    page->ShowTutorial(TUTORIAL_TYPE::JumpDouble);
    stepDoubleJump = 2;
    return;
  }
  if (tutJumpDouble) {
    State = TUTORIAL_STATE::Complete;
    page->CLoseTutorial();
  }
}

void MapTutorial::CheckTut_Down() {
  PagePlay* page = PagePlay::Instance;
  if (!page) return;
  if (tutDown) {
    State = TUTORIAL_STATE::Complete;
    page->CLoseTutorial();
    return;
  }
  // Asked again every frame: the game stays stopped until the swipe.
  SetInfo("TUT_DOWN");
  page->ShowTutorial(TUTORIAL_TYPE::Down);
}

void MapTutorial::CheckTut_Suft() {
  PagePlay* page = PagePlay::Instance;
  PlayerController* p = PlayerController::Instance;
  if (!page || !p) return;
  if (tutSuft) {
    State = TUTORIAL_STATE::Complete;
    page->CLoseTutorial();
  }
  // delaySurf is set once and stays set, so a gauge that remains full does not schedule a new call
  // every frame. This also runs in the frame that completes the step; the tutSuft test in the call
  // then keeps the overlay closed.
  if (p->canbeSuft && !delaySurf) {
    delaySurf = true;
    SetInfo("TUT_SURF");
    // Real time: the instruction comes whether or not the game is stopped then.
    vp::Handle<MapTutorial> self(this);
    // The call may outlive this object, so it holds a handle and tests it before use.
    surfCall_ = vp::Tweens::DelayedCall(surfDelay, [self] {
      // A surf made in the meantime needs no instruction, and nothing would close it.
      if (!self || self->tutSuft) return;
      if (PagePlay* pg = PagePlay::Instance) pg->ShowTutorial(TUTORIAL_TYPE::Suft);
    });
  }
}

void MapTutorial::JumpPressed() {
  MapTutorial* t = Instance;
  if (!t) return;
  // Set before the step is tested, because the plain jump step needs the press too, through
  // Pressed().
  t->pressedSince_ = true;
  if (t->tutType != TUTORIAL_TYPE::JumpDouble) return;
  PagePlay* page = PagePlay::Instance;
  if (t->stepDoubleJump == 1) {
    t->tutJumpOnDoubleJump = true;
    if (page) page->CLoseTutorial();
  } else if (t->stepDoubleJump == 2) {
    t->tutJumpDouble = true;
    if (page) page->CLoseTutorial();
  }
}

void MapTutorial::SwipedDown() {
  if (Instance) Instance->tutDown = true;
}

void MapTutorial::SwipedRight() {
  if (Instance) Instance->tutSuft = true;
}
