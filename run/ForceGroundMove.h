#pragma once
// Slides a platform back and forth along its local x or y.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

enum class GROUNDMOVE_TYPE { None, XMove, YMove };
VP_ENUM_NAMES(GROUNDMOVE_TYPE, "None", "XMove", "YMove")

class ForceGroundMove : public vp::Component {
 public:
  GROUNDMOVE_TYPE typeMove = GROUNDMOVE_TYPE::None;
  int Loop = -1;       // there-and-back repetitions; -1 forever
  float timeMove = 1;  // units per second
  float duration = 5;  // the local coordinate to move to

  void Serialize(vp::Fields& f) override;
  void Start() override;
  void OnDestroy() override;
};
