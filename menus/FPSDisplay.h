#pragma once
// Frame time and rate at the top left, smoothed: "16.7 ms (60 fps)".
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}

class FPSDisplay : public vp::Component {
 public:
  float deltaTime = 0;
  vp::Handle<vp::Text> text;  // default: the text on this object

  void Serialize(vp::Fields& f) override;
  void Update() override;
};
