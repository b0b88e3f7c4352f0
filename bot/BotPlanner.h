#pragma once
// The bot's foresight: it plays the monkey's next two seconds forward for a plan of inputs
// (taps, a drop, a surf, holding to glide) against the ground (physics ray casts), pits, "Dead"
// areas and the hazards of a BotWorld at the time the monkey gets to them, and picks what to do
// on this frame: wait while waiting stays as good, act at the last moment that is.
#include <limits>
#include <vector>

#include "bot/BotCastCache.h"
#include "bot/BotWorld.h"
#include "platform/core/Math.h"

class PlayerController;

struct BotPlan {
  static constexpr float kNever = std::numeric_limits<float>::infinity();
  float tap1 = kNever;  // seconds from now the bot presses for a jump
  float tap2 = kNever;  // a second press (the double jump, or the pogo's big bounce)
  float drop = kNever;  // a swipe down (fast fall, or through a plank)
  bool glide = false;   // the first press is held to glide after the apex (parachute)
  bool surf = false;    // surfs now
};

struct BotOutcome {
  bool dead = false;
  float failAt = 0;  // when it dies or gets stuck
  int slows = 0;
  float cost = 0;
};

class BotPlanner {
 public:
  enum class Act { None, Tap, Drop, Surf };

  // Reads the monkey's state and its abilities for this frame.
  void Setup(const PlayerController& p, const BotWorld& world, float deathY);
  BotOutcome Simulate(const BotPlan& plan) const;
  // What to do now.
  Act Decide();
  // The first plan of the last Decide that acts now (for tests and the trace).
  const BotPlan& chosen() const { return chosen_; }
  float lastCost() const { return lastCost_; }

  float horizon = 2.0f;
  float step = 0.02f;
  // From the bot's press to the jump (the input's own 0.025 s delay and the frame it lands in).
  // Measured: the press reaches the input on the next frame, its jump fires two frames later.
  float jumpDelay = 0.075f;
  float swipeDelay = 0.05f;
  float frame = 1 / 60.0f;
  float waitLead = 0.06f;
  // When set, Simulate appends the feet point of every step (debugging).
  mutable std::vector<vp::Vec2>* record = nullptr;

 private:
  struct Sim;
  BotOutcome Finish(const Sim& s, const BotPlan& plan, bool dead) const;
  // The nearest acceptable ground hit along a segment (false: none); see BotCastCache.
  bool Cast(vp::Vec2 a, vp::Vec2 b, bool down, float& hitY, const BotGround** ground, float* normalX,
            bool level = false) const;
  // The cheapest plan acting from `at` on; it stops early once a plan costs less than `below`
  // (the caller then only needs to know that one does).
  float Family(float at, BotPlan& best, float below = -std::numeric_limits<float>::infinity()) const;
  bool FirmLanding(float x, float y) const;

  mutable BotCastCache casts_;

  const BotWorld* world_ = nullptr;
  BotPlan chosen_;
  float lastCost_ = 0;
  // The monkey now.
  vp::Vec2 pos_;
  float vx_ = 0, vy_ = 0, g_ = -20, jump_ = 10;
  bool grounded_ = false, heavy_ = false, pogo_ = false, canPogo_ = false, parachute_ = false;
  bool canSurf_ = false, skateboard_ = false, waterBounce_ = false, down_ = false, gliding_ = false;
  int jumps_ = 0;
  float surfSpeed_ = 12, surfTime_ = 1, pogoBounce_ = 10, deathY_ = -1.5f;
  bool flying_ = false;  // carpet, jetpack, vines, bird: the planner stays out
};
