#include "bot/BotPlanner.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "run/PlayerController.h"

namespace {
// Hazard boxes are grown by this much: the real body is a capsule and the frames do not fall
// exactly on the prediction's steps.
constexpr float kMarginX = 0.1f, kMarginY = 0.08f;
constexpr float kBridgeHolds = 0.3f;  // seconds a collapsing bridge still carries the monkey
constexpr float kPogoBig = 17;        // the pogo's big bounce
constexpr float kHoldToGlide = 0.15f;
constexpr float kRollReach = 2.0f;  // a drop slows to the normal fall this far over ground
constexpr float kRideEndShield = 1.5f;
// Costs: a death is worse than anything, then slowdowns, then inputs spent.
constexpr float kDeath = 1e6f, kSlow = 100, kSlowNearChaser = 5000, kTailDeath = 3000;
constexpr float kTailRun = 0.6f;
constexpr float kLandMargin = 0.3f;
constexpr float kStuckLimit = 0.8f;  // seconds against a wall before that counts as lost
constexpr float kStuckCost = 3000;   // per second held back by a wall
// A vine swing: how long, and how much of gravity the monkey and the vine fall with.
constexpr float kSwing = 0.5f,
                kSwingFall = 0.65f;  // seconds on the ground that end the look past the horizon
// Second presses tried after a first one (seconds after it).
constexpr float kTap2From = 0.1f, kTap2To = 1.25f, kTap2Step = 0.075f;
constexpr float kDropsAfter[] = {0.3f, 0.5f, 0.7f, 0.9f};
}  // namespace

struct BotPlanner::Sim {
  vp::Vec2 p;
  float vy = 0;
  bool grounded = false;
  int jumps = 0;
  bool down = false;
  bool rolling = false;
  bool holding = false;
  bool gliding = false;
  bool canPogo = false;
  float holdFrom = 0;
  float slowLeft = 0, slowAmt = 0;
  float bridgeAt = -1;
  float throughPlanksUntil = -1;
  int slows = 0;
  uint64_t touched = 0;
  uint64_t swung = 0;
  float swingLeft = 0;
  float stuck = 0;
};

void BotPlanner::Setup(const PlayerController& p, const BotWorld& world, float deathY) {
  world_ = &world;
  deathY_ = deathY;
  pos_ = p.transform().position();
  // The world may have changed since the last frame: forget what it answered.
  casts_.Reset(world, pos_);
  vp::Rigidbody2D* rb = p.rigid.Get();
  vp::Vec2 v = rb ? rb->velocity() : vp::Vec2{};
  vy_ = v.y;
  pogo_ = p.usingPogo;
  vx_ = p.MoveSpeedX() + (pogo_ ? p.pAddspeed : 0.0f);
  float scale = rb ? rb->gravityScale() : 1.0f;
  gliding_ = p.playerStates == PlayerStates::Parachute;
  down_ = p.playerStates == PlayerStates::Down;
  if (gliding_ || down_) scale = 1;
  g_ = vp::Physics2D::gravity().y * scale;
  heavy_ = p.usingRhino || p.usingBoar;
  jump_ = p.jumpSpeed > 0 ? p.jumpSpeed : 10;
  grounded_ = p.isGrounded() && vy_ <= 0.5f;
  jumps_ = grounded_ ? 0 : p.jumpCount;
  canPogo_ = p.canJumpogo;
  parachute_ = p.usingParachute;
  skateboard_ = p.usingSkateboard;
  waterBounce_ = p.CheckWaterJump();
  canSurf_ = p.canbeSuft && !p.usingPogo && !p.usingFlyingCarpet;
  surfSpeed_ = p.speedSuft;
  surfTime_ = p.timeSuft + (p.usingJetpack ? 0.5f : 0.0f);
  float mass = rb && rb->mass() > 0 ? rb->mass() : 1.0f;
  pogoBounce_ = 10 / mass;
  flying_ = p.usingFlyingCarpet || p.usingJetpack || p.usingVines || p.usingBird || p.isWaitingBird;
}

bool BotPlanner::Cast(vp::Vec2 a, vp::Vec2 b, bool down, float& hitY, const BotGround** ground,
                      float* normalX, bool level) const {
  return casts_.Cast(a, b, down, hitY, ground, normalX, level);
}

BotOutcome BotPlanner::Finish(const Sim& s, const BotPlan& plan, bool dead) const {
  (void)s;
  BotOutcome o;
  o.dead = dead;
  o.slows = s.slows;
  if (dead) {
    o.cost = kDeath + (horizon + 2) * 1e4f;
    return o;
  }
  o.cost =
      static_cast<float>(s.slows) * (world_->chaserNear ? kSlowNearChaser : kSlow) + s.stuck * kStuckCost;
  if (std::isfinite(plan.tap1)) o.cost += 1;
  if (std::isfinite(plan.tap2)) o.cost += 1;
  if (std::isfinite(plan.drop)) o.cost += 3;
  if (plan.glide) o.cost += 0.5f;
  if (plan.surf) o.cost += 3;
  return o;
}

BotOutcome BotPlanner::Simulate(const BotPlan& plan) const {
  const BotWorld& w = *world_;
  Sim s;
  s.p = pos_;
  s.vy = vy_;
  s.grounded = grounded_;
  s.jumps = jumps_;
  s.down = down_;
  s.gliding = gliding_;
  s.canPogo = canPogo_;
  const float surfFrom = plan.surf ? swipeDelay : -1;
  const float surfTo = plan.surf ? swipeDelay + surfTime_ : -1;
  const float shieldTo = plan.surf ? surfTo + kRideEndShield : -1;
  const float e1 = plan.tap1 + jumpDelay, e2 = plan.tap2 + jumpDelay, ed = plan.drop + swipeDelay;
  const float feet = w.body.y0;
  const float front = w.body.x1;
  const float sole = w.body.y0 + 0.12f, knee = w.body.y0 + 0.4f, head = w.body.y1 - 0.2f;

  auto die = [&](float t) {
    if (t >= horizon) {
      // Lost only to the plain policy after the horizon.
      BotOutcome o = Finish(s, plan, false);
      o.cost += kTailDeath;
      o.failAt = t;
      return o;
    }
    BotOutcome o = Finish(s, plan, true);
    o.failAt = t;
    o.cost += -t * 1e4f;
    return o;
  };
  auto tap = [&](float t, bool first) {
    if (t >= surfFrom && t < surfTo) return;
    if (pogo_) {
      if (s.canPogo) {
        s.canPogo = false;
        s.vy = kPogoBig;
        s.grounded = false;
      }
      return;
    }
    if (s.grounded || s.jumps == 0) {
      s.vy = jump_ + (heavy_ ? 4.0f : 0.0f);
      s.jumps = 1;
    } else if (s.jumps == 1) {
      s.vy = heavy_ ? 0 : jump_;
      s.jumps = 2;
    } else {
      return;
    }
    s.grounded = false;
    s.down = false;
    s.gliding = false;
    if (first && plan.glide) {
      s.holding = true;
      s.holdFrom = t;
    }
  };
  // Lands the feet on a ground piece at `y`; false when that kills.
  auto land = [&](float t, float y, const BotGround* g) {
    s.p.y = y - feet;
    if (g && g->river && !skateboard_) {
      if (!waterBounce_) return false;
      s.vy = jump_ + 5;
      s.jumps = 1;
      s.grounded = false;
      return true;
    }
    if (g && g->bounce > 0 && (!g->bounceHighOnly || g->originY < s.p.y - 0.5f)) {
      s.vy = g->bounce * (s.down ? g->downBounce : 1.0f);
      s.jumps = std::min(s.jumps + 1, 3);
      s.grounded = false;
      s.down = false;
      return true;
    }
    if (pogo_) {
      s.canPogo = true;
      s.vy = pogoBounce_;
      s.grounded = false;
      return true;
    }
    s.grounded = true;
    s.vy = 0;
    s.jumps = 0;
    s.down = false;
    s.rolling = false;
    s.gliding = false;
    s.holding = false;
    s.bridgeAt = g && g->bridge ? (s.bridgeAt >= 0 ? s.bridgeAt : t) : -1;
    return true;
  };

  // Past the horizon a plain policy plays on (jump at edges, double jump at the apex) until
  // the monkey has stood on the ground a while: a plan that leaves it where even that fails is
  // risky, though not surely lost.
  const float end = horizon + 2.0f;
  float tailGround = -1;
  bool tailJumped = false;
  for (float t = 0; t < end; t += step) {
    const bool tail = t >= horizon;
    if (tail && !s.grounded && tailJumped && s.jumps == 1 && s.vy < 0 && !pogo_ && !heavy_) {
      s.vy = jump_;
      s.jumps = 2;
    }
    // Inputs act on the first step at or after their time (never earlier than they would).
    if (e1 <= t && e1 > t - step) tap(t, true);
    if (e2 <= t && e2 > t - step) tap(t, false);
    if (ed <= t && ed > t - step) {
      if (s.grounded) {
        s.throughPlanksUntil = t + 1;
        s.grounded = false;
      } else {
        s.down = true;
      }
    }
    bool surfing = t >= surfFrom && t < surfTo;
    if (surfing) s.jumps = 0;
    float vx = vx_;
    if (s.slowLeft > 0) {
      vx += s.slowAmt;
      s.slowLeft -= step;
    }
    if (surfing) {
      vx = surfSpeed_;
      s.vy = 0;
    }
    float dx = vx * step;
    // A wall in front: the monkey would stop against it.
    float hitY = 0;
    // A wall in front holds the monkey back; held too long, it is stuck.
    // On the ground an overhang at head height alone is rare: the feet and knees tell.
    for (float h : {sole, knee, head})
      if ((!s.grounded || h != head) &&
          Cast({s.p.x + front - 0.05f, s.p.y + h}, {s.p.x + front + dx, s.p.y + h}, false, hitY, nullptr,
               nullptr, s.grounded)) {
        dx = 0;
        s.stuck += step;
        if (s.stuck > kStuckLimit) return die(t);
        break;
      }
    // A vine takes the monkey for its swing, then lets it go with a hop when falling.
    if (s.swingLeft <= 0 && !surfing && !skateboard_ && !heavy_ && !pogo_) {
      BotBox me = w.body.Moved(s.p.x, s.p.y);
      for (size_t i = 0; i < w.vines.size() && i < 64; ++i)
        if (!(s.swung & (uint64_t{1} << i)) && w.vines[i].Overlaps(me)) {
          s.swung |= uint64_t{1} << i;
          s.swingLeft = kSwing;
          s.vy = 0;
          s.grounded = false;
          s.down = false;
          break;
        }
    }
    if (s.swingLeft > 0) {
      s.swingLeft -= step;
      dx += w.vineSpeedX * step;
      s.vy += g_ * kSwingFall * step;
      s.p.x += dx;
      s.p.y += s.vy * step;
      if (s.swingLeft <= 0 && s.vy < 0) {
        s.vy = w.vineSpeedY;
        s.jumps = std::min(s.jumps + 1, 3);
      }
      if (record) record->push_back(s.p);
      continue;
    }
    if (surfing) {
      s.p.x += dx;
    } else if (s.grounded) {
      s.p.x += dx;
      const BotGround* g = nullptr;
      float fy = s.p.y + feet;
      bool plankSkip = s.throughPlanksUntil > t;
      bool found = Cast({s.p.x, fy + 0.3f}, {s.p.x, fy - 0.45f}, true, hitY, &g, nullptr);
      if (found && plankSkip && g && g->oneWay) found = false;
      if (found && g && g->bridge && s.bridgeAt >= 0 && t - s.bridgeAt > kBridgeHolds) found = false;
      if (found) {
        if (!land(t, hitY, g)) return die(t);
      } else if (tail && !pogo_) {
        s.grounded = false;
        s.vy = jump_ + (heavy_ ? 4.0f : 0.0f);
        s.jumps = 1;
        tailJumped = true;
        tailGround = -1;
      } else {
        s.grounded = false;
        s.vy = std::min(s.vy, 0.0f);
      }
    } else {
      // A drop falls fast until the ground is near below, then at the normal rate.
      if (s.down && !s.rolling) {
        float fy = s.p.y + feet;
        if (Cast({s.p.x, fy + 0.2f}, {s.p.x, fy - kRollReach}, true, hitY, nullptr, nullptr))
          s.rolling = true;
      }
      float g = g_ * (s.down && !s.rolling ? 5.0f : 1.0f);
      if (s.holding && !s.gliding && s.vy <= 0 && t - s.holdFrom >= kHoldToGlide && !s.down) {
        s.gliding = true;
        s.vy = 0;
      }
      if (s.gliding) g *= 0.05f;
      s.vy += g * step;
      vp::Vec2 next{s.p.x + dx, s.p.y + s.vy * step};
      const BotGround* gr = nullptr;
      bool landed = false;
      if (s.vy <= 0) {
        vp::Vec2 a{s.p.x, s.p.y + feet + 0.02f}, b{next.x, next.y + feet};
        if (Cast(a, b, true, hitY, &gr, nullptr) && !(s.throughPlanksUntil > t && gr && gr->oneWay) &&
            FirmLanding(next.x, hitY)) {
          s.p.x = next.x;
          if (!land(t, hitY, gr)) return die(t);
          landed = true;
        }
      }
      if (!landed) s.p = next;
    }
    if (record) record->push_back(s.p);
    // Hazards and deadly areas at this moment.
    BotBox me = w.body.Moved(s.p.x, s.p.y);
    bool shielded = plan.surf && t < shieldTo;
    for (size_t i = 0; i < w.hazards.size(); ++i) {
      const BotHazard& h = w.hazards[i];
      if (t < h.harmlessUntil || !h.At(t).Grown(kMarginX, kMarginY).Overlaps(me)) continue;
      if (h.lethal) {
        if (!shielded) return die(t);
      } else if (!shielded && i < 64 && !(s.touched & (uint64_t{1} << i))) {
        s.touched |= uint64_t{1} << i;
        s.slows += 1;
        s.slowLeft = h.slowTime;
        s.slowAmt = h.slow;
      }
    }
    for (const BotBox& d : w.deadAreas)
      if (d.Overlaps(me)) return die(t);
    if (s.p.y + feet < deathY_) return die(t);
    if (tail && s.grounded) {
      if (tailGround < 0) tailGround = t;
      if (t - tailGround > kTailRun) break;
    }
  }
  return Finish(s, plan, false);
}

bool BotPlanner::FirmLanding(float x, float y) const {
  // Coming down at a ledge's very edge the capsule's side catches the corner: count on a
  // landing only with some ground behind the feet as well.
  float hy = 0;
  return Cast({x - kLandMargin, y + 0.3f}, {x - kLandMargin, y - 0.3f}, true, hy, nullptr, nullptr);
}

float BotPlanner::Family(float at, BotPlan& best, float below) const {
  float bestCost = std::numeric_limits<float>::infinity();
  auto consider = [&](const BotPlan& p) {
    float c = Simulate(p).cost;
    if (c < bestCost) {
      bestCost = c;
      best = p;
    }
    return c;
  };
  auto done = [&] { return bestCost < below; };
  bool canTap = pogo_ || grounded_ || jumps_ <= 1 || at > 0.3f;
  if (canTap) {
    BotPlan single;
    single.tap1 = at;
    if (consider(single) <= 1.5f || done()) return bestCost;
    bool second = !heavy_ && (grounded_ || jumps_ == 0 || pogo_ || at > 0.3f);
    if (second)
      for (float k = kTap2From; k <= kTap2To; k += kTap2Step) {
        BotPlan p = single;
        p.tap2 = at + k;
        if (consider(p) <= 2.5f || done()) return bestCost;
      }
    if (parachute_) {
      BotPlan p = single;
      p.glide = true;
      consider(p);
      if (done()) return bestCost;
    }
    // On the pogo a drop's heavy fall lasts (its bounces keep the gravity): no drops there.
    for (float d : kDropsAfter) {
      if (pogo_) break;
      BotPlan p = single;
      p.drop = at + d;
      consider(p);
      if (done()) return bestCost;
    }
  }
  if ((!grounded_ || at > 0) && !pogo_) {
    BotPlan p;
    p.drop = at;
    consider(p);
    if (done()) return bestCost;
  }
  if (canSurf_ && at < frame * 1.5f) {
    BotPlan p;
    p.surf = true;
    if (consider(p) > 4)
      for (float k = 0.1f; k < 1.0f; k += 0.15f) {
        BotPlan q = p;
        q.tap1 = swipeDelay + surfTime_ + k;
        consider(q);
        if (done()) return bestCost;
      }
  }
  return bestCost;
}

BotPlanner::Act BotPlanner::Decide() {
  chosen_ = {};
  if (flying_) return Act::None;
  BotPlan none;
  float c0 = Simulate(none).cost;
  if (c0 < 0.5f) return Act::None;
  BotPlan now, next;
  float cNow = Family(0, now);
  if (c0 <= cNow) return Act::None;
  // Waiting is judged by a press a few frames later, not the very next one: the last possible
  // moment leaves no room for the frames the input takes. (Only whether it is as good matters.)
  if (Family(waitLead, next, std::nextafter(cNow, std::numeric_limits<float>::infinity())) <= cNow)
    return Act::None;
  // Acting now is clean: act. Nothing clean now: wait when a later moment is better (for a
  // doomed run, when it lasts longer).
  if (cNow >= kSlow)
    for (float at = 2 * frame + 0.03f; at < horizon; at += 0.06f) {
      BotPlan later;
      if (Family(at, later, cNow) < cNow) return Act::None;
    }
  chosen_ = now;
  lastCost_ = cNow;
  if (now.surf) return Act::Surf;
  if (now.tap1 <= 0) return Act::Tap;
  if (now.drop <= 0) return Act::Drop;
  return Act::None;
}
