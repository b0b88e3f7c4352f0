/*
 * Moves a mesh's texture offset each LateUpdate by accumulated scroll plus a share of the camera's
 * x position. Start records the material's offset and the object's height, and later frames build
 * on those rather than on the previous frame's result.
 */
#include "platform/render/ScrollingBackground.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace vp {

void ScrollingBackground::Serialize(Fields& f) {
  f("scrollSpeed", scrollSpeed)("parallax", parallax)("followCamera", followCamera);
}

void ScrollingBackground::Start() {
  if (auto* m = GetComponent<MeshRenderer>()) baseOffset_ = m->material.mainTextureOffset;
  startY_ = transform().position().y;
}

void ScrollingBackground::LateUpdate() {
  auto* m = GetComponent<MeshRenderer>();
  if (!m) return;
  scrolled_ += scrollSpeed.x * Time::deltaTime();
  scrolledY_ += scrollSpeed.y * Time::deltaTime();
  float camX = 0;
  if (Camera* cam = Camera::main()) {
    camX = cam->transform().position().x;
    if (followCamera) transform().SetPosition({camX, startY_});
  }
  // Converts world units to texture repeats: scale 4 over a width of 20 gives 0.2, so a camera at
  // x = 10 with parallax 0.5 shifts the texture by one repeat.
  float repeatsPerUnit = m->size.x > 0 ? m->material.mainTextureScale.x / m->size.x : 0;
  m->material.mainTextureOffset = {
      baseOffset_.x + scrolled_ + (followCamera ? camX * parallax * repeatsPerUnit : 0),
      baseOffset_.y + scrolledY_};
}

}  // namespace vp
