#pragma once
// A scrolling texture layer. Every 0.01 s of game time the texture offset moves by `speed`
// on the chosen axes and wraps back to 0 past +-1 (the menu-style drift, stopped by the play
// page at the run's start). On top of that, with followCamera the layer stays centred on the
// camera and its texture slides by `parallax` of the camera's travel, so far layers (small
// factors) move slower than near ones, and it grows to cover the camera's whole view (wider
// windows repeat more of the texture; a taller view scales the picture up, never stretching it).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vp {
struct Material;
class Camera;
class MeshRenderer;
}  // namespace vp

class BGPrallax : public vp::Component {
 public:
  bool X = true, Y = false;
  float speed = 0;
  int OrderInLayer = 0;
  float parallax = 0;  // fraction of the camera's horizontal travel
  bool followCamera = false;

  void Serialize(vp::Fields& f) override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // One 0.01 s step of the drift.
  void Step();
  vp::Vec2 drift() const { return drift_; }
  bool hasMaterial() const { return material != nullptr; }

 private:
  void Apply();
  void CoverView(const vp::Camera& cam);

  vp::Material* material = nullptr;
  vp::MeshRenderer* mesh_ = nullptr;
  vp::Vec2 baseSize_, baseScale_;
  float repeatsPerUnit_ = 0;
  vp::Vec2 baseOffset_, drift_;
  float startY_ = 0;
  double clock_ = 0;
};
