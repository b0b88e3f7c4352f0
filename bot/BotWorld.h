#pragma once
// What the bot knows of the world around the monkey, gathered once a frame from the actors'
// public state and their colliders: the hazards ahead (and the chasers behind) with how they
// will move over the next seconds, the ground pieces that act when landed on (bouncers, rivers,
// collapsing bridges), the "Dead" areas, and the monkey's own box and abilities.
#include <limits>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

namespace vp {
class Collider2D;
}
class PlayerController;

// An axis-aligned box in world units.
struct BotBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Overlaps(const BotBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  BotBox Moved(float dx, float dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
  BotBox Grown(float gx, float gy) const { return {x0 - gx, y0 - gy, x1 + gx, y1 + gy}; }
};

// One thing to keep away from (or to take, for slowdowns, at a price).
struct BotHazard {
  enum class Motion { Still, Linear, Ballistic, Spider, Mole, Chaser };
  BotBox box;  // where it is now
  Motion motion = Motion::Still;
  vp::Vec2 vel;                      // units per second once moving
  float gravity = 0;                 // Ballistic: added to vel.y per second
  float wakeAt = 0;                  // seconds from now when it starts to move (0: moving already)
  float boostAhead = 0;              // Chaser: extra speed once it is ahead of the monkey
  float monkeyX0 = 0, monkeyVx = 0;  // Chaser: the monkey's place and speed now
  // Spider and mole: the body's vertical range, relative to `box` (which sits at its current
  // place): the box may be anywhere from `lo` to `hi` below/above its place at a given time.
  float rangeLo = 0, rangeHi = 0;  // offsets (world units) the box can take
  float restLeft = 0;              // seconds before it can start to move
  float speedMax = 0;              // fastest vertical speed
  int direction = 0;               // Spider: +1 rising, -1 dropping, 0 resting
  bool lethal = true;
  float harmlessUntil = 0;       // seconds from now during which a touch does nothing (smashed)
  float slow = 0, slowTime = 0;  // a slowdown (slow < 0) instead of a death
  bool chaser = false;           // wave or gorilla
  const void* id = nullptr;

  // The box at `t` seconds from now. For spiders and moles it covers every height the body may
  // have then.
  BotBox At(float t) const;
};

// What a ground piece does when the monkey lands on it.
struct BotGround {
  float bounce = 0;             // launch speed on landing (springs, pads, turtles); 0: none
  float downBounce = 1;         // factor on the launch when landing in a drop
  bool bounceHighOnly = false;  // springs and pads: only when landing well above their origin
  float originY = 0;
  bool river = false;
  bool bridge = false;  // collapses shortly after being landed on
  bool ignore = false;  // already collapsing, or a hazard's own solid part
  bool oneWay = false;
};

class BotWorld {
 public:
  // Refreshes everything for this frame.
  void Gather(const PlayerController& p);

  std::vector<BotHazard> hazards;
  std::vector<BotBox> deadAreas;
  // Vines the monkey may still grab, and the swing's speeds.
  std::vector<BotBox> vines;
  float vineSpeedX = 0, vineSpeedY = 0;
  std::unordered_map<const vp::Collider2D*, BotGround> grounds;
  // The monkey's box relative to its position (the feet point's origin).
  BotBox body{-0.3f, 0, 0.3f, 1.3f};
  unsigned groundMask = 0;
  float now = 0;
  bool chaserNear = false;

  const BotGround* GroundOf(const vp::Collider2D* c) const {
    auto it = grounds.find(c);
    return it == grounds.end() ? nullptr : &it->second;
  }

 private:
  struct Seen {
    float y = 0;
    float t = 0;
    float movingSince = -1;
    float restingSince = 0;
    int direction = 0;
    float wokeAt = -1;
  };
  void GatherObstacles(const PlayerController& p, float xMin, float xMax);
  void GatherEnemies(const PlayerController& p, float xMin, float xMax);
  void GatherDeadAreas();
  void MeasureBody(const PlayerController& p);
  // How long the monkey smashes things: shield, surf, the rhino or the boar (seconds left).
  void TrackProtection(const PlayerController& p);

  std::unordered_map<const void*, Seen> seen_;
  // Where each rock was last frame: a rock carried by a bird moves, and is met where it will be.
  struct Carried {
    vp::Vec2 at;
    float t = -1;
  };
  std::unordered_map<const void*, Carried> rocks_;
  float deadAreasAt_ = -100;
  float shieldSince_ = -1, surfSince_ = -1, heavySince_ = -1;
  float shieldLeft_ = 0, surfLeft_ = 0, heavyLeft_ = 0;
};
