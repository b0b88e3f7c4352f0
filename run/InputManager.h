#pragma once
// The touch scheme: a full-screen touch surface on the monkey's object. A tap jumps after a short
// delay (so that a swipe can still cancel it), a swipe down drops, a swipe right surfs, holding
// climbs with the jetpack or opens the glide. The desktop keys and controller buttons of the
// gesture map feed the same steps.
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"
#include "platform/ui/TouchSurface.h"

class PlayerController;

class InputManager : public vp::TouchSurface {
 public:
  // How long a tap waits before it jumps, so that a swipe can still cancel it.
  static constexpr float kJumpDelay = 0.025f;
  // Holding this long with the parachute ride opens the glide.
  static constexpr float kHoldToGlide = 0.15f;
  // The jetpack climbs at this vertical speed while held.
  static constexpr float kJetpackClimb = 6;
  // The swipe threshold as a share of the screen height.
  static constexpr float kSwipeShare = 0.15f;

  vp::Handle<PlayerController> player;
  float dragSensitivity = 70;  // pixels; set from the screen height at start
  bool isPointerClick = false;

  void Serialize(vp::Fields& f) override;
  void Start() override;
  void Update() override;

  void OnPointerDown(vp::PointerEventData& e) override;
  void OnPointerUp(vp::PointerEventData& e) override;
  void OnPointerExit(vp::PointerEventData& e) override;
  void OnBeginDrag(vp::PointerEventData& e) override;
  void OnDrag(vp::PointerEventData& e) override;
  void OnEndDrag(vp::PointerEventData& e) override;

  // The touch steps, also reached without pointer events (keys, tests).
  void Press();
  void Release();
  // A pointer move to `screen` (pixels); returns the direction of the swipe that acted, or NONE.
  int Drag(vp::Vec2 screen);
  void BeginDrag(vp::Vec2 screen);

  vp::Vec2 firstDragPoint() const { return firstDrag; }
  float timeHeld() const { return timeHoldClick; }
  bool jumpPending() const { return waitJump.IsRunning(); }

  // Shared with the button scheme.
  // Stops the pending jump and starts a new one (at once while riding the bird).
  static void StartDelayedJump(vp::Component* owner, vp::RoutineHandle& pending, PlayerController* p);
  // What a release does: Run() in Idle, else InputRelease(); nothing while dead, surfing,
  // dropping or rolling.
  static void ReleaseTouch(PlayerController* p);
  // Held touch: the jetpack climbs, or with the parachute ride the glide opens after the hold time.
  static void HoldStep(PlayerController* p, bool held, float& timeHoldClick);

 private:
  void UpdateKeys();

  vp::Vec2 firstDrag;
  float timeHoldClick = 0;
  vp::RoutineHandle waitJump;
};
