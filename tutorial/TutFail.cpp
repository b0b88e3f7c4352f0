/*
 * Counts down in real time after a failed tutorial and leaves for one of two scenes. CallStart
 * wires the buttons, resets the state and starts a routine that hands the elapsed time to Tick,
 * which redraws the bar and the number and calls GameOver at the end. GameOver and Replay share
 * left_, so the first one called decides the scene, and both clear playTimeCool_ to end the
 * routine's loop.
 */
#include "tutorial/TutFail.h"

#include <algorithm>
#include <cmath>

#include "core/DataManager.h"
#include "core/Modules.h"
#include "core/SceneSwitch.h"
#include "core/SencesName.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/tween/Routine.h"
#include "platform/tween/RoutineSystem.h"
#include "platform/tween/RoutineWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace {
constexpr float kTick = 0.03f;
}  // namespace

void TutFail::Serialize(vp::Fields& f) {
  f("process", process)("textTime", textTime)("timeCooldown", timeCooldown)("btnReplay", btnReplay)("btnNext",
                                                                                                    btnNext);
}

void TutFail::CallStart() {
  // CallStart may run again for the same box, and listeners added each time would pile up on the
  // buttons.
  if (!wired_) {
    wired_ = true;
    if (btnNext)
      if (auto* b = btnNext->GetComponent<vp::Button>()) b->AddListener([this] { GameOver(); });
    if (btnReplay)
      if (auto* b = btnReplay->GetComponent<vp::Button>()) b->AddListener([this] { Replay(); });
  }
  left_ = false;
  countTime_ = 0;
  playTimeCool_ = true;
  if (process) process->fillAmount = 1;
  if (textTime) textTime->text = std::to_string(static_cast<int>(std::lround(timeCooldown)));
  // Two routines at once would both feed Tick and make the countdown run at double speed.
  countdown_.Stop();
  countdown_ = vp::StartRoutine(this, [this]() -> vp::Routine {
    double last = vp::Time::realtimeSinceStartup();
    while (playTimeCool_) {
      co_await vp::WaitForSecondsRealtime(kTick);
      double now = vp::Time::realtimeSinceStartup();
      // By the real time that passed, so frame steps coarser than a tick lose nothing.
      Tick(static_cast<float>(now - last));
      // Moves on even when Tick returned early for a pause, so the time spent held is not charged
      // afterwards.
      last = now;
    }
  });
}

void TutFail::Tick(float realDelta) {
  if (!playTimeCool_ || Modules::pauseTimeSave) return;
  countTime_ += realDelta;
  // A cooldown of zero or less counts as run out, which also avoids dividing by zero. With 20
  // seconds, 5 elapsed give x = 0.25, a bar at 0.75 and the text "15".
  float x = timeCooldown > 0 ? countTime_ / timeCooldown : 1;
  if (process) process->fillAmount = std::clamp(1 - x, 0.0f, 1.0f);
  if (textTime)
    textTime->text = std::to_string(std::max(0, static_cast<int>(std::lround(timeCooldown - countTime_))));
  if (x >= 1) GameOver();
}

void TutFail::GameOver() {
  // One way out: a second press or the countdown's end in the same frame loads nothing more.
  if (left_) return;
  left_ = true;
  playTimeCool_ = false;
  vp::UISystem::PlaySound("click");
  // Set before the switch, so the flag is in place by the time the chapter scene starts.
  if (DataManager::Instance) DataManager::Instance->chapterTutorial = true;
  vp::Trace::Event("tutorial_fail", {{"to", SencesName::Chapter}});
  SceneSwitch::To(SencesName::Chapter);
}

void TutFail::Replay() {
  if (left_) return;
  left_ = true;
  playTimeCool_ = false;
  vp::UISystem::PlaySound("click");
  vp::Trace::Event("tutorial_fail", {{"to", SencesName::Tutorial}});
  SceneSwitch::To(SencesName::Tutorial);
}
