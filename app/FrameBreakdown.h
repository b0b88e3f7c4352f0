#pragma once
// Where a run's frames went, summed as they come and written into --report as means per
// frame under "frame_cost": time in update (game code, tweens, UI; the rest of the frame),
// physics, draw (building and rasterising the frame) and present (handing it to the display),
// plus draw calls, pixels filled and textures drawn at another size than their own pixels.
#include "platform/core/Json.h"
#include "platform/render/DrawList.h"

namespace vp {

struct FrameSample {
  double stepMs = 0;  // the whole engine step
  double physicsMs = 0;
  double drawMs = 0;
  double presentMs = 0;
  DrawStats draw;
};

class FrameBreakdown {
 public:
  void Add(const FrameSample& s);
  long frames() const { return frames_; }
  Json ToJson() const;

 private:
  long frames_ = 0;
  double update_ = 0, physics_ = 0, draw_ = 0, present_ = 0;
  double drawCalls_ = 0, pixels_ = 0, scaled_ = 0, prescaled_ = 0, cleared_ = 0;
};

}  // namespace vp
