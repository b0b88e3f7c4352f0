#pragma once
// Scrolls the texture of the MeshRenderer on the same object: at a constant speed and/or by a
// fraction of the camera's travel (parallax: 0 stays glued to the camera, 1 moves with the
// world). With followCamera the rectangle itself stays centred on the camera horizontally.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vp {

class MeshRenderer;

class ScrollingBackground : public Component {
 public:
  Vec2 scrollSpeed;       // texture repeats per second
  float parallax = 0.5f;  // of the camera's horizontal travel
  bool followCamera = true;

  void Serialize(Fields& f) override;
  void Start() override;
  void LateUpdate() override;

 private:
  Vec2 baseOffset_;
  float startY_ = 0;
  float scrolled_ = 0, scrolledY_ = 0;
};

}  // namespace vp
