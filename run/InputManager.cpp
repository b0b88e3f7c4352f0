/*
 * Turns touches, keys and controller buttons into calls on the monkey. Pointer events and the key
 * poll share the same press, hold and swipe state, so either can start a jump that the other
 * cancels. A press starts a short routine that jumps, and a swipe recognised before it ends stops
 * that routine and acts instead. Update reads the keys before it applies the hold, so a tap key
 * already counts as held in the frame it goes down.
 */
#include "run/InputManager.h"

#include <cmath>

#include "core/Enums.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/RoutineSystem.h"
#include "run/PlayerController.h"
#include "run/RunSignals.h"

void InputManager::Serialize(vp::Fields& f) {
  vp::TouchSurface::Serialize(f);
  f("player", player)("dragSensitivity", dragSensitivity);
}

void InputManager::Start() {
  // A player set in the scene wins, then a PlayerController on this object, then the running
  // instance.
  if (!player) {
    if (auto* p = GetComponent<PlayerController>())
      player = p;
    else if (PlayerController::Instance)
      player = PlayerController::Instance;
  }
  float h = vp::Input::screenSize().y;
  // A screen 1000 pixels high gives a threshold of 150 pixels. With no height known, the value
  // already in the field stays.
  if (h > 0) dragSensitivity = h * kSwipeShare;
}

// --- shared steps ---

void InputManager::StartDelayedJump(vp::Component* owner, vp::RoutineHandle& pending, PlayerController* p) {
  // Stopped before the null check, so quick taps leave at most one jump pending.
  pending.Stop();
  if (!p) return;
  if (p->usingBird) {  // the bird takes no delay
    p->Jump();
    return;
  }
  // The routine keeps a handle and asks it again after the wait, because the monkey may be gone by
  // then.
  vp::Handle<PlayerController> hp(p);
  pending = vp::StartRoutine(owner, [hp]() -> vp::Routine {
    co_await vp::WaitForSeconds(kJumpDelay);
    if (PlayerController* m = hp.Get())
      if (m->playerStates != PlayerStates::Surf) m->Jump();
  });
}

void InputManager::ReleaseTouch(PlayerController* p) {
  if (!p) return;
  PlayerStates s = p->playerStates;
  // InputRelease() can set the state to Run or Jump, which would cut a drop, roll or surf short.
  if (s == PlayerStates::Dead || s == PlayerStates::Surf || s == PlayerStates::Down || p->isRolling) return;
  if (s == PlayerStates::Idle)
    p->Run();
  else
    p->InputRelease();
}

void InputManager::HoldStep(PlayerController* p, bool held, float& timeHoldClick) {
  if (!p || p->playerStates == PlayerStates::Dead) return;
  if (p->usingJetpack && held) {
    // Only the vertical speed is replaced, so the run goes on underneath. The jetpack is tested
    // first and wins over a parachute.
    if (vp::Rigidbody2D* rb = p->rigid.Get()) rb->SetVelocity({rb->velocity().x, kJetpackClimb});
    p->SetEffectJetpack();
  } else if (p->usingParachute && held) {
    // Frames of 0.02 s pass the 0.15 s limit on the eighth. From then on Parachute() is called
    // every held frame and itself refuses while the monkey is still rising, so a hold begun early
    // opens the glide at the top of the jump.
    timeHoldClick += vp::Time::deltaTime();
    if (timeHoldClick >= kHoldToGlide) p->Parachute();
  }
}

// --- touch steps ---

void InputManager::Press() {
  // Set before the checks below: with the jetpack a press starts no jump, but HoldStep() needs the
  // flag to climb.
  isPointerClick = true;
  PlayerController* p = player.Get();
  if (!p) return;
  if (p->playerStates == PlayerStates::Dead || p->playerStates == PlayerStates::Surf || p->usingJetpack)
    return;
  // The touch scheme's tap is its jump button.
  RunSignals::Get().jumpPressed.Emit();
  StartDelayedJump(this, waitJump, p);
}

void InputManager::Release() {
  // The pending jump is left running, so a tap shorter than the delay still jumps.
  timeHoldClick = 0;
  isPointerClick = false;
  ReleaseTouch(player.Get());
}

void InputManager::BeginDrag(vp::Vec2 screen) {
  PlayerController* p = player.Get();
  if (p && p->playerStates == PlayerStates::Dead) return;
  firstDrag = screen;
}

int InputManager::Drag(vp::Vec2 screen) {
  PlayerController* p = player.Get();
  if (!p || p->playerStates == PlayerStates::Dead || p->playerStates == PlayerStates::Surf)
    return static_cast<int>(Direction::NONE);
  if (p->usingFlyingCarpet) {
    // The carpet follows the finger in world space. Moving the start point along with it means
    // that a swipe made after the ride ends is measured from the last position.
    vp::Vec2 world = screen;
    if (vp::Camera* cam = vp::Camera::main()) world = cam->ScreenToWorldPoint(screen);
    p->Draging(world);
    isPointerClick = false;
    firstDrag = screen;
    return static_cast<int>(Direction::NONE);
  }
  vp::Vec2 d = screen - firstDrag;
  Direction acted = Direction::NONE;
  // Down is tested first and wins ties. With a threshold of 150, a move of (160, -160) drops,
  // while (200, -160) surfs.
  if (d.y < 0 && std::fabs(d.x) <= std::fabs(d.y) && std::fabs(d.y) >= dragSensitivity) {
    if (p->usingBird) return static_cast<int>(Direction::NONE);  // no drop from the bird
    // Without this stop, the jump of the same touch would follow the swipe.
    waitJump.Stop();
    p->InputDrag(Direction::DOWN);
    acted = Direction::DOWN;
  } else if (d.x > 0 && std::fabs(d.x) >= dragSensitivity) {
    waitJump.Stop();
    p->InputDrag(Direction::RIGHT);
    acted = Direction::RIGHT;
  }
  if (acted != Direction::NONE) {
    // A long swipe can act again from here.
    isPointerClick = false;
    // With a threshold of 150, two stretches of 150 pixels to the right act twice without lifting
    // the finger.
    firstDrag = screen;
  }
  return static_cast<int>(acted);
}

// --- pointer events ---

void InputManager::OnPointerDown(vp::PointerEventData&) {
  Press();
}

void InputManager::OnPointerUp(vp::PointerEventData&) {
  Release();
}

void InputManager::OnPointerExit(vp::PointerEventData&) {
  isPointerClick = false;
}

void InputManager::OnBeginDrag(vp::PointerEventData& e) {
  // Measured from where the finger went down: the drag only begins once the pointer has
  // left the press point by the UI's drag threshold, and a fast swipe may arrive in one move.
  BeginDrag(e.pressPosition);
}

void InputManager::OnDrag(vp::PointerEventData& e) {
  Drag(e.position);
}

void InputManager::OnEndDrag(vp::PointerEventData&) {
  isPointerClick = false;
}

// --- every frame ---

void InputManager::Update() {
  UpdateKeys();
  HoldStep(player.Get(), isPointerClick, timeHoldClick);
}

void InputManager::UpdateKeys() {
  PlayerController* p = player.Get();
  if (!p) return;
  // Desktop keys and controller: tap = press/release, held = hold, the swipe actions act at once.
  if (vp::Input::GetActionDown(vp::Action::Tap)) Press();
  if (vp::Input::GetActionUp(vp::Action::Tap)) Release();
  // Tested after Press() and Release(), so letting go still clears the hold while dead or surfing.
  if (p->playerStates == PlayerStates::Dead || p->playerStates == PlayerStates::Surf) return;
  if (p->usingFlyingCarpet) {  // the carpet is steered with the keys held, like the stick
    if (vp::Input::GetAction(vp::Action::SwipeDown))
      p->DragingWithButton({0, -1});
    else if (vp::Input::GetAction(vp::Action::Tap))
      p->DragingWithButton({0, 1});
    return;
  }
  if (vp::Input::GetActionDown(vp::Action::SwipeDown) && !p->usingBird) {
    waitJump.Stop();
    p->InputDrag(Direction::DOWN);
    isPointerClick = false;
  }
  if (vp::Input::GetActionDown(vp::Action::SwipeRight)) {
    waitJump.Stop();
    p->InputDrag(Direction::RIGHT);
    isPointerClick = false;
  }
}
