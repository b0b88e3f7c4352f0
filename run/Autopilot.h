#pragma once
// A bot that plays a run like a player: it reads the world through physics queries and the
// actors' public state and acts only through the input a finger gives (vp::Input pointer
// injection: taps, holds, swipes, the control buttons, carpet dragging). It presses the boxes'
// buttons (Start, give up, continue) when they come up. It never moves the monkey itself.
//
// What it understands (BotWorld gathers it every frame, BotPlanner predicts with it):
// - Ground: anything solid on the monkey's ground layers and the "Obstacle" layer, found with
//   ray casts (one-way planks land from above only). Pits are whatever lets the feet fall below
//   the lowest ground or into a trigger tagged "Dead". A wall is a side face in the way.
// - Deadly obstacles: Rock, StoneColumn, Fire, Door, TreeMonster, Trap (their collider boxes),
//   and River surfaces (unless the skateboard carries the monkey). They count as harmless only
//   while the monkey smashes them by the rules: surf or shield for Fire and Trap, surf for the
//   tree monster, surf, shield, rhino or boar for the others; a Door only the rhino and boar.
// - Slowing obstacles (WoodBox, Bush, Spiderweb) are avoided when it costs nothing, always when
//   a chaser (wave, gorilla) is close.
// - Bouncers (Springs, JumpPad, Turtle) launch the monkey in the prediction; collapsing bridges
//   carry it for a moment only; moving platforms are predicted by their observed motion.
// - Enemies by kind: natives and rolling stones walk at their speed once awake, fish and frogs
//   leap ballistically, the spider's body moves within its drop range (timed from what the bot
//   has seen of it), the mole's hit box rises from its hole, the gorilla and the wave chase at
//   the monkey's run speed plus their own. A smashed or spent enemy (wasEnable) is harmless.
// - Rides: rhino and boar jump higher and have no double jump; the skateboard runs on water;
//   the pogo bounces on its own and a tap gives its big bounce; the carpet and the jetpack are
//   flown at a cruising height clear of hazards; the parachute glides by holding after the apex.
//
// How it decides: on every frame it predicts the monkey's path for "do nothing", for "tap now"
// (with a second tap, a drop or a glide later) and for "tap next frame", over the next ~2 s,
// against the ground, pits, "Dead" areas and the expanded boxes of live hazards at the time the
// monkey gets there. It waits while waiting stays safe and taps at the last safe moment. With
// the surf charged it surfs when that is safe or nothing else is.
//
// Placement rules for level designers (gravity 20, jump speed 10; v = run speed: 5.04 on
// level 1 to 7.4 on level 60, 9 to 12 in endless, +1 on rides):
// - A single jump rises 2.5 m and lasts 1.0 s (v x 1.0 m of ground covered); a double jump
//   rises 5 m and lasts up to 1.7 s (v x 1.7 m). Keep hazard tops at or under 2.1 m for a single
//   jump; a Door (3 m) or a Cliff (3.5 m) takes a double jump.
// - Run-up: the take-off for a hazard comes v x 0.45 s before it; leave at least v x 0.6 s of
//   flat, hazard-free ground in front of every hazard (3 m on level 1, 4.5 m on level 60,
//   7.2 m at endless top speed).
// - Spacing: two hazards that each need their own jump stand at least v x 1.4 s apart
//   (edge to edge); closer ones must fit under one jump (their span within v x 0.5 s).
// - Gaps (with a DeadZone below) at most v x 1.5 s wide, with v x 0.6 s of safe ground before
//   and after; nothing higher than 0.5 m over the gap's edges, nothing in the band 2 to 5.5 m
//   over a gap that needs a double jump.
// - Rivers count as gaps. A fish in a river leaps about 5 m: keep rivers at most v x 1.2 s wide
//   when they hold a fish.
// - Spiders: nothing else within v x 1.2 s on either side; the bot runs under or jumps over.
// - Gorillas wake behind the monkey and need a double jump as they pass: give them v x 8 s of
//   flat ground without pits or other hazards after the point where they wake.
// - Keep slowing obstacles away from stretches with a wave or a gorilla, or where a jump over
//   them is free (v x 1.4 s clear around them).
// - Vines: ground below for v x 1.6 s after the vine (the swing ends with a jump).
// - Carpet and jetpack stretches: the bot cruises 4 to 5 m over the ground; keep 3.5 to 6.5 m
//   clear of enemies there, and end such stretches over ground, not over a pit.
#include "core/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "run/BotPlanner.h"
#include "run/BotWorld.h"

class Autopilot : public vp::Component {
 public:
  // Seconds of lead for the tap before the edge (covers the input's delayed jump).
  float edgeLead = 0.06f;
  // How far ahead (seconds at the current speed) a wall makes the bot jump.
  float wallLead = 0.35f;
  // Below this height a fall counts as lost.
  float deathY = -1.5f;
  // Frames a tap is held before release.
  int tapFrames = 3;
  // Real seconds the bot waits before pressing a box's button.
  float boxDelay = 0.5f;
  // Quit the app once the run's end screen is up (the command-line bot runs do this).
  bool quitAtEnd = true;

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
  void Drive();
  vp::Vec2 TapPoint() const;

  BotWorld world_;
  BotPlanner planner_;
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
