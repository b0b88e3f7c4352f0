/*
 * Posts a run's score and then fetches the leaderboard, through callbacks that may arrive late or
 * after the panel is gone. ShowResult stores the run and raises request_; each callback carries
 * the number it started with and does nothing if a newer run has replaced it. The sign-in question
 * runs alongside: signing in waits for the player's name and then goes through the same posting
 * step again.
 */
#include "services/TopScorePanel.h"

#include <any>

#include "core/Modules.h"
#include "core/RunResult.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/RoutineWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/FacebookController.h"

void TopScorePanel::Serialize(vp::Fields& f) {
  f("list", list)("signIn", signIn)("signInButton", signInButton)("laterButton", laterButton)(
      "images", images)("texts", texts)("names", names)("signInWaitSeconds", signInWaitSeconds);
}

void TopScorePanel::Awake() {
  // The handle turns false once the panel is destroyed, so a click that comes later is ignored.
  vp::Handle<TopScorePanel> self(this);
  if (signInButton)
    signInButton->AddListener([self] {
      if (self) self->ButSignInClick();
    });
  if (laterButton)
    laterButton->AddListener([self] {
      if (self) self->ButLaterClick();
    });
  if (list) list->SetActive(false);
  if (signIn) signIn->SetActive(false);
  // An end screen broadcasts its run to what it holds.
  Listen(RunResult::kMessage, [this](const vp::MessageArg& arg) {
    if (const auto* r = std::any_cast<RunResult>(&arg))
      ShowResult(r->level, r->seconds, r->metres);
    else
      vp::Log::Error("top-score panel: ", RunResult::kMessage, " without a run result; ignored");
  });
}

bool TopScorePanel::listShown() const {
  return list && list->activeSelf();
}
bool TopScorePanel::askingSignIn() const {
  return signIn && signIn->activeSelf();
}

// Searches depth first, a parent before its children, and stops at the first panel, so at most one
// panel shows the result.
bool TopScorePanel::ShowIn(vp::GameObject* root, int level, float seconds, int metres) {
  if (!root) return false;
  if (auto* panel = root->GetComponent<TopScorePanel>()) {
    panel->ShowResult(level, seconds, metres);
    return true;
  }
  for (vp::Transform* child : root->transform().children())
    if (ShowIn(child->gameObject(), level, seconds, metres)) return true;
  return false;
}

void TopScorePanel::ShowResult(int level, float seconds, int metres) {
  level_ = level;
  seconds_ = seconds;
  metres_ = metres;
  // Makes answers still under way for the previous run stale; the list is hidden so that old rows
  // don't stand under the new result.
  ++request_;
  if (list) list->SetActive(false);
  if (signIn) signIn->SetActive(false);
  if (!FacebookController::Instance) {
    vp::Log::Error("top-score panel: no FacebookController; the list stays hidden");
    return;
  }
  // Asking doesn't hold up the post: PostAndShow runs at once, whatever the player answers.
  if (Modules::myFBName.empty() && vp::PrefStore::Get().GetInt(kAskedKey, 0) == 0) AskSignIn();
  PostAndShow();
}

void TopScorePanel::AskSignIn() {
  // Leaves before the mark is stored, so a panel without the question object doesn't use up the
  // one chance to ask.
  if (!signIn) return;
  // Asked once ever: the answer, or closing the screen, counts.
  vp::PrefStore::Get().SetInt(kAskedKey, 1);
  signIn->SetActive(true);
}

void TopScorePanel::PostAndShow() {
  FacebookController* fc = FacebookController::Instance;
  if (!fc) return;
  // Plain pointers are gathered from the handles, slot by slot in list order, and handed to the
  // fetch as they are.
  FacebookController::Images pics;
  FacebookController::Texts values, who;
  for (auto& i : images) pics.push_back(i.Get());
  for (auto& t : texts) values.push_back(t.Get());
  for (auto& t : names) who.push_back(t.Get());
  vp::Handle<TopScorePanel> self(this);
  // Copied now, so the callbacks compare against this run and not against whatever the fields hold
  // later.
  const int request = request_, level = level_;
  auto shown = [self, request](bool ok) {
    if (self && self->request_ == request && ok && self->list) self->list->SetActive(true);
  };
  // The list is read after the post has been answered, so it holds this run.
  fc->PostFBScore(metres_, level_, seconds_, [self, request, level, pics, values, who, shown](bool) {
    // Fetched again because the controller may have gone while the post was under way. Whether the
    // post succeeded is ignored: the list is asked for either way.
    FacebookController* fc = FacebookController::Instance;
    if (!self || self->request_ != request || !fc) return;
    if (level == 0)
      fc->GetTopEndless(pics, values, shown, who);
    else
      fc->GetTopLevel(level, pics, values, shown, who);
  });
}

void TopScorePanel::ButSignInClick() {
  if (signIn) signIn->SetActive(false);
  FacebookController* fc = FacebookController::Instance;
  if (!fc) return;
  fc->FBlogin();
  // The name comes a moment after the sign-in; post again once it is there.
  const int request = request_;
  // Copied so that the waiting loop doesn't have to read the panel, which may be destroyed
  // meanwhile.
  const float wait = signInWaitSeconds;
  vp::Handle<TopScorePanel> self(this);
  vp::StartRoutine(this, [self, request, wait]() -> vp::Routine {
    float waited = 0;
    // Checks about every 0.1 s of real time; the default of 5 s allows some 50 checks.
    while (Modules::myFBName.empty() && waited < wait) {
      co_await vp::WaitForSecondsRealtime(0.1f);
      waited += 0.1f;
    }
    // Gives up quietly if time ran out without a name, the panel is gone or another run has been
    // shown since.
    if (self && self->request_ == request && !Modules::myFBName.empty()) self->PostAndShow();
  });
}

void TopScorePanel::ButLaterClick() {
  if (signIn) signIn->SetActive(false);
}
