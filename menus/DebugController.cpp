/*
 * Measures the frame rate and shows it according to a saved switch. SetEnabled writes the
 * preference first and then lets the live instance apply it, because Apply reads the stored value
 * back; Start applies the value from the last run.
 */
#include "menus/DebugController.h"

#include <cstdio>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void DebugController::Serialize(vp::Fields& f) {
  f("textDebug", textDebug)("display", display);
}

void DebugController::Awake() {
  Instance = this;
  vp::Engine::Get().DontDestroyOnLoad(gameObject());
}

void DebugController::OnDestroy() {
  // Clears the pointer only if it is still this object's, so destroying an older one cannot drop
  // its successor.
  if (Instance == this) Instance = nullptr;
}

bool DebugController::Enabled() {
  return vp::PrefStore::Get().GetString(kKey, "") == "true";
}

void DebugController::SetEnabled(bool on) {
  vp::PrefStore& s = vp::PrefStore::Get();
  s.SetString(kKey, on ? "true" : "false");
  s.Save();
  if (Instance) Instance->Apply();
}

void DebugController::Apply() {
  if (vp::GameObject* d = display.Get()) d->SetActive(Enabled());
}

void DebugController::Start() {
  Apply();
  sinceText_ = 0;
}

void DebugController::Update() {
  if (vp::Input::GetKeyDown(vp::Key::F3)) SetEnabled(!Enabled());
  // Unscaled time keeps the count right while the game's time scale is 0.
  const float dt = vp::Time::unscaledDeltaTime();
  ++frames;
  timeleft -= dt;
  if (timeleft <= 0) {
    // The window is about one second, so the count itself is the rate: 60 frames give "FPS:60.00".
    fps = static_cast<float>(frames);
    frames = 0;
    timeleft = 1;
  }
  sinceText_ += dt;
  if (sinceText_ >= 0.5f) {
    sinceText_ = 0;
    if (vp::Text* t = textDebug.Get()) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "FPS:%.2f", fps);
      t->text = buf;
    }
  }
}
