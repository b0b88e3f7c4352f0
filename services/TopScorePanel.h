#pragma once
// A small panel for a result screen: it posts the run's result when the player is signed in and
// shows the top three (picture, name, result) once the score server answers. Without an answer it
// stays hidden: no error, no waiting indicator, nothing for the screen to wait on. A player who
// is not signed in is asked once (ever) whether to sign in.
//
// Host it by placing the prefab "TopScorePanel" on a screen; when the screen opens it either
// broadcasts a RunResult as "ShowRunResult" (the end screens, which sit below services/) or calls
//   TopScorePanel::ShowIn(screenObject, level, seconds, metres);   // level 0: endless
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class GameObject;
class Image;
class Text;
class Button;
}  // namespace vp

class TopScorePanel : public vp::Component {
 public:
  static constexpr const char* kAskedKey = "TopScoreSignInAsked";

  vp::Handle<vp::GameObject> list;    // shown once the server has answered
  vp::Handle<vp::GameObject> signIn;  // the one-time question
  vp::Handle<vp::Button> signInButton;
  vp::Handle<vp::Button> laterButton;
  std::vector<vp::Handle<vp::Image>> images;  // slot pictures; each slot is the picture's parent
  std::vector<vp::Handle<vp::Text>> texts;    // "1,500m" / "12.34s"
  std::vector<vp::Handle<vp::Text>> names;
  float signInWaitSeconds = 5;  // real time for the name to arrive after signing in

  void Serialize(vp::Fields& f) override;
  void Awake() override;

  // Posts the result (if signed in) and asks for the top three of that level (0: endless).
  void ShowResult(int level, float seconds, int metres);
  // The first panel under root (root included); false when there is none.
  static bool ShowIn(vp::GameObject* root, int level, float seconds, int metres);

  // Whether the list is on screen (tests).
  bool listShown() const;
  bool askingSignIn() const;

 private:
  void PostAndShow();
  void AskSignIn();
  void ButSignInClick();
  void ButLaterClick();
  int level_ = 0;
  float seconds_ = 0;
  int metres_ = 0;
  int request_ = 0;  // the latest ShowResult; older answers are dropped
};
