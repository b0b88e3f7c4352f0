/*
 * Places the sprite each frame from its start position and the game time elapsed since Start, not
 * by adding small steps, so rounding errors don't pile up. Start must run first, as it records
 * both and the drawn width.
 */
#include "world/background/BackgroundMoveScript.h"

#include <cmath>

#include "platform/core/Assert.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

void BackgroundMoveScript::Serialize(vp::Fields& f) {
  f("scrollSpeed", scrollSpeed);
}

void BackgroundMoveScript::Start() {
  startPos = transform().position();
  startTime_ = vp::Time::time();
  if (auto* s = GetComponent<vp::SpriteRenderer>())
    scrollOffset = -s->drawSize().x * std::fabs(transform().lossyScale().x);
  if (scrollOffset == 0)
    VP_FAIL("BackgroundMoveScript on \"", gameObject()->name(), "\": no sprite width, it stays put");
}

void BackgroundMoveScript::NewPos() {
  float length = -scrollOffset;
  if (length <= 0) return;
  // Wrapped by the positive width: with the negative one the wrap pins it to its start.
  float travelled = (vp::Time::time() - startTime_) * scrollSpeed;
  float r = std::fmod(travelled, length);
  // fmod keeps the sign of the distance, so a negative speed needs lifting into range: with length
  // 10, travelled 23 gives 3, and -3 gives 7.
  if (r < 0) r += length;
  newPos = {-r, 0};
  transform().SetPosition(startPos + newPos);
}

void BackgroundMoveScript::Update() {
  NewPos();
}
