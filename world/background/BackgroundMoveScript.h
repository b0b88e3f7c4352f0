#pragma once
// Slides a tiling sprite left at `scrollSpeed` units per second of game time and jumps it
// back by one drawn width each time it has travelled that far, so a picture with its copy one
// width to the right scrolls without end.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class BackgroundMoveScript : public vp::Component {
 public:
  float scrollSpeed = 1;

  void Serialize(vp::Fields& f) override;
  void Start() override;
  void Update() override;

  void NewPos();
  float scrollLength() const { return -scrollOffset; }

 private:
  float scrollOffset = 0;  // minus the sprite's drawn width
  vp::Vec2 startPos, newPos;
  float startTime_ = 0;
};
