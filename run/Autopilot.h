#pragma once
// A bot that plays a run like a player: it reads the ground ahead with ray casts and taps,
// holds and swipes through the same pointer input a finger gives (vp::Input injection), and
// presses the boxes' buttons (Start, give up, continue) when they come up.
//
// It predicts flights by ballistic steps checked with line casts against the ground layers. On
// the ground it jumps before an edge as soon as a jump lands past the gap (at the latest right
// at the edge) and before a wall; in the air, when the flight would not land on top of
// something above `deathY`, it taps for the second jump as soon as that one lands, or at the
// last moment. With the surf charged and clear ground for the whole dash it surfs; on a one-way
// platform whose end comes up over solid ground it drops through instead of jumping off.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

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

 private:
  void Tap();
  // Surfs (right) or drops (down): the Power or Down button in the button scheme, a swipe on
  // the touch surface.
  void Swipe(bool right);
  // The centre of the first control button of `type` on screen (false when there is none).
  bool ButtonPoint(int type, vp::Vec2& out) const;
  void HandleBoxes();
  void Drive();
  vp::Vec2 TapPoint() const;

  int holdLeft_ = 0;
  bool swipeMovePending_ = false;
  vp::Vec2 swipeBy_;
  vp::Vec2 pressPoint_;
  int taps_ = 0;
  double boxSeen_ = -1;
  double endSeen_ = -1;
};
