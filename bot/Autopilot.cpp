#include "bot/Autopilot.h"

#include <cmath>
#include <limits>

#include "core/DataManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PlatformEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "play/BoxSaveMe.h"
#include "play/DefaultButton.h"
#include "play/MiniShopItem.h"
#include "play/PagePlay.h"
#include "play/PlaceholderBox.h"
#include "run/ButtonClone.h"
#include "run/PlayerController.h"
#include "tutorial/PopupUnlockNewObject.h"

namespace {

unsigned GroundMask() {
  static unsigned mask = vp::LayerMask::GetMask({"Ground", "Ground-Force"});
  return mask;
}

// Frames a press may take to show in the monkey's state (the input's delay and a margin).
constexpr int kPendingFrames = 7;

bool Open(const vp::Handle<vp::GameObject>& h) {
  return h && h->activeInHierarchy();
}

bool PressObject(const vp::Handle<vp::GameObject>& go) {
  if (!Open(go)) return false;
  auto* b = go->GetComponent<vp::Button>();
  if (!b) return false;
  b->Press();
  return true;
}

// What a player does with each box: gives up at the revive offer (the bot plays no second life),
// reads on at a new ride, leaves the in-run shop, resumes from pause; a stand-in's one button.
bool PressButtonOf(const vp::Handle<vp::GameObject>& box) {
  if (!Open(box)) return false;
  if (auto* s = box->GetComponent<BoxSaveMe>()) return PressObject(s->btnExit);
  if (auto* u = box->GetComponent<PopupUnlockNewObject>())
    return u->continueArmed() && PressObject(u->btnContinue);
  if (auto* m = box->GetComponent<MiniShopItem>()) return PressObject(m->btnExit);
  if (auto* d = box->GetComponent<DefaultButton>()) return d->Press();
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
  f("edgeLead", edgeLead)("deathY", deathY)("tapFrames", tapFrames)("boxDelay", boxDelay)(
      "quitAtEnd", quitAtEnd)("stopPlayingAt", stopPlayingAt);
}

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

void Autopilot::Tap(bool hold) {
  if (holdLeft_ > 0 || holding_) return;
  pressPoint_ = TapPoint();
  vp::Input::InjectPointerDown(pressPoint_);
  if (hold) {
    holding_ = true;
    heldAirborne_ = false;
  } else {
    holdLeft_ = std::max(1, tapFrames);
  }
  ++taps_;
}

void Autopilot::Release() {
  if (!holding_) return;
  holding_ = false;
  vp::Input::InjectPointerUp(pressPoint_);
}

void Autopilot::Swipe(bool right) {
  if (holdLeft_ > 0 || holding_) return;
  PagePlay* page = PagePlay::Instance;
  if (page && !page->useTouch) {
    BUTTON_TYPE b = right ? BUTTON_TYPE::Power : BUTTON_TYPE::Down;
    if (!ButtonPoint(static_cast<int>(b), pressPoint_)) return;
    vp::Input::InjectPointerDown(pressPoint_);
  } else {
    // A quarter of the screen: well past the swipe threshold (15 % of the height).
    vp::Vec2 s = vp::Input::screenSize();
    pressPoint_ = {s.x * 0.35f, s.y * 0.6f};
    swipeBy_ = right ? vp::Vec2{s.x * 0.25f, 0} : vp::Vec2{0, -s.y * 0.25f};
    vp::Input::InjectPointerDown(pressPoint_);
    swipeMovePending_ = true;
  }
  holdLeft_ = std::max(2, tapFrames);
  vp::Trace::Event("bot", {{right ? "surf" : "drop", true}});
}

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
      if (!(vel.y > 0 && hit.normal.y < -0.6f) && hit.normal.y <= 0.6f) return false;
    }
    pos = next;
    vel = nv;
    if (pos.y < deathY) return false;
  }
  if (landing) *landing = pos;
  return true;
}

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
  double now = vp::Time::realtimeSinceStartup();
  bool endUp =
      Open(page->formCompleteLevel) || Open(page->formFailedLevel) || Open(page->formCompleteEndless);
  if (endUp) {
    if (endSeen_ < 0) {
      endSeen_ = now;
      vp::Trace::Event("bot", {{"end", true}});
    }
    // The process may end once the screen has banked the run (the stars take their time).
    // An input script still playing (clicks on the end screen) keeps the run going.
    auto* script = vp::Engine::Get().FindSystem<vp::InputScriptPlayer>();
    bool scriptDone = !script || !script->loaded() || script->done();
    if (quitAtEnd && now - endSeen_ >= boxDelay && page->EndScreenBanked() && scriptDone)
      vp::Engine::Get().RequestQuit();
    return;
  }
  const vp::Handle<vp::GameObject>* box = nullptr;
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
  if (box == &page->InfoMap) {
    boxSeen_ = -1;
    if (page->BtnStartGame)
      if (auto* b = page->BtnStartGame->GetComponent<vp::Button>()) b->Press();
    return;
  }
  // A box whose button is not ready yet (a pop-up arms its button after a second) is tried again.
  if (PressButtonOf(*box)) boxSeen_ = -1;
}

bool Autopilot::DropOffPlank() {
  PlayerController* pc = PlayerController::Instance;
  if (!pc->isGrounded() || pc->playerStates == PlayerStates::Down) return false;
  vp::Vec2 foot = pc->transform().position() + pc->groundCheck;
  vp::RaycastHit2D under = vp::Physics2D::Raycast({foot.x, foot.y + 0.2f}, {0, -1}, 0.6f, GroundMask());
  if (!under || !under.collider->gameObject()->GetComponent<vp::PlatformEffector2D>()) return false;
  float vx = std::max(pc->MoveSpeedX(), 0.1f);
  float edge = EdgeAhead(foot, vx * 0.5f + 1);
  if (!std::isfinite(edge) || edge - foot.x > vx * edgeLead + 0.3f) return false;
  float g = vp::Physics2D::gravity().y;
  vp::Vec2 land;
  vp::Vec2 below{edge, under.point.y - 0.7f};
  if (!WouldLand(below, {vx, 0}, g, 3, &land) || land.y >= under.point.y - 0.5f) return false;
  BotPlan drop;
  drop.drop = 0;
  return !planner_.Simulate(drop).dead;
}

float Autopilot::CruiseHeight(float lookSeconds, float preferred) const {
  PlayerController* pc = PlayerController::Instance;
  float x = pc->transform().position().x;
  float vx = std::max(pc->MoveSpeedX(), 1.0f);
  float top = -100;
  for (const BotHazard& h : world_.hazards) {
    if (!h.lethal) continue;
    for (float t = 0; t <= lookSeconds; t += 0.1f) {
      BotBox b = h.At(t);
      float mx = x + vx * t;
      if (b.x1 + 0.5f < mx + world_.body.x0 || b.x0 - 0.5f > mx + world_.body.x1) continue;
      top = std::max(top, b.y1);
    }
  }
  // Ground ahead: stay over its highest point.
  for (float d = 0; d <= vx * lookSeconds; d += 0.5f) {
    vp::RaycastHit2D hit = vp::Physics2D::Raycast({x + d, 12}, {0, -1}, 30, GroundMask());
    if (hit) top = std::max(top, hit.point.y);
  }
  return std::max(preferred, top + 0.6f - world_.body.y0);
}

void Autopilot::FlyJetpack() {
  PlayerController* pc = PlayerController::Instance;
  vp::Rigidbody2D* body = pc->rigid.Get();
  if (!body) return;
  if (rideSince_ < 0) rideSince_ = vp::Time::time();
  float left = pc->jetpackTime - (vp::Time::time() - rideSince_);
  float y = pc->transform().position().y;
  float vy = body->velocity().y;
  float target = CruiseHeight(1.5f, 4.5f);
  // Near its end, come down where the ground below is safe to land on.
  if (left < 1.2f) {
    BotPlan none;
    planner_.Setup(*pc, world_, deathY);
    if (!planner_.Simulate(none).dead) target = -10;
  }
  bool climb = y + std::max(vy, 0.0f) * 0.25f < target;
  if (climb && !holding_) Tap(true);
  if (!climb && holding_) Release();
}

void Autopilot::SteerCarpet() {
  PlayerController* pc = PlayerController::Instance;
  PagePlay* page = PagePlay::Instance;
  vp::Rigidbody2D* body = pc->rigid.Get();
  if (!body) return;
  if (rideSince_ < 0) rideSince_ = vp::Time::time();
  float left = pc->flyingTime - (vp::Time::time() - rideSince_);
  float y = pc->transform().position().y;
  float target = CruiseHeight(1.5f, left < 1.0f ? 1.0f : 4.0f);
  if (page && page->useTouch) {
    // Drag: the carpet heads for the finger's height.
    vp::Camera* cam = vp::Camera::main();
    if (!cam) return;
    vp::Vec2 screen = cam->WorldToScreenPoint({pc->transform().position().x, target});
    if (!holding_) {
      // Down away from where the finger goes, so the first move already counts as a drag.
      pressPoint_ = {screen.x - 120, screen.y};
      vp::Input::InjectPointerDown(pressPoint_);
      holding_ = true;
      heldAirborne_ = true;
      return;
    }
    // Alternate by a pixel so every frame is a move.
    screen.x += (vp::Time::frameCount() % 2) ? 1.0f : -1.0f;
    pressPoint_ = screen;
    vp::Input::InjectPointerMove(pressPoint_);
    return;
  }
  int want = y < target - 0.25f ? 1 : (y > target + 0.25f ? -1 : 0);
  if (want == steer_) return;
  if (holding_) Release();
  steer_ = 0;
  if (want == 0) return;
  vp::Vec2 at;
  if (!ButtonPoint(static_cast<int>(want > 0 ? BUTTON_TYPE::Up : BUTTON_TYPE::Down), at)) return;
  pressPoint_ = at;
  vp::Input::InjectPointerDown(pressPoint_);
  holding_ = true;
  heldAirborne_ = true;
  steer_ = want;
}

void Autopilot::Drive() {
  PlayerController* pc = PlayerController::Instance;
  PagePlay* page = PagePlay::Instance;
  if (!pc || !page || page->phase() != RunPhase::Running || stopped()) {
    Release();
    return;
  }
  if (pc->playerStates == PlayerStates::Dead) {
    Release();
    return;
  }
  vp::Rigidbody2D* body = pc->rigid.Get();
  if (!body) return;
  world_.Gather(*pc);
  bool flyingRide = pc->usingFlyingCarpet || pc->usingJetpack;
  if (!flyingRide) {
    rideSince_ = -1;
    if (steer_ != 0 || (holding_ && heldAirborne_ && pc->isGrounded())) {
      steer_ = 0;
      Release();
    }
  }
  if (pc->usingFlyingCarpet) {
    SteerCarpet();
    return;
  }
  if (pc->usingJetpack) {
    FlyJetpack();
    return;
  }
  if (pc->playerStates == PlayerStates::Surf || holdLeft_ > 0) return;
  if (holding_) {
    // A glide is held until the monkey is down again.
    if (!pc->isGrounded()) heldAirborne_ = true;
    // A bounce out of the glide keeps the glide's light gravity while the press lasts: let go.
    if (pc->playerStates == PlayerStates::Parachute) glided_ = true;
    bool bounced = glided_ && pc->playerStates != PlayerStates::Parachute;
    if ((heldAirborne_ && pc->isGrounded()) || bounced || !pc->usingParachute) {
      glided_ = false;
      Release();
    }
    return;
  }
  // A press already made acts a few frames later: plan again only once it has.
  if (pendingFrames_ > 0) {
    --pendingFrames_;
    bool acted = pc->jumpCount != pendingJumps_ || pc->playerStates != pendingState_ ||
                 body->velocity().y > pendingVy_ + 3;
    if (!acted) return;
    pendingFrames_ = 0;
  }
  planner_.Setup(*pc, world_, deathY);
  if (DropOffPlank()) {
    Swipe(false);
    return;
  }
  BotPlanner::Act act = planner_.Decide();
  if (act != BotPlanner::Act::None) {
    const BotPlan& plan = planner_.chosen();
    vp::Trace::Event("bot", {{"act", act == BotPlanner::Act::Tap    ? "tap"
                                     : act == BotPlanner::Act::Drop ? "drop"
                                                                    : "surf"},
                             {"x", pc->transform().position().x},
                             {"y", pc->transform().position().y},
                             {"then", std::isfinite(plan.tap2) ? plan.tap2 : -1.0f},
                             {"cost", planner_.lastCost()}});
  }
  if (act != BotPlanner::Act::None) {
    pendingFrames_ = kPendingFrames;
    pendingJumps_ = pc->jumpCount;
    pendingState_ = pc->playerStates;
    pendingVy_ = body->velocity().y;
  }
  switch (act) {
    case BotPlanner::Act::Tap:
      Tap(planner_.chosen().glide);
      break;
    case BotPlanner::Act::Drop:
      Swipe(false);
      break;
    case BotPlanner::Act::Surf:
      Swipe(true);
      break;
    case BotPlanner::Act::None:
      break;
  }
}

void Autopilot::Update() {
  if (swipeMovePending_) {
    pressPoint_ = pressPoint_ + swipeBy_;
    vp::Input::InjectPointerMove(pressPoint_);
    swipeMovePending_ = false;
  }
  if (holdLeft_ > 0 && --holdLeft_ == 0) vp::Input::InjectPointerUp(pressPoint_);
  if (HandleTutorial()) return;
  HandleBoxes();
  Drive();
}

bool Autopilot::HandleTutorial() {
  double now = vp::Time::realtimeSinceStartup();
  BotTutorial::Decision d = tutorial_.Step(now);
  if (!d.tutorial) return false;
  PagePlay* page = PagePlay::Instance;
  if (page && BotTutorial::Finished(*page)) {
    // As at an end screen: the process may end once an input script has played out.
    auto* script = vp::Engine::Get().FindSystem<vp::InputScriptPlayer>();
    bool scriptDone = !script || !script->loaded() || script->done();
    // Counted from when the script has played out, so its last click takes effect first.
    if (endSeen_ < 0 || !scriptDone) endSeen_ = now;
    if (quitAtEnd && now - endSeen_ >= boxDelay) vp::Engine::Get().RequestQuit();
    return true;
  }
  switch (d.act) {
    case BotTutorial::Act::Tap:
      Tap();
      break;
    case BotTutorial::Act::SwipeDown:
      Swipe(false);
      break;
    case BotTutorial::Act::SwipeRight:
      Swipe(true);
      break;
    case BotTutorial::Act::None:
      break;
  }
  // The tutorial's level asks for every move it needs: the bot plans nothing of its own there.
  return true;
}

bool Autopilot::stopped() const {
  return stopPlayingAt >= 0 && vp::Engine::Get().time().unscaledTime >= stopPlayingAt;
}
