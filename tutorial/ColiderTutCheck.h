#pragma once
// A trigger area of the tutorial level that opens a power-up walkthrough as the monkey passes.
#include "core/TutorialTypes.h"
#include "platform/core/Component.h"

class ColiderTutCheck : public vp::Component {
 public:
  TUTORIAL_TYPE Type = TUTORIAL_TYPE::None;

  void Serialize(vp::Fields& f) override;
  void OnTriggerEnter2D(vp::Collider2D& other) override;
};
