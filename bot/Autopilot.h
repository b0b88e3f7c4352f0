#pragma once
// A bot that plays a run like a player: it reads the world through physics queries and the
// actors' public state and acts only through the input a finger gives (vp::Input pointer
// injection: taps, holds, swipes, the control buttons, carpet dragging). It presses the boxes'
// buttons (Start, give up, continue) when they come up. It never moves the monkey itself.
//
// What it understands (BotWorld gathers it every frame, BotPlanner predicts with it):
// - Ground: anything solid on the monkey's ground layers and the "Obstacle" layer, found with
//   ray casts (one-way planks land from above only; a landing needs 0.3 m of ground behind the
//   feet). Pits are where the feet fall below deathY or into a trigger tagged "Dead". A wall in
//   front holds the monkey back; held 0.8 s it counts as lost, so the bot jumps walls and steps.
// - Deadly obstacles: Rock, StoneColumn, Fire, Door, TreeMonster, Trap (their collider boxes),
//   and River surfaces (unless the skateboard carries the monkey or the water bounce is left).
//   They are harmless only while the monkey smashes them by the rules, and only for as long as
//   that lasts (a shield is counted as 1.5 s, a surf as its time plus the shield after it, the
//   rhino and the boar as their ride time): Fire, Trap and TreeMonster by surf, shield, rhino or
//   boar; Rock and StoneColumn also by a skateboard with obstacle credit; a Door only by the
//   rhino or the boar.
// - Slowing obstacles (WoodBox, Bush, Spiderweb) are avoided when it costs nothing, at almost
//   any price while a chaser (wave, gorilla) is within 8 m behind.
// - Bouncers (Springs, JumpPad once, Turtle every time) launch the monkey in the prediction;
//   a collapsing bridge carries it 0.3 s; a drop falls five times as fast until 2 m over ground.
// - Vines take the monkey for their 0.5 s swing (run speed plus the vine's, falling slowly) and
//   let it go with the vine's hop when it is falling.
// - Enemies by kind: natives and rolling stones walk at their speed from the moment they wake,
//   fish and frogs leap ballistically, the spider's body may be anywhere its drop allows from
//   what the bot has seen of it (rests of at least 0.5 s, a full drop in 0.75 s at the fastest),
//   the mole's hit box rises 1.5 m 0.7 to 1.0 s after it wakes, the gorilla chases at run speed
//   + 1 (+ 3 more once ahead) and the wave at run speed plus its creep. Spent enemies are ignored.
// - Rides: rhino and boar jump 4 higher and have no double jump; the pogo bounces by itself and a
//   tap after a touch gives its big bounce; the parachute glides by holding the press after the
//   apex (let go at once when a bounce throws the monkey out of the glide); the jetpack and the
//   carpet are flown 4 to 4.5 m up, over the highest hazard or ground ahead, and come down over
//   safe ground in their last second.
//
// How it decides: on every frame it plays the monkey's next 2 s forward for "do nothing", for a
// press now and for a press 0.06 s later (each with a second press, a drop or a glide after),
// with the input's own delay (a press jumps 0.075 s later), against the ground, pits, "Dead"
// areas and the grown boxes of the hazards where they will be then. Past the 2 s a plain policy
// (jump at edges, double jump at the apex) plays on until the monkey has run 0.6 s, so a plan
// that leaves it cornered counts as risky. It waits while the later press is as good, so it
// presses a few frames before the last safe moment; with nothing safe now it waits for a later
// moment that is. After a press it waits for the monkey to show it before planning again. With
// the surf charged it surfs when that is safe and better than running.
//
// Placement rules for level designers (gravity 20, jump speed 10; v = run speed: 5.04 on
// level 1 to 7.4 on level 60, 9 to 12 in endless, +1 on rides):
// - A single jump rises 2.5 m and lasts 1.0 s (v x 1.0 m of ground covered); a double jump
//   rises 5 m and lasts up to 1.7 s (v x 1.7 m). Keep hazard tops at or under 2.1 m for a single
//   jump; a Door (3 m) or a Cliff (3.5 m) takes a double jump.
// - Run-up: leave at least v x 0.6 s of flat, hazard-free ground in front of every hazard
//   (3 m on level 1, 4.5 m on level 60, 7.2 m at endless top speed), counted from where the
//   previous jump lands.
// - Spacing: two hazards that each need their own jump stand at least v x 1.4 s apart (edge to
//   edge); closer ones must fit under one jump (their span within v x 0.5 s). Against an enemy
//   that comes at the monkey count the closing speed instead of v (a rolling stone closes at
//   v + 4: keep it (v + 4) x 1.4 s after the hazard before it, measured from where it wakes).
// - Gaps (with a DeadZone below) at most v x 1.5 s wide, with v x 0.6 s of safe ground before
//   and after; nothing higher than 0.5 m over the gap's edges, nothing in the band 2 to 5.5 m
//   over a gap that needs a double jump.
// - Rivers count as gaps. A fish in a river leaps about 3.6 m: keep rivers at most v x 1.2 s
//   wide when they hold a fish.
// - Spiders: nothing else within v x 1.2 s on either side; the bot runs under or jumps over.
// - Gorillas wake behind the monkey and need a double jump as they pass: give them v x 8 s of
//   flat ground without pits or other hazards after the point where they wake.
// - Keep slowing obstacles away from stretches with a wave or a gorilla, or where a jump over
//   them is free (v x 1.4 s clear around them).
// - Vines: hang them over ground (their swing ends with a hop): ground below for v x 1.6 s
//   after the vine, nothing tall within that stretch.
// - Carpet, jetpack and pogo stretches: the fliers cruise 4 to 5 m over the ground; keep 3.5 to
//   6.5 m clear of enemies there. Size the stretch by the ride's time and put nothing that needs
//   a jump within v x 2 s after the ride can end, over ground, not a pit.
// - A revival pick-up brings the wave right behind the monkey; with bananas after it the wave
//   creeps in (the wave prefab stops creeping only at 2 m, inside its reach: see the report).
#include "bot/BotPlanner.h"
#include "bot/BotTutorial.h"
#include "bot/BotWorld.h"
#include "core/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Autopilot : public vp::Component {
 public:
  // Seconds of lead for a drop before a plank's end (covers the input's delay).
  float edgeLead = 0.06f;
  // Below this height a fall counts as lost.
  float deathY = -1.5f;
  // Frames a tap is held before release.
  int tapFrames = 3;
  // Real seconds the bot waits before pressing a box's button.
  float boxDelay = 0.5f;
  // Quit the app once the run's end screen is up (the command-line bot runs do this).
  bool quitAtEnd = true;
  // From this many simulated (unscaled) seconds on the bot stops playing, so the run ends
  // through the game: a fall or a crash, giving up at the revive offer, the end screen. < 0: never.
  float stopPlayingAt = -1;
  bool stopped() const;

  void Serialize(vp::Fields& f) override;
  void Update() override;

  // Whether the monkey, flying from `pos` with `vel` under gravity `g` and no further input,
  // lands on top of ground (true) or falls past deathY / runs into a wall (false).
  // `landing` gets the point where it comes down.
  bool WouldLand(vp::Vec2 pos, vp::Vec2 vel, float g, float maxTime = 3, vp::Vec2* landing = nullptr) const;
  // The first x within `maxDistance` ahead of the feet with no ground under it (infinity: none).
  float EdgeAhead(vp::Vec2 foot, float maxDistance) const;
  int taps() const { return taps_; }
  const BotWorld& world() const { return world_; }

 private:
  // Presses for a jump; `hold` keeps the press down (a glide, a climb) until Release().
  void Tap(bool hold = false);
  void Release();
  // Flying rides: a cruising height clear of what is ahead, reached by holding (jetpack) or by
  // steering (carpet: dragging on the touch surface, the up and down buttons otherwise).
  float CruiseHeight(float lookSeconds, float preferred) const;
  void FlyJetpack();
  void SteerCarpet();
  // Standing on a plank whose end comes up over solid ground: drop through it.
  bool DropOffPlank();
  // Surfs (right) or drops (down): the Power or Down button in the button scheme, a swipe on
  // the touch surface.
  void Swipe(bool right);
  // The centre of the first control button of `type` on screen (false when there is none).
  bool ButtonPoint(int type, vp::Vec2& out) const;
  void HandleBoxes();
  // The tutorial's overlay; true when it holds the game this frame.
  bool HandleTutorial();
  void Drive();
  vp::Vec2 TapPoint() const;

  BotWorld world_;
  BotPlanner planner_;
  BotTutorial tutorial_;
  int holdLeft_ = 0;
  bool holding_ = false;
  bool heldAirborne_ = false;
  bool glided_ = false;
  int steer_ = 0;  // carpet buttons: +1 up held, -1 down held
  float rideSince_ = -1;
  int pendingFrames_ = 0;
  int pendingJumps_ = 0;
  PlayerStates pendingState_ = PlayerStates::Idle;
  float pendingVy_ = 0;
  bool swipeMovePending_ = false;
  vp::Vec2 swipeBy_;
  vp::Vec2 pressPoint_;
  int taps_ = 0;
  double boxSeen_ = -1;
  double endSeen_ = -1;
};
