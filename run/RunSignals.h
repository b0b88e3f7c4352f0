#pragma once
// What a run tells the screens above it. The monkey and the world actors emit; the play page
// connects its own methods in Awake and keeps the connections, so they go with it. Calls are
// synchronous and in connection order: a handler runs exactly where the direct call used to.
#include "core/Enums.h"
#include "platform/core/Signal.h"

struct RunSignals {
  vp::Signal<MISSION_TYPE, int> missionCounted;  // a mission's count went up by n
  vp::Signal<float, ItemType> rideTimer;         // a ride or glide began (its seconds), or ended (0, None)
  vp::Signal<float> surfGauge;                   // the surf gauge's fill, 0..1
  vp::Signal<OBJECT_NEW> objectMet;              // the pick-up a level introduces was taken
  vp::Signal<int> bananasEaten;                  // bananas the monkey just ate
  vp::Signal<int> metres;                        // endless: metres run so far
  vp::Signal<float> progress;                    // a level: percent of the ground run
  vp::Signal<float> runTime;                     // seconds the run lasted, at its end
  vp::Signal<> lifeLost;                         // the death animation has played: the revive offer
  vp::Signal<bool> tutorialEnded;                // the tutorial's run ended (true: reached the end)
  vp::Signal<> lastLevelWon;                     // the last level's end, before what follows
  vp::Signal<> newRideToPresent;                 // a level's end that unlocks a ride
  vp::Signal<> levelWon;                         // any other level's end: the end form or the spin
  // The player's moves, for the tutorial that waits for them.
  vp::Signal<> jumpPressed;
  vp::Signal<> swipedDown;
  vp::Signal<> swipedRight;

  static RunSignals& Get() {
    static RunSignals signals;
    return signals;
  }
};
