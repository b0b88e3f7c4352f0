#include "run/Autopilot.h"

#include <cmath>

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

vp::Vec2 Autopilot::TapPoint() const {
  // The button scheme jumps with its Up button; the touch scheme anywhere on the screen.
  PagePlay* page = PagePlay::Instance;
  if (page && !page->useTouch)
    for (ButtonClone* b : vp::Engine::Get().FindObjectsOfType<ButtonClone>())
      if (b->Type == BUTTON_TYPE::Up)
        if (auto* rt = b->GetComponent<vp::RectTransform>()) {
          vp::Rect r = rt->screenRect();
          return {r.x + r.w / 2, r.y + r.h / 2};
        }
  vp::Vec2 s = vp::Input::screenSize();
  return {s.x * 0.5f, s.y * 0.45f};
}

void Autopilot::Tap() {
  if (holdLeft_ > 0) return;
  vp::Input::InjectPointerDown(TapPoint());
  holdLeft_ = std::max(1, tapFrames);
  ++taps_;
}

bool Autopilot::WouldLand(vp::Vec2 pos, vp::Vec2 vel, float g, float maxTime) const {
  const float dt = 0.04f;
  for (float t = 0; t < maxTime; t += dt) {
    vp::Vec2 next{pos.x + vel.x * dt, pos.y + vel.y * dt + 0.5f * g * dt * dt};
    vp::Vec2 nv{vel.x, vel.y + g * dt};
    vp::RaycastHit2D hit = vp::Physics2D::Linecast(pos, next, GroundMask());
    if (hit && !hit.collider->isTrigger()) {
      // On top of something (normal up) is a landing; a side or an underside is not.
      if (hit.normal.y > 0.6f) return true;
      if (vel.y > 0 && hit.normal.y < -0.6f) {
        // A one-way platform from below lets the monkey through; a solid ceiling stops the rise.
        vel.y = 0;
        continue;
      }
      return false;
    }
    pos = next;
    vel = nv;
    if (pos.y < deathY) return false;
  }
  return true;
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
    if (quitAtEnd && now - endSeen_ >= boxDelay) vp::Engine::Get().RequestQuit();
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
  if (!body) return;
  vp::Vec2 pos = pc->transform().position();
  vp::Vec2 vel = body->velocity();
  float g = vp::Physics2D::gravity().y * body->gravityScale();
  float vx = std::max(pc->MoveSpeedX(), 0.1f);
  vp::Vec2 foot = pos + pc->groundCheck;
  bool grounded = pc->isGrounded();

  if (grounded && pc->playerStates != PlayerStates::Jump) {
    // Edge: no ground a little ahead of the feet.
    float ahead = vx * edgeLead + 0.3f;
    vp::Vec2 probe{foot.x + ahead, foot.y + 0.5f};
    bool groundAhead = static_cast<bool>(vp::Physics2D::Raycast(probe, {0, -1}, 1.5f, GroundMask()));
    // Wall: something solid in front at knee or head height.
    bool wall = false;
    for (float h : {0.3f, 1.0f}) {
      vp::RaycastHit2D hit =
          vp::Physics2D::Raycast({foot.x + 0.3f, foot.y + h}, {1, 0}, vx * wallLead + 0.5f, GroundMask());
      if (hit && !hit.collider->isTrigger() && std::fabs(hit.normal.x) > 0.6f) wall = true;
    }
    if (!groundAhead || wall) {
      Tap();
      lastJumpCount_ = 0;
    }
    return;
  }
  // In the air after one jump: go for the second jump once past the apex if the fall is lost.
  if (pc->jumpCount == 1 && vel.y <= 0.5f) {
    if (!WouldLand(pos + pc->groundCheck, {vx, vel.y}, g)) Tap();
  } else if (pc->jumpCount == 0 && !grounded && vel.y < 0) {
    // Ran off an edge without jumping: the first tap still gives a full jump.
    if (!WouldLand(pos + pc->groundCheck, {vx, vel.y}, g, 0.5f)) Tap();
  }
}

void Autopilot::Update() {
  if (holdLeft_ > 0 && --holdLeft_ == 0) vp::Input::InjectPointerUp(TapPoint());
  HandleBoxes();
  Drive();
}
