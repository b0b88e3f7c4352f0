#pragma once
// Frames per second for developers, off by default: the settings page's switch (saved as the
// plain key "ShowFps") or F3 shows it. Lives for the whole run (made in the boot scene).
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vp {
class Text;
}

class DebugController : public vp::Component {
 public:
  static inline DebugController* Instance = nullptr;
  static constexpr const char* kKey = "ShowFps";

  vp::Handle<vp::Text> textDebug;
  vp::Handle<vp::GameObject> display;  // what is shown or hidden (the text and FPSDisplay)
  float timeleft = 1;
  float fps = 0;
  int frames = 0;

  void Serialize(vp::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static bool Enabled();
  static void SetEnabled(bool on);

 private:
  void Apply();
  float sinceText_ = 0;
};
