/*
 * Writes a smoothed frame time and its rate into a text on each update.
 */
#include "menus/FPSDisplay.h"

#include <cstdio>

#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/tween/ClipAnimator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void FPSDisplay::Serialize(vp::Fields& f) {
  f("text", text);
}

void FPSDisplay::Update() {
  // Moves a tenth of the way to the newest frame time: from 0, two frames of 0.02 s give 0.002 and
  // then 0.0038.
  deltaTime += (vp::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
  if (!text) text = GetComponent<vp::Text>();
  vp::Text* t = text.Get();
  // The zero test also guards the division below.
  if (!t || deltaTime <= 0) return;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", deltaTime * 1000, 1 / deltaTime);
  t->text = buf;
}
