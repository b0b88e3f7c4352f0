/*
 * Plays a run through injected pointer input, so its taps and swipes take the same route as a
 * player's. On each Update it finishes the gesture in progress, deals with open boxes, then looks
 * at the ground ahead and may start a new gesture. holdLeft_ ties these together: while it is
 * above 0 the pointer is down and no other gesture may start. Decisions come from raycasts and a
 * small simulation of the monkey's flight.
 */
#include "run/Autopilot.h"

#include <cmath>
#include <limits>

#include "core/DataManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PlatformEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "play/PagePlay.h"
#include "play/PlaceholderBox.h"
#include "run/ButtonClone.h"
#include "run/PlayerController.h"

namespace {

unsigned GroundMask() {
  static unsigned mask = vp::LayerMask::GetMask({"Ground", "Ground-Force"});
  return mask;
}

bool Open(const vp::Handle<vp::GameObject>& h) {
  return h && h->activeInHierarchy();
}

// A placeholder box is pressed through its own button, or by calling ButtonClick when that has no
// Button. Other boxes need a Button on the box object itself; without one the result is false and
// nothing is pressed.
bool PressButtonOf(const vp::Handle<vp::GameObject>& box) {
  if (!Open(box)) return false;
  if (auto* p = box->GetComponent<PlaceholderBox>()) {
    if (p->button)
      if (auto* b = p->button->GetComponent<vp::Button>()) {
        b->Press();
        return true;
      }
    p->ButtonClick();
    return true;
  }
  if (auto* b = box->GetComponent<vp::Button>()) {
    b->Press();
    return true;
  }
  return false;
}

}  // namespace

void Autopilot::Serialize(vp::Fields& f) {
  f("edgeLead", edgeLead)("wallLead", wallLead)("deathY", deathY)("tapFrames", tapFrames)(
      "boxDelay", boxDelay)("quitAtEnd", quitAtEnd);
}

// Gives the centre of the button's screen rectangle; out is untouched when the result is false.
bool Autopilot::ButtonPoint(int type, vp::Vec2& out) const {
  for (ButtonClone* b : vp::Engine::Get().FindObjectsOfType<ButtonClone>())
    if (static_cast<int>(b->Type) == type)
      if (auto* rt = b->GetComponent<vp::RectTransform>()) {
        vp::Rect r = rt->screenRect();
        out = {r.x + r.w / 2, r.y + r.h / 2};
        return true;
      }
  return false;
}

vp::Vec2 Autopilot::TapPoint() const {
  // The button scheme jumps with its Up button; the touch scheme anywhere on the screen.
  PagePlay* page = PagePlay::Instance;
  vp::Vec2 p;
  if (page && !page->useTouch && ButtonPoint(static_cast<int>(BUTTON_TYPE::Up), p)) return p;
  vp::Vec2 s = vp::Input::screenSize();
  return {s.x * 0.5f, s.y * 0.45f};
}

void Autopilot::Tap() {
  if (holdLeft_ > 0) return;
  pressPoint_ = TapPoint();
  vp::Input::InjectPointerDown(pressPoint_);
  holdLeft_ = std::max(1, tapFrames);
  ++taps_;
}

void Autopilot::Swipe(bool right) {
  if (holdLeft_ > 0) return;
  PagePlay* page = PagePlay::Instance;
  if (page && !page->useTouch) {
    BUTTON_TYPE b = right ? BUTTON_TYPE::Power : BUTTON_TYPE::Down;
    // Returns before holdLeft_ is set, so a missing button leaves the pointer free for the next
    // try.
    if (!ButtonPoint(static_cast<int>(b), pressPoint_)) return;
    vp::Input::InjectPointerDown(pressPoint_);
  } else {
    // A quarter of the screen: well past the swipe threshold (15 % of the height).
    vp::Vec2 s = vp::Input::screenSize();
    pressPoint_ = {s.x * 0.35f, s.y * 0.6f};
    // On a 1600 by 900 screen this moves 400 to the right for a surf or 225 down for a drop.
    swipeBy_ = right ? vp::Vec2{s.x * 0.25f, 0} : vp::Vec2{0, -s.y * 0.25f};
    vp::Input::InjectPointerDown(pressPoint_);
    swipeMovePending_ = true;
  }
  // At least two frames: the next Update sends the move and the one after it the release. With
  // one, both would fall in the same Update.
  holdLeft_ = std::max(2, tapFrames);
  vp::Trace::Event("bot", {{right ? "surf" : "drop", true}});
}

// Steps the flight 0.04 s at a time and checks each piece against the ground; g is signed,
// negative for down. Hitting a side or falling below deathY is a miss. Still being in the air
// after maxTime counts as a landing at the last position.
bool Autopilot::WouldLand(vp::Vec2 pos, vp::Vec2 vel, float g, float maxTime, vp::Vec2* landing) const {
  const float dt = 0.04f;
  for (float t = 0; t < maxTime; t += dt) {
    vp::Vec2 next{pos.x + vel.x * dt, pos.y + vel.y * dt + 0.5f * g * dt * dt};
    vp::Vec2 nv{vel.x, vel.y + g * dt};
    vp::RaycastHit2D hit = vp::Physics2D::Linecast(pos, next, GroundMask());
    if (hit && !hit.collider->isTrigger()) {
      // On top of something (normal up) is a landing; a side is a wall. Rising through the
      // underside of a one-way platform goes on.
      if (hit.normal.y > 0.6f && vel.y <= 0.5f) {
        if (landing) *landing = hit.point;
        return true;
      }
      // What passes on is a ceiling met while rising, or a top met while still rising faster than
      // 0.5.
      if (!(vel.y > 0 && hit.normal.y < -0.6f) && hit.normal.y <= 0.6f) return false;
    }
    pos = next;
    vel = nv;
    if (pos.y < deathY) return false;
  }
  if (landing) *landing = pos;
  return true;
}

// Returns a world x, not a distance, and infinity when no edge is in range. Each ray starts 4
// above the foot and reaches 1 below it, so a step down of 0.5 is still ground and one of 0.95 is
// an edge.
float Autopilot::EdgeAhead(vp::Vec2 foot, float maxDistance) const {
  // Probes come down from well above so a step up ahead counts as ground, not as a hole.
  for (float d = 0.25f; d <= maxDistance; d += 0.25f) {
    vp::RaycastHit2D hit = vp::Physics2D::Raycast({foot.x + d, foot.y + 4}, {0, -1}, 5, GroundMask());
    if (!hit || hit.point.y < foot.y - 0.9f) return foot.x + d;
  }
  return std::numeric_limits<float>::infinity();
}

void Autopilot::HandleBoxes() {
  PagePlay* page = PagePlay::Instance;
  if (!page) return;
  // Real time, because boxes may stop the game's clock and the delay would then never pass.
  double now = vp::Time::realtimeSinceStartup();
  bool endUp =
      Open(page->formCompleteLevel) || Open(page->formFailedLevel) || Open(page->formCompleteEndless);
  if (endUp) {
    if (endSeen_ < 0) {
      endSeen_ = now;
      vp::Trace::Event("bot", {{"end", true}});
    }
    if (quitAtEnd && now - endSeen_ >= boxDelay) vp::Engine::Get().RequestQuit();
    return;
  }
  const vp::Handle<vp::GameObject>* box = nullptr;
  // The order matters when several are open: the first in this list is the one pressed.
  for (auto* b : {&page->InfoMap, &page->boxSaveMe, &page->boxPause, &page->PopupSpin,
                  &page->popupUnlockNewObject, &page->Minishop})
    if (Open(*b)) {
      box = b;
      break;
    }
  if (!box) {
    boxSeen_ = -1;
    return;
  }
  if (boxSeen_ < 0) boxSeen_ = now;
  if (now - boxSeen_ < boxDelay) return;
  // Starting the wait again means a box that stays open is pressed once more after another
  // boxDelay.
  boxSeen_ = -1;
  if (box == &page->InfoMap) {
    if (page->BtnStartGame)
      if (auto* b = page->BtnStartGame->GetComponent<vp::Button>()) b->Press();
    return;
  }
  PressButtonOf(*box);
}

void Autopilot::Drive() {
  PlayerController* pc = PlayerController::Instance;
  PagePlay* page = PagePlay::Instance;
  if (!pc || !page || page->phase() != RunPhase::Running) return;
  if (pc->playerStates == PlayerStates::Dead || pc->playerStates == PlayerStates::Surf) return;
  vp::Rigidbody2D* body = pc->rigid.Get();
  if (!body || holdLeft_ > 0) return;
  vp::Vec2 vel = body->velocity();
  float g = vp::Physics2D::gravity().y * body->gravityScale();
  // The floor keeps the look-ahead distances and the simulated flight moving forward when the
  // monkey is almost standing still.
  float vx = std::max(pc->MoveSpeedX(), 0.1f);
  float jump = pc->jumpSpeed > 0 ? pc->jumpSpeed : 10;
  vp::Vec2 foot = pc->transform().position() + pc->groundCheck;

  if (pc->isGrounded() && pc->playerStates != PlayerStates::Jump) {
    // A wall: something solid in front at knee or head height.
    for (float h : {0.3f, 1.0f}) {
      vp::RaycastHit2D hit =
          vp::Physics2D::Raycast({foot.x, foot.y + h}, {1, 0}, vx * wallLead + 0.8f, GroundMask());
      if (hit && !hit.collider->isTrigger() && std::fabs(hit.normal.x) > 0.6f) {
        Tap();
        return;
      }
    }
    // Looks far enough for both a jump and a surf. At vx 8 with a surf of 20 for 0.5 s, the jump
    // needs 10.6 and the surf 10 + 4, so it probes 14 ahead.
    float edge = EdgeAhead(foot, std::max(vx * 1.2f + 1, pc->speedSuft * pc->timeSuft + vx * 0.5f));
    // An infinite edge passes as well, so a surf starts on open ground; a nearer edge is left to
    // the jump below.
    if (pc->canbeSuft && edge - foot.x > pc->speedSuft * pc->timeSuft + vx * 0.5f) {
      Swipe(true);
      return;
    }
    if (std::isfinite(edge) && edge - foot.x <= vx * 1.2f + 1) {
      // Jump at the last moment before the edge, or earlier when a jump now already lands on
      // the far side (fast runs would otherwise overshoot into the next gap).
      vp::Vec2 land;
      bool last = edge - foot.x <= vx * edgeLead + 0.3f;
      // Standing on a one-way platform over solid ground: drop through at its end instead.
      vp::RaycastHit2D under = vp::Physics2D::Raycast({foot.x, foot.y + 0.2f}, {0, -1}, 0.6f, GroundMask());
      if (under && under.collider->gameObject()->GetComponent<vp::PlatformEffector2D>()) {
        vp::Vec2 below{edge, under.point.y - 0.7f};
        // Simulates a fall from just under the platform's end. If that lands lower down, the
        // return skips the jump even before the last moment, so the monkey waits for the drop.
        if (WouldLand(below, {vx, 0}, g, 3, &land) && land.y < under.point.y - 0.5f) {
          if (last && pc->playerStates != PlayerStates::Down) Swipe(false);
          return;
        }
      }
      // The landing must be past the edge by 0.6; coming down on the near side would gain nothing.
      bool early = WouldLand(foot, {vx, jump}, g, 3, &land) && land.x > edge + 0.6f;
      if (last || early) Tap();
    }
    return;
  }
  // In the air with a jump left: tap as soon as a jump now lands, or at the last moment.
  if (pc->jumpCount > 1) return;
  // The current flight already lands, so the second jump is saved.
  if (WouldLand(foot, {vx, vel.y}, g)) return;
  // Looks a tenth of a second ahead in world height: at y 0.5 falling at 9 the foot would be at
  // -0.4, so it taps even without a landing in sight.
  bool lastChance = vel.y < 0 && foot.y + vel.y * 0.1f < -0.3f;
  if (WouldLand(foot, {vx, jump}, g) || lastChance) Tap();
}

void Autopilot::Update() {
  if (swipeMovePending_) {
    pressPoint_ = pressPoint_ + swipeBy_;
    vp::Input::InjectPointerMove(pressPoint_);
    swipeMovePending_ = false;
  }
  // Counted before Drive, so a press made there is first counted down in the next Update and lasts
  // at least until then.
  if (holdLeft_ > 0 && --holdLeft_ == 0) vp::Input::InjectPointerUp(pressPoint_);
  HandleBoxes();
  Drive();
}
