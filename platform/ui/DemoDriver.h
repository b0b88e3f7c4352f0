#pragma once
// Glue of the PresentationDemo scene: walks the character right at a steady pace with the
// camera leading it, moves scenery that falls behind the camera ahead again (an endless
// strip), and drives the HUD: distance in metres, a count, a filling bar and a radial timer.
// The button adds to the count and shakes the camera.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"

namespace vp {

class Text;
class Image;
class Button;
class Camera;

class DemoDriver : public Component {
 public:
  Handle<GameObject> walker;
  Handle<Camera> camera;
  float speed = 2.6f;    // world units per second
  float cameraLead = 3;  // camera stays this far ahead of the walker
  float cameraY = 0;
  std::vector<Handle<GameObject>> recycled;  // scenery moved ahead when left behind
  float recycleSpan = 40;                    // how far ahead (the strip's length)
  Handle<Text> distanceText;
  Handle<Text> countText;
  Handle<Image> bar;
  float barPeriod = 5;  // seconds to fill
  Handle<Image> timer;
  float timerPeriod = 8;  // seconds per turn
  Handle<Text> timerText;
  Handle<Button> button;
  int count = 0;

  void Serialize(Fields& f) override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  float travelled_ = 0;
  float elapsed_ = 0;
  int shownMetres_ = -1, shownCount_ = -1, shownSeconds_ = -1;
};

}  // namespace vp
