#pragma once
// One of two side-by-side tiles that take turns: once it has moved a full width left of the
// origin it jumps 2 widths right, behind its partner.
#include "platform/core/Component.h"

class BackRepeating : public vp::Component {
 public:
  void Awake() override;
  void Update() override;

  void RepositionBackground();
  float width() const { return groundHorizontalLength; }

 private:
  float groundHorizontalLength = 0;
};
