#pragma once
// A trigger area of the tutorial level: starts a step as the monkey passes (Start), tells the
// double-jump step that the monkey is over its spot (Running) or past it (End).
#include "core/TutorialTypes.h"
#include "platform/core/Component.h"

class TutorialCheck : public vp::Component {
 public:
  GROUND_TUT_TYPE type_Ground = GROUND_TUT_TYPE::None;
  TUTORIAL_TYPE type_Tut = TUTORIAL_TYPE::None;

  void Serialize(vp::Fields& f) override;
  void OnTriggerEnter2D(vp::Collider2D& other) override;
  void OnTriggerStay2D(vp::Collider2D& other) override;
};
