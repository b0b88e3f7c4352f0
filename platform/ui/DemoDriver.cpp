/*
 * Runs a small scene: a walker moves, the camera follows, scenery is recycled, and texts and bars
 * show progress. Movement happens in Update() and what depends on it in LateUpdate(), so camera
 * and readouts use the current frame's position. Objects are looked up through handles at each
 * use, and a missing one skips the steps that need it.
 */
#include "platform/ui/DemoDriver.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/Text.h"

namespace vp {

void DemoDriver::Serialize(Fields& f) {
  f("walker", walker)("camera", camera)("speed", speed)("cameraLead", cameraLead)("cameraY", cameraY)(
      "recycled", recycled)("recycleSpan", recycleSpan)("distanceText", distanceText)("countText", countText)(
      "bar", bar)("barPeriod", barPeriod)("timer", timer)("timerPeriod", timerPeriod)("timerText", timerText)(
      "button", button)("count", count);
}

void DemoDriver::Start() {
  if (Button* b = button.Get()) {
    // The listener is stored in the button and may outlive this driver, so it captures a handle to
    // test rather than a bare this.
    Handle<DemoDriver> self(this);
    b->AddListener([self] {
      if (!self) return;
      ++self->count;
      if (Camera* c = self->camera.Get()) c->Shake(0.18f, 0.35f);
    });
  }
}

void DemoDriver::Update() {
  float dt = Time::deltaTime();
  elapsed_ += dt;
  if (GameObject* w = walker.Get()) {
    w->transform().Translate({speed * dt, 0});
    // Sums the steps instead of reading the position, so where the walker starts does not matter.
    travelled_ += speed * dt;
  }
}

void DemoDriver::LateUpdate() {
  Camera* cam = camera.Get();
  if (GameObject* w = walker.Get(); w && cam)
    cam->transform().SetPosition({w->transform().position().x + cameraLead, cameraY});
  if (cam) {
    // Read after the camera has moved, so recycling uses this frame's left edge.
    float left = cam->visibleWorldRect().x;
    for (auto& h : recycled)
      if (GameObject* go = h.Get()) {
        // With a left edge of 10 and a span of 40, a piece at 1.5 lies behind 10 - 8 = 2 and moves
        // to 41.5. Adding the span, rather than setting a fixed x, keeps the spacing between
        // pieces.
        Vec2 p = go->transform().position();
        // Far enough behind that its widest piece is off screen.
        if (p.x < left - 8) go->transform().SetPosition({p.x + recycleSpan, p.y});
      }
  }
  int metres = static_cast<int>(travelled_ * 10);  // a stride reads better as ten "metres"
  // The text is rebuilt only when the shown number changes, as with the count and the seconds
  // below.
  if (Text* t = distanceText.Get(); t && metres != shownMetres_) {
    t->text = FormatMetres(metres);
    shownMetres_ = metres;
  }
  if (Text* t = countText.Get(); t && count != shownCount_) {
    t->text = FormatCount(count);
    shownCount_ = count;
  }
  // Fills from 0 towards 1 and starts over: 7 seconds into a period of 5 gives 2 / 5 = 0.4.
  if (Image* b = bar.Get(); b && barPeriod > 0)
    b->fillAmount = Mathf::Repeat(elapsed_, barPeriod) / barPeriod;
  if (timerPeriod > 0) {
    float left = timerPeriod - Mathf::Repeat(elapsed_, timerPeriod);
    if (Image* t = timer.Get()) t->fillAmount = left / timerPeriod;
    // Rounds up, so 2.4 seconds left shows 3. The small offset keeps a remainder such as 3.0004
    // from showing 4.
    int secs = static_cast<int>(std::ceil(left - 1e-3f));
    if (Text* t = timerText.Get(); t && secs != shownSeconds_) {
      t->text = std::to_string(secs);
      shownSeconds_ = secs;
    }
  }
}

}  // namespace vp
