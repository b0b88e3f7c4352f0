#pragma once
// An on-screen control group: the joystick group of the button scheme (up, down, power) or the
// surf button group of the touch scheme. Its buttons (ButtonClone) share its hold state and its
// pending delayed jump. "ChangePower" switches the surf button between ready and charging.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/RoutineHandle.h"

class PlayerController;

class ButtonController : public vp::Component {
 public:
  vp::Handle<PlayerController> player;                       // default: PlayerController::Instance
  vp::Handle<vp::GameObject> control;                        // shown while surfing is available
  vp::Handle<vp::GameObject> btnPower, loadPower, imgPower;  // shown while it charges
  bool isPointerClick = false;
  float timeHoldClick = 0;
  vp::RoutineHandle waitJump;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void ChangePower();
  PlayerController* monkey() const;

 private:
  void UpdateKeys();
};
