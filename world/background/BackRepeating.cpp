/*
 * Measures the tile's world width once on waking, then checks each frame whether it has moved a
 * full width left of x = 0. If nothing gives a width it stays 0 and the tile never jumps.
 */
#include "world/background/BackRepeating.h"

#include <cmath>

#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

void BackRepeating::Awake() {
  if (auto* box = GetComponent<vp::BoxCollider2D>()) {
    groundHorizontalLength = box->size().x * std::fabs(transform().lossyScale().x);
  } else if (auto* s = GetComponent<vp::SpriteRenderer>()) {
    vp::Log::Error("BackRepeating on \"" + gameObject()->name() +
                   "\": no box collider, using the sprite's width");
    groundHorizontalLength = s->drawSize().x * std::fabs(transform().lossyScale().x);
  } else {
    VP_FAIL("BackRepeating on \"", gameObject()->name(), "\": no box collider, it will not wrap");
  }
}

void BackRepeating::Update() {
  if (groundHorizontalLength > 0 && transform().position().x < -groundHorizontalLength)
    RepositionBackground();
}

void BackRepeating::RepositionBackground() {
  vp::Vec2 p = transform().position();
  // Adding to the current x keeps the overshoot, so no gap opens: width 20 at x = -20.3 lands on
  // 19.7, not 20.
  transform().SetPosition({p.x + 2 * groundHorizontalLength, p.y});
}
