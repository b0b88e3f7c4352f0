/*
 * Takes a snapshot of the run around the monkey and lets each hazard in it foretell its own box.
 * Gather rebuilds the lists on every call, except the dead areas, and measures the body and the
 * protection timers first, because the obstacle and enemy passes turn the time left into each
 * hazard's harmlessUntil. Speeds and rests are found by comparing two looks, so rocks_ and seen_
 * keep their entries from one Gather to the next. BotHazard::At then works from the stored fields
 * alone, with t in seconds after the snapshot.
 */
#include "bot/BotWorld.h"

#include <algorithm>
#include <cmath>

#include "core/Modules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PlatformEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "run/PlayerController.h"
#include "world/Enemy.h"
#include "world/Obstacle.h"
#include "world/Sparepart.h"
#include "world/enemies/EnemyKind.h"

namespace {

// How far behind the monkey chasers are looked for, and how far ahead anything is.
constexpr float kBehind = 10;
constexpr float kAheadSeconds = 3;
constexpr float kAheadExtra = 10;
// The spider's drop is a tween of 0.75 to 1.25 s (in-out sine: peak speed pi/2 times the
// mean) with at least 0.5 s of rest at either end.
constexpr float kSpiderFastest = 0.75f;
constexpr float kSpiderRest = 0.5f;
constexpr float kShortShield = 1.4f;  // 1.5 s less a margin
// Seconds far beyond any look ahead, so a hazard harmless until then stays harmless throughout.
constexpr float kLong = 1e6f;
constexpr float kSpiderEndRest = 0.9f;  // after a full drop or climb (1 s, less a margin)
// The mole's hit box leaves the ground for its upper place this long after it wakes.
constexpr float kMoleRiseFrom = 0.7f, kMoleRiseTo = 1.0f, kMoleRise = 1.5f;

bool Usable(const vp::Collider2D* c) {
  return c && c->enabled() && c->gameObject()->activeInHierarchy() && c->hasShapes();
}

BotBox BoxOf(const vp::Collider2D& c) {
  vp::Rect r = c.bounds();
  return {r.x, r.y, r.x + r.w, r.y + r.h};
}

// The union of the usable colliders of `go` and its children; false when there is none.
bool UnionBox(const vp::GameObject& go, BotBox& out, bool solidOnly = false) {
  bool any = false;
  for (vp::Collider2D* c : go.GetComponentsInChildren<vp::Collider2D>()) {
    if (!Usable(c) || (solidOnly && c->isTrigger())) continue;
    BotBox b = BoxOf(*c);
    if (!any) {
      out = b;
      any = true;
    } else {
      out = {std::min(out.x0, b.x0), std::min(out.y0, b.y0), std::max(out.x1, b.x1), std::max(out.y1, b.y1)};
    }
  }
  return any;
}

vp::GameObject* ChildOf(const vp::GameObject& go, int i) {
  const auto& kids = go.transform().children();
  return i < static_cast<int>(kids.size()) ? kids[static_cast<size_t>(i)]->gameObject() : nullptr;
}

// Seconds until the monkey (moving at vx) is within `distance` of x, from the left.
float WakeIn(float monkeyX, float vx, float x, float distance) {
  // The floor on vx avoids dividing by zero for a halted monkey. Example: monkey at 0, x 20,
  // distance 8 and vx 6 leave a gap of 12, so 2 s.
  float gap = x - distance - monkeyX;
  return gap <= 0 ? 0 : gap / std::max(vx, 0.5f);
}

}  // namespace

// Gives the box to test at time t. For the spider and the mole it is stretched over the places
// they may be in, since their exact timing is not known; the other motions give one position.
BotBox BotHazard::At(float t) const {
  switch (motion) {
    case Motion::Still:
      return box;
    case Motion::Linear: {
      float m = std::max(0.0f, t - wakeAt);
      return box.Moved(vel.x * m, vel.y * m);
    }
    case Motion::Ballistic: {
      float m = std::max(0.0f, t - wakeAt);
      // Constant acceleration from the moment of waking: vel.y 10, gravity -20 and m 0.5 give 5 -
      // 2.5 = 2.5 up.
      return box.Moved(vel.x * m, vel.y * m + 0.5f * gravity * m * m);
    }
    case Motion::Chaser: {
      // Once past the monkey a gorilla runs faster.
      float gap = (box.x0 + box.x1) / 2 - monkeyX0;
      float closing = vel.x - monkeyVx;
      // A chaser 4 behind that closes at 1 per second passes after 4 s, and only then does
      // boostAhead add to its speed. One that does not close gets a time too far off to matter;
      // one already level or ahead has the boost from the start.
      float passAt = gap >= 0 ? 0 : (closing > 0 ? -gap / closing : 1e9f);
      float dx = vel.x * t + boostAhead * std::max(0.0f, t - passAt);
      return box.Moved(dx, 0);
    }
    case Motion::Spider: {
      // Offsets for the bottom and the top edge, both counted from where the spider is now. They
      // only widen the box, and the range ends clip them.
      float lo = 0, hi = 0;
      if (direction < 0) {
        lo = std::max(rangeLo, -speedMax * t);
        // At the bottom it rests before it may climb again.
        float back = t - (-rangeLo / speedMax) - kSpiderEndRest;
        // The way back is also counted from the present height, not from the far end, so the box
        // errs on the large side. With rangeLo -3 and speedMax 6 the bottom is reached at 0.5 s
        // and the top edge starts to grow at 1.4 s.
        if (back > 0) hi = std::min(rangeHi, speedMax * back);
      } else if (direction > 0) {
        hi = std::min(rangeHi, speedMax * t);
        float back = t - (rangeHi / speedMax) - kSpiderEndRest;
        if (back > 0) lo = std::max(rangeLo, -speedMax * back);
      } else if (t > restLeft) {
        // At rest the next direction is unknown, so the box grows both ways. With restLeft 0.2 and
        // speedMax 4 the reach at t 0.7 is 2.
        float reach = speedMax * (t - restLeft);
        lo = std::max(rangeLo, -reach);
        hi = std::min(rangeHi, reach);
      }
      BotBox b = box;
      b.y0 += lo;
      b.y1 += hi;
      return b;
    }
    case Motion::Mole: {
      float m = t - restLeft;
      if (m <= 0) return box;
      // The top edge rises first while the bottom stays, so the box covers the whole climb. With
      // rangeHi 1.5 and speedMax 5 the climb takes 0.3 s, and the bottom follows once m is past
      // 0.4.
      float rise = std::min(rangeHi, speedMax * m);
      BotBox b = box;
      b.y1 += rise;
      // Once surely up, the ground level is free again.
      if (m > rangeHi / speedMax + 0.1f) b.y0 += rangeHi;
      return b;
    }
  }
  return box;
}

void BotWorld::Gather(const PlayerController& p) {
  now = vp::Time::time();
  hazards.clear();
  grounds.clear();
  vines.clear();
  vineSpeedX = p.speedXVines;
  vineSpeedY = p.speedYVines;
  chaserNear = false;
  groundMask = p.whatIsGround.value;
  int obstacleLayer = vp::Layers::NameToLayer("Obstacle");
  // A negative index means there is no such layer, and it must not be used as a shift count.
  if (obstacleLayer >= 0) groundMask |= 1u << obstacleLayer;
  MeasureBody(p);
  TrackProtection(p);
  float x = p.transform().position().x;
  float vx = std::max(p.MoveSpeedX(), 1.0f);
  // The window grows with speed: at 8 units per second it ends 8 * 3 + 10 = 34 ahead of the
  // monkey.
  float xMax = x + vx * kAheadSeconds + kAheadExtra;
  GatherObstacles(p, x - kBehind, xMax);
  GatherEnemies(p, x - kBehind, xMax);
  // Dead areas are searched for about once a second and kept in between. The second test catches a
  // game clock that has started again from a lower value.
  if (now - deadAreasAt_ > 1 || now < deadAreasAt_) GatherDeadAreas();
}

void BotWorld::TrackProtection(const PlayerController& p) {
  // `at` holds when the state began, or -1 while it is off. The result is how long the state has
  // been seen on, so it starts at 0 on the first look.
  auto since = [&](bool on, float& at) {
    if (!on)
      at = -1;
    else if (at < 0)
      at = now;
    return on ? now - at : 0.0f;
  };
  // A shield lasts at least 1.5 s (the one after a ride, a surf or a revival); pick-ups and
  // buttons give longer ones, which the bot does not count on.
  float shieldFor = since(p.usingProtect, shieldSince_);
  // Seen on for 0.4 s, a shield still counts for 1.0 s; after 1.4 s it counts for nothing even if
  // the flag is still set.
  shieldLeft_ = p.usingProtect ? std::max(0.0f, kShortShield - shieldFor) : 0.0f;
  float surfFor = since(p.playerStates == PlayerStates::Surf, surfSince_);
  // What is left of the surf plus the shield that follows it: with timeSuft 1 and 0.3 s gone, 0.7
  // + 1.4 = 2.1 s.
  surfLeft_ =
      p.playerStates == PlayerStates::Surf ? std::max(0.0f, p.timeSuft - surfFor) + kShortShield : 0.0f;
  bool heavy = p.usingRhino || p.usingBoar;
  float heavyFor = since(heavy, heavySince_);
  float heavyTime = p.usingRhino ? p.rhinoTime : p.boarTime;
  // Both heavy rides share one start time, and the shield after the ride is added as for the surf.
  heavyLeft_ = heavy ? std::max(0.0f, heavyTime - heavyFor) + kShortShield : 0.0f;
}

void BotWorld::MeasureBody(const PlayerController& p) {
  vp::Vec2 at = p.transform().position();
  // Used only when no usable collider is found; the first one found replaces it rather than
  // growing it.
  BotBox b{-0.3f, 0.0f, 0.3f, 1.3f};
  bool any = false;
  auto add = [&](const vp::GameObject& go) {
    for (vp::Collider2D* c : go.GetComponents<vp::Collider2D>()) {
      if (!Usable(c)) continue;
      // Stored relative to the monkey's position, so the planner can move the box to any predicted
      // point.
      BotBox r = BoxOf(*c).Moved(-at.x, -at.y);
      if (!any) {
        b = r;
        any = true;
      } else {
        b = {std::min(b.x0, r.x0), std::min(b.y0, r.y0), std::max(b.x1, r.x1), std::max(b.y1, r.y1)};
      }
    }
  };
  add(*p.gameObject());
  // GetComponents looks at one object only, so the active rides have to be added by hand for the
  // body to include them.
  for (const vp::Handle<vp::GameObject>* ride : {&p.skateboard, &p.flyingCarpet, &p.Rhino, &p.Boar, &p.Pogo})
    if (vp::GameObject* g = ride->Get(); g && g->activeInHierarchy()) add(*g);
  body = b;
}

void BotWorld::GatherDeadAreas() {
  deadAreasAt_ = now;
  deadAreas.clear();
  for (vp::BoxCollider2D* c : vp::Engine::Get().FindObjectsOfType<vp::BoxCollider2D>())
    if (Usable(c) && c->isTrigger() && c->gameObject()->CompareTag("Dead")) deadAreas.push_back(BoxOf(*c));
}

void BotWorld::GatherObstacles(const PlayerController& p, float xMin, float xMax) {
  const float surf = surfLeft_, shield = shieldLeft_, heavy = heavyLeft_;
  // The longest of the three protections, for obstacles that each of them gets through.
  const float smashAll = std::max({surf, shield, heavy});
  for (Obstacle* o : vp::Engine::Get().FindObjectsOfType<Obstacle>()) {
    vp::GameObject& go = *o->gameObject();
    BotBox box;
    if (!UnionBox(go, box)) continue;
    if (box.x1 < xMin || box.x0 > xMax) continue;
    // This replaces the whole entry of each solid collider, so flags set earlier are lost. The
    // one-way pass therefore has to run after this loop.
    auto markGround = [&](BotGround g) {
      for (vp::Collider2D* c : go.GetComponentsInChildren<vp::Collider2D>())
        if (Usable(c) && !c->isTrigger()) grounds[c] = g;
    };
    BotHazard h;
    h.box = box;
    h.id = o;
    switch (o->obstacleType) {
      case ObstacleType::Rock:
      case ObstacleType::StoneColumn: {
        h.harmlessUntil = std::max(smashAll, p.usingSkateboard && p.counterWObstacle > 0 ? kLong : 0.0f);
        // A rock that moved since the last look (the bird's) goes on at the speed it had.
        vp::Vec2 at{box.x0, box.y0};
        // The speed is the shift of the box corner between two looks: 0.1 in 0.02 s is 5 units per
        // second. Looks 0.2 s or more apart are not compared, and a speed of 0.05 or less counts
        // as standing still.
        Carried& last = rocks_[o];
        float dt = now - last.t;
        if (last.t >= 0 && dt > 0 && dt < 0.2f) {
          vp::Vec2 v = (at - last.at) / dt;
          if (std::fabs(v.x) + std::fabs(v.y) > 0.05f) {
            h.motion = BotHazard::Motion::Linear;
            h.vel = v;
          }
        }
        last = {at, now};
        // The same colliders are hazard and ground, so both sides have to agree that the rock
        // gives way. The ignore flag carries no time, unlike harmlessUntil: it holds for the whole
        // snapshot.
        if (h.harmlessUntil > 0) markGround({.ignore = true});
        hazards.push_back(h);
        break;
      }
      case ObstacleType::Cliff:
        // A cliff is not listed as a hazard; it matters only through its solid colliders.
        if (smashAll > 0) markGround({.ignore = true});
        break;
      case ObstacleType::Fire:
      case ObstacleType::Trap:
      case ObstacleType::TreeMonster:
        h.harmlessUntil = smashAll;
        hazards.push_back(h);
        break;
      case ObstacleType::Door:
        // Only a heavy ride gets through a door; shield and surf time do not count here.
        h.harmlessUntil = heavy;
        hazards.push_back(h);
        break;
      case ObstacleType::WoodBox:
      case ObstacleType::Bush:
      case ObstacleType::Spiderweb:
        // cutRate is added to the running speed, so only a negative one slows the monkey.
        // Obstacles already triggered are left out.
        if (o->wasEnable() || o->cutRate >= 0) continue;
        h.harmlessUntil = std::max(shield, surf);
        h.lethal = false;
        h.slow = o->cutRate;
        h.slowTime = o->inTime;
        hazards.push_back(h);
        break;
      case ObstacleType::River: {
        BotGround g;
        g.river = true;
        markGround(g);
        break;
      }
      case ObstacleType::BridgeCollapsed: {
        BotGround g;
        g.bridge = true;
        // A bridge already triggered is marked as no longer there to stand on.
        g.ignore = o->wasEnable();
        markGround(g);
        break;
      }
      case ObstacleType::Vines:
        // The vine held in lastVines is left out, so the forecast does not swing on that one
        // again.
        if (!o->wasEnable() && p.lastVines.Get() != o->GetComponent<vp::Rigidbody2D>()) vines.push_back(box);
        break;
      case ObstacleType::Springs:
      case ObstacleType::JumpPad: {
        BotGround g;
        if (!o->wasEnable()) {
          // For springs, pads and turtles cutRate is the upward speed of the bounce, not a change
          // of running speed. A used spring is still marked, but with the default entry and thus
          // without these bounce values.
          g.bounce = o->cutRate;
          g.downBounce = 1.3f;
          g.bounceHighOnly = true;
          g.originY = o->transform().position().y;
        }
        markGround(g);
        break;
      }
      case ObstacleType::Turtle: {
        BotGround g;
        g.bounce = o->cutRate;
        g.downBounce = 1.1f;
        markGround(g);
        break;
      }
      default:
        break;
    }
  }
  // One-way planks land from above only.
  for (vp::PlatformEffector2D* e : vp::Engine::Get().FindObjectsOfType<vp::PlatformEffector2D>())
    for (vp::Collider2D* c : e->gameObject()->GetComponents<vp::Collider2D>())
      if (Usable(c) && c->usedByEffector()) {
        BotBox b = BoxOf(*c);
        if (b.x1 < xMin || b.x0 > xMax) continue;
        // Sets one flag and keeps the rest of the entry; a collider not yet listed gets a default
        // entry.
        grounds[c].oneWay = true;
      }
}

void BotWorld::GatherEnemies(const PlayerController& p, float xMin, float xMax) {
  const float smash = std::max(surfLeft_, shieldLeft_);
  const float heavy = heavyLeft_;
  float mx = p.transform().position().x;
  float vx = std::max(p.MoveSpeedX(), 1.0f);
  for (Enemy* e : vp::Engine::Get().FindObjectsOfType<Enemy>()) {
    // An enemy with wasEnable set is done with, except a wave, which stays a threat.
    if (e->wasEnable && e->enemyType != EnemyType::Wave) continue;
    vp::GameObject& go = *e->gameObject();
    BotHazard h;
    h.id = e;
    vp::Rigidbody2D* rb = go.GetComponent<vp::Rigidbody2D>();
    const EnemyKind& kind = EnemyKind::For(e->enemyType);
    switch (kind.Danger()) {
      case EnemyDanger::Hanging: {
        vp::GameObject* body = ChildOf(go, 0);
        if (!body || !UnionBox(*body, h.box)) continue;
        // The memory is updated before the range test at the end of the loop, so a spider's rhythm
        // is already known when it comes into the window.
        Seen& s = seen_[e];
        float y = body->transform().localPosition().y;
        float dt = now - s.t;
        // After a first look or a gap of half a second or more no speed can be measured, so the
        // spider is taken to have just begun a rest.
        if (dt > 0 && dt < 0.5f) {
          float v = (y - s.y) / dt;
          int dir = std::fabs(v) > 0.05f ? (v > 0 ? 1 : -1) : 0;
          if (dir == 0 && s.direction != 0) s.restingSince = now;
          s.direction = dir;
        } else {
          s.direction = 0;
          s.restingSince = now;
        }
        s.y = y;
        s.t = now;
        float depth = std::fabs(e->speedRun);
        h.motion = BotHazard::Motion::Spider;
        // Local height 0 is the anchor and -depth the bottom. With depth 4 and y -1 it can still
        // go 3 down and 1 up.
        h.rangeLo = -depth - y;  // down to the bottom of its drop
        h.rangeHi = -y;          // up to its anchor
        h.direction = s.direction;
        // A spider that has not woken yet starts down half a second after it does.
        float rest = e->isEnabled
                         ? kSpiderRest - (now - s.restingSince)
                         : WakeIn(mx, vx, go.transform().position().x, e->activeDistance) + kSpiderRest;
        // A rest that has outlasted the minimum gives 0: the spider may move at once.
        h.restLeft = std::max(0.0f, rest);
        // The fastest drop at its peak: a depth of 4 gives 4 * 1.5708 / 0.75, about 8.4 units per
        // second.
        h.speedMax = depth * 1.5708f / kSpiderFastest;
        h.harmlessUntil = smash;
        break;
      }
      case EnemyDanger::Burrowing: {
        vp::GameObject* hit = ChildOf(go, 1);
        if (!hit || !hit->activeInHierarchy() || !UnionBox(*hit, h.box)) continue;
        Seen& s = seen_[e];
        float local = hit->transform().localPosition().y;
        if (!e->isEnabled) {
          // Under ground until it wakes; then at ground level, later up high.
          float wake = WakeIn(mx, vx, go.transform().position().x, e->activeDistance);
          // Takes the hit box's own offset out, which puts it at ground level: a local height of
          // -1.5 moves it up by 1.5.
          h.box = h.box.Moved(0, -local);
          h.motion = BotHazard::Motion::Mole;
          h.restLeft = wake + kMoleRiseFrom;
        } else {
          // The first look that finds the mole awake stands for its waking time, and the wait
          // before the rise counts down from there.
          if (s.wokeAt < 0) s.wokeAt = now;
          if (local >= kMoleRise - 0.05f) {
            h.motion = BotHazard::Motion::Still;
          } else {
            h.motion = BotHazard::Motion::Mole;
            h.restLeft = std::max(0.0f, s.wokeAt + kMoleRiseFrom - now);
          }
        }
        h.rangeLo = 0;
        // Only the climb still to come: at local height 0.5, 1.0 is left. A sleeping mole has all
        // of it ahead, since its box was moved to the ground.
        h.rangeHi = kMoleRise - std::max(0.0f, e->isEnabled ? local : 0.0f);
        h.speedMax = kMoleRise / (kMoleRiseTo - kMoleRiseFrom);
        h.direction = 0;
        h.harmlessUntil = smash;
        break;
      }
      case EnemyDanger::Charging: {
        if (!UnionBox(go, h.box)) continue;
        h.motion = BotHazard::Motion::Linear;
        h.vel = {e->speedRun, 0};
        h.wakeAt = e->isEnabled ? 0 : WakeIn(mx, vx, go.transform().position().x, e->activeDistance);
        // Not running and no longer checking for the monkey means its charge is over, so it is
        // dropped from the list.
        if (!e->isEnabled && !e->isCheckingValue()) continue;  // finished
        h.harmlessUntil = kind.HeavyRidesSmash() ? std::max(smash, heavy) : smash;
        break;
      }
      case EnemyDanger::Leaping: {
        if (!UnionBox(go, h.box)) continue;
        h.motion = BotHazard::Motion::Ballistic;
        h.gravity = vp::Physics2D::gravity().y * (rb ? rb->gravityScale() : 1.0f);
        // In the air the body's real velocity is used. Before the leap the speed is foretold as
        // impulse over mass, (0, 20) with mass 2 giving 10 up, and the flight starts once the
        // monkey is near enough.
        if (e->isFishActiveValue()) {
          h.vel = rb ? rb->velocity() : vp::Vec2{};
        } else {
          float mass = rb && rb->mass() > 0 ? rb->mass() : 1.0f;
          h.vel = e->vectorJump / mass;
          h.wakeAt = WakeIn(mx, vx, go.transform().position().x, e->activeDistance);
        }
        h.harmlessUntil = smash;
        break;
      }
      case EnemyDanger::Chasing: {
        if (!e->isEnabled || !UnionBox(go, h.box)) continue;
        h.motion = BotHazard::Motion::Chaser;
        // One unit per second faster than runSpeed, so it gains slowly from behind; boostAhead
        // makes it 3 faster once it is past the monkey.
        h.vel = {p.runSpeed + 1, 0};
        h.boostAhead = 3;
        h.chaser = true;
        h.harmlessUntil = smash;
        break;
      }
      case EnemyDanger::Wave: {
        if (!UnionBox(go, h.box)) continue;
        h.motion = BotHazard::Motion::Chaser;
        // A wave not yet enabled is kept as a standing hazard with speed 0.
        h.vel = {e->isEnabled ? p.runSpeed + e->speedAddValue() : 0.0f, 0};
        h.chaser = true;
        h.harmlessUntil = smash;
        break;
      }
      case EnemyDanger::None:
        continue;
    }
    // This test has to wait until the switch has filled in the box. It looks at the present box
    // only, not at where the motion will lead.
    if (h.box.x1 < xMin || h.box.x0 > xMax) continue;
    h.monkeyX0 = mx;
    h.monkeyVx = vx;
    // Near means from 8 behind to 1 ahead: for a monkey at 100, a right edge beyond 92 and a left
    // edge before 101. The planner then charges far more for each slowdown.
    if (h.chaser && h.box.x1 > mx - 8 && h.box.x0 < mx + 1) chaserNear = true;
    hazards.push_back(h);
  }
}
