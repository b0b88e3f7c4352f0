/*
 * Sums what each frame cost and turns the sums into means per frame; Add runs once per frame,
 * ToJson at the end.
 */
#include "app/FrameBreakdown.h"

#include <algorithm>
#include <cmath>

namespace vp {

void FrameBreakdown::Add(const FrameSample& s) {
  ++frames_;
  physics_ += s.physicsMs;
  draw_ += s.drawMs;
  present_ += s.presentMs;
  // Update is what the other phases leave over: 10 ms less 2, 3 and 4 gives 1. It stops at 0 when
  // separately clocked phases exceed the step.
  update_ += std::max(0.0, s.stepMs - s.physicsMs - s.drawMs - s.presentMs);
  drawCalls_ += s.draw.drawCalls;
  pixels_ += s.draw.pixels;
  scaled_ += s.draw.scaled;
  prescaled_ += s.draw.prescaled;
  cleared_ += s.draw.cleared ? 1 : 0;
}

Json FrameBreakdown::ToJson() const {
  double n = static_cast<double>(std::max(1L, frames_));
  auto r3 = [n](double v) { return std::round(v / n * 1000.0) / 1000.0; };
  Json j = Json::object();
  j["update_ms"] = r3(update_);
  j["physics_ms"] = r3(physics_);
  j["draw_ms"] = r3(draw_);
  j["present_ms"] = r3(present_);
  j["draw_calls"] = r3(drawCalls_);
  j["pixels_filled"] = std::round(pixels_ / n);
  j["textures_scaled"] = r3(scaled_);
  j["textures_prescaled"] = r3(prescaled_);
  j["cleared"] = r3(cleared_);
  return j;
}

}  // namespace vp
