#pragma once
// What the autopilot does in the tutorial scene: it reads the overlay the way a player does
// (which hand points, which walkthrough runs, whether the in-run shop is open) and answers
// with the gesture it asks for, after a short reaction time. It reads through the slides,
// leaves at the finish pop-up and after a death.
#include "platform/core/Object.h"

class PagePlay;

class BotTutorial {
 public:
  enum class Act { None, Tap, SwipeDown, SwipeRight };
  struct Decision {
    bool tutorial = false;  // the page is the tutorial scene's: the bot plans nothing else
    Act act = Act::None;
  };

  // Seconds of real time between an instruction coming up and the answer.
  float reaction = 0.5f;

  Decision Step(double now);
  // The finish pop-up is up (the run has banked).
  static bool Finished(const PagePlay& page);

 private:
  double seen_ = -1;
  int seenKind_ = -1;
};
