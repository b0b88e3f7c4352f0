#pragma once
// One button of a control group: up (jump), down (drop) or power (surf). Pressing scales it up a
// little and acts at once (or schedules the group's delayed jump); releasing hands control back.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerHandler.h"

enum class BUTTON_TYPE { None, Up, Down, Power };
VP_ENUM_NAMES(BUTTON_TYPE, "None", "Up", "Down", "Power")

class ButtonController;
class PlayerController;

class ButtonClone : public vp::Component, public vp::PointerHandler {
 public:
  // Size of a held button relative to its size at scene start.
  static constexpr float kPressedScale = 1.2f;

  BUTTON_TYPE Type = BUTTON_TYPE::None;
  vp::Handle<ButtonController> buttonController;  // default: found among the parents

  void Serialize(vp::Fields& f) override;
  void Start() override;
  void OnPointerDown(vp::PointerEventData& e) override;
  void OnPointerUp(vp::PointerEventData& e) override;

  void Press();
  void Release();

 private:
  PlayerController* monkey() const;

  vp::Handle<PlayerController> player;
  vp::Vec2 localScaleOld{1, 1};
};
