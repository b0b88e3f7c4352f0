#pragma once
// Forwards contacts of a child collider to its parent's handlers, so the child acts for its
// parent's obstacle, enemy or item.
#include "platform/core/Component.h"

class ColliderDetect : public vp::Component {
 public:
  void OnTriggerEnter2D(vp::Collider2D& other) override;
  void OnCollisionEnter2D(const vp::Collision2D& collision) override;
};
